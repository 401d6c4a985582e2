#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Text.h"
#include "ui/FireMenu.h"

#include <string>

namespace ui {

// A waiting popup with a turning indicator, up while the server answers. Nothing the player does
// closes it: its callers hide it when the answer came.
class LoadingPopup : public FireMenu {
public:
    static constexpr float ANIM_STEP_TIME = 0.15f;

    LoadingPopup() = default;
    LoadingPopup(const LoadingPopup& other)
        : FireMenu(other), _title(other._title), _description(other._description), _loadingDot(other._loadingDot)
    {
    }

    // Writes the texts and puts the indicator back to its first step.
    void SetTexts(const std::string& title, const std::string& description);
    float TimeAnim() const { return _timeAnim; }

    static void JsonFields(platform::json::FieldList<LoadingPopup>& f)
    {
        f.Base<FireMenu>();
        f.Field("_title", &LoadingPopup::_title);
        f.Field("_description", &LoadingPopup::_description);
        f.Field("_loadingDot", &LoadingPopup::_loadingDot);
    }

    platform::engine::Handle<platform::ui::Text> _title;
    platform::engine::Handle<platform::ui::Text> _description;
    platform::engine::Handle<platform::engine::Transform> _loadingDot;

protected:
    void OnCloseButtonClicked() override {}
    void TickInternal(float deltaTime) override;

private:
    float _timeAnim = 0.0f;
};

} // namespace ui
