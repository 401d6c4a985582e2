#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/json/FieldList.h"

namespace ui {

// The recommended-quest line of the main screen. Until the quests screens come it has nothing to
// recommend: a refresh hides it, and its shows and hides only switch its object.
class RecommendedQuestWidget : public platform::engine::Component {
public:
    void Initialize() { _initialized = true; }
    void Dispose() { _initialized = false; }
    // Activity is written only when it changes, so a hidden line costs nothing each time it is hidden again.
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void Refresh()
    {
        ++refreshes;
        Hide();
    }
    void SelectQuestGroupToShow() {}
    bool IsInitialized() const { return _initialized; }
    bool IsVisible() const { return gameObject() && gameObject()->activeSelf(); }

    static void JsonFields(platform::json::FieldList<RecommendedQuestWidget>&) {}

    int refreshes = 0;

private:
    void SetVisible(bool visible)
    {
        if (gameObject() && gameObject()->activeSelf() != visible) gameObject()->SetActive(visible);
    }

    bool _initialized = false;
};

} // namespace ui
