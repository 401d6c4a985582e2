#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "ui/framework/Menu.h"
#include "ui/framework/MenuAnimation.h"

#include <memory>
#include <string>

namespace kernel {
class ISoundService;
}

namespace ui {

class FireUISystem;

// A game screen or popup. It animates with its menu animation or a short fade, keeps the top bar above
// itself when it wants the bar, and turns its close button into an event of the interface flow: the
// flow's graph, not the menu, decides what closes.
class FireMenu : public Menu, public platform::di::IInjectable {
public:
    static constexpr const char* BASE_FSM_CLOSE_EVENT = "CLOSE_BUTTON_CLICKED";
    static constexpr float FADE_SECONDS = 0.2f;

    FireMenu() = default;
    FireMenu(const FireMenu& other)
        : Menu(other),
          _menuAnimation(other._menuAnimation),
          _showHeader(other._showHeader),
          _hideCamera(other._hideCamera)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // For menus made outside a container (tests, tools).
    void InjectDependencies(std::shared_ptr<FireUISystem> uiSystem, std::shared_ptr<kernel::ISoundService> soundService);

    void SetCloseFSMEvent(const std::string& fsmEvent) { _closeFSMEvent = fsmEvent; }
    void ResetCloseFSMEvent() { _closeFSMEvent = BASE_FSM_CLOSE_EVENT; }
    const std::string& CloseFSMEvent() const { return _closeFSMEvent; }

    bool ShowHeader() const { return _showHeader; }
    bool HideCamera() const { return _hideCamera; }

    // The game clock, passed on by the interface root to the screens that are on top.
    virtual void OnGameDayElapsed(int /*unifiedTime*/) {}
    virtual void OnGameHourElapsed(int /*unifiedTime*/) {}
    virtual void OnGameMinuteElapsed(int /*unifiedTime*/) {}
    // A gems spend this screen asked for went through.
    virtual void OnGemsSpendSuccess() {}

    static void JsonFields(platform::json::FieldList<FireMenu>& f)
    {
        f.Base<Menu>();
        f.Field("_menuAnimation", &FireMenu::_menuAnimation);
        f.Field("_showHeader", &FireMenu::_showHeader);
        f.Field("_hideCamera", &FireMenu::_hideCamera);
    }

    platform::engine::Handle<MenuAnimation> _menuAnimation;
    bool _showHeader = false;
    bool _hideCamera = false;

protected:
    void OnCloseButtonClicked() override;
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    platform::tween::Sequence ShowInternal() override;
    platform::tween::Sequence HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;
    void PreShow() override;
    void PostHide() override;
    void GainFocusInternal() override;

    FireUISystem* UISystemRef() const;

    platform::engine::Handle<FireUISystem> _uISystem;
    std::shared_ptr<kernel::ISoundService> _soundService;

private:
    void RaiseHeader();
    // Completes a show or hide still running, with its callbacks, so the new one starts from its end state.
    void CompleteRunningSequence();

    platform::tween::Sequence _sequence;
    std::string _closeFSMEvent = BASE_FSM_CLOSE_EVENT;
};

} // namespace ui
