#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace meta {
class FireQuestSystem;
class QuestController;
}
namespace server::gamedata {
class IGameStaticModel;
}

namespace ui {

// The recommended-quest line of the main screen: the first completed quest of the active group, else
// its first. The main screen decides when it shows; a refresh hides it only when there is nothing to show.
class RecommendedQuestWidget : public platform::engine::Component, public platform::di::IInjectable {
public:
    RecommendedQuestWidget() = default;
    RecommendedQuestWidget(const RecommendedQuestWidget& other)
        : Component(other), IInjectable(other), _descriptionLabel(other._descriptionLabel),
          _progressLabel(other._progressLabel), _progressBar(other._progressBar), _fillImage(other._fillImage),
          _inProgressBarColor(other._inProgressBarColor), _completedBarColor(other._completedBarColor)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<meta::FireQuestSystem> questSystem,
                            std::shared_ptr<server::gamedata::IGameStaticModel> staticModel)
    {
        _questsSystem = std::move(questSystem);
        _staticModel = std::move(staticModel);
        _orders.clear();
        _textsOf = nullptr;
    }

    void Initialize() {}
    void Dispose() {}
    // Activity is written only when it changes, so a hidden line costs nothing each time it is hidden again.
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void Refresh();
    // The active quest group, or none.
    std::shared_ptr<meta::QuestController> SelectQuestGroupToShow() const;
    bool IsVisible() const { return gameObject() && gameObject()->activeSelf(); }

    platform::engine::Handle<platform::ui::Text> _descriptionLabel;
    platform::engine::Handle<platform::ui::Text> _progressLabel;
    platform::engine::Handle<platform::ui::Slider> _progressBar;
    platform::engine::Handle<platform::ui::Image> _fillImage;
    glm::vec4 _inProgressBarColor{1.0f, 0.75f, 0.1f, 1.0f};
    glm::vec4 _completedBarColor{0.2f, 0.8f, 0.2f, 1.0f};

    static void JsonFields(platform::json::FieldList<RecommendedQuestWidget>& f)
    {
        f.Field("_descriptionLabel", &RecommendedQuestWidget::_descriptionLabel);
        f.Field("_progressLabel", &RecommendedQuestWidget::_progressLabel);
        f.Field("_progressBar", &RecommendedQuestWidget::_progressBar);
        f.Field("_fillImage", &RecommendedQuestWidget::_fillImage);
        f.Field("_inProgressBarColor", &RecommendedQuestWidget::_inProgressBarColor);
        f.Field("_completedBarColor", &RecommendedQuestWidget::_completedBarColor);
    }

private:
    void SetVisible(bool visible)
    {
        if (gameObject() && gameObject()->activeSelf() != visible) gameObject()->SetActive(visible);
    }

    int OrderOf(const std::string& definitionId) const;
    // The texts shown, kept while the quest and the language stay: the line refreshes every game day.
    void KeepTexts();

    std::shared_ptr<meta::FireQuestSystem> _questsSystem;
    std::shared_ptr<server::gamedata::IGameStaticModel> _staticModel;
    // The static order of the quests met so far, by definition id.
    mutable std::vector<std::pair<std::string, int>> _orders;
    const void* _textsOf = nullptr; // the localization the kept texts come from
    int _textsLanguage = -1;
    bool _descriptionKept = false;
    std::string _descriptionOf;
    std::string _description;
    std::string _completedHeader;
};

} // namespace ui
