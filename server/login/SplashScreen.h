#pragma once

#include "platform/engine/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/framework/LoadingScreen.h"

#include <cstdint>
#include <memory>

namespace kernel {
class IMessageBus;
class KernelSettings;
class SceneModel;
} // namespace kernel

namespace server {

class UserModel;

// The first scene's screen while the boot graph signs in and loads the game data: the load progress of
// the scene the game goes to next, the user id, the app version and a tip that changes every few seconds.
class SplashScreen : public ui::LoadingScreen {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Update() override;

    // Asks the kernel to enter the scene the splash leads to, with no loading screen of its own.
    void OnEnterButtonClick();
    // Sets a tip drawn uniformly from 1 to tipsCount.
    void ShowRandomTip();

    platform::engine::Handle<platform::ui::CanvasGroup> progressBarArea;
    platform::engine::Handle<platform::ui::CanvasGroup> tipArea;
    platform::engine::Handle<platform::ui::CanvasGroup> versionArea;
    platform::engine::Handle<platform::ui::Text> downloadingText;
    platform::engine::Handle<platform::ui::Text> versionLabel;
    platform::engine::Handle<platform::ui::Text> userIdLabel;
    platform::engine::Handle<platform::ui::Text> tipLabel;
    std::int32_t tipsCount = 17;
    float secondsBetweenTips = 5.0f;

    std::shared_ptr<UserModel> userModel;
    std::shared_ptr<kernel::IMessageBus> messageBus;   // not used
    std::shared_ptr<kernel::KernelSettings> kernelSettings;

    const std::shared_ptr<kernel::SceneModel>& sceneModel() const { return _sceneModel; }
    // The number of the tip shown last (0 before the first).
    std::int32_t currentTip() const { return _currentTip; }
    // How many tips have been drawn since the splash was made.
    int tipsShown() const { return _tipsShown; }

    static void JsonFields(platform::json::FieldList<SplashScreen>& f)
    {
        f.Base<ui::LoadingScreen>();
        f.Field("progressBarArea", &SplashScreen::progressBarArea);
        f.Field("tipArea", &SplashScreen::tipArea);
        f.Field("versionArea", &SplashScreen::versionArea);
        f.Field("downloadingText", &SplashScreen::downloadingText);
        f.Field("versionLabel", &SplashScreen::versionLabel);
        f.Field("userIdLabel", &SplashScreen::userIdLabel);
        f.Field("tipLabel", &SplashScreen::tipLabel);
        f.Field("tipsCount", &SplashScreen::tipsCount);
        f.Field("secondsBetweenTips", &SplashScreen::secondsBetweenTips);
    }

protected:
    void InitializeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    platform::tween::Sequence ShowInternal() override;
    platform::tween::Sequence HideInternal() override;
    void HideInstantlyInternal() override;
    // Unlike the plain loading screen, showing keeps the bar where it is.
    void PreShow() override {}

private:
    void ChangeTipAnimated();

    std::shared_ptr<kernel::SceneModel> _sceneModel;
    float _secondsSinceLastTip = 0.0f;
    std::int32_t _currentTip = 0;
    int _tipsShown = 0;
};

} // namespace server
