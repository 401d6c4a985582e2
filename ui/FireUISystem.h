#pragma once

#include "ui/BinaryChoicePopupController.h"
#include "ui/CinematicMenus.h"
#include "ui/DistrictsMenuController.h"
#include "ui/FireHeader.h"
#include "ui/FireMainMenu.h"
#include "ui/FireMenu.h"
#include "ui/LoadingPopupController.h"
#include "ui/PrestigeMenuController.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/UISystem.h"
#include "kernel/fsm/Fsm.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/di/IInjectable.h"

#include <functional>
#include <memory>
#include <vector>

namespace kernel {
class IFsm;
}

namespace ui {

// The game's interface root. Headless it holds the parts the game reaches; no menu is stacked
// unless a caller pushes one.
class FireUISystem : public platform::di::IInjectable {
public:
    FireUISystem();
    FireUISystem(platform::engine::Handle<kernel::Fsm> flowHost, platform::engine::Handle<LoadingScreen> loadingScreen);
    ~FireUISystem() override = default;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    // Finds the interface's scene object ("UI", a root of the game scene) and the top bar's icons under it.
    virtual void Initialize();
    virtual void Tick(float deltaTime);
    virtual void Dispose();

    // None when the interface has no top bar or main menu.
    FireHeader* Header() const { return header.get(); }
    FireMainMenu* MainMenu() const { return mainMenu.get(); }
    // The interface flow, or none.
    kernel::IFsm* UiFlow() const { return uiFlow; }

    // The menu stack the game's menus are pushed on; until it is set the menus cannot be shown.
    platform::engine::Handle<UISystem> stack;
    platform::tween::Sequence ShowMenu(Menu* menu);
    platform::tween::Sequence HideMenu(Menu* menu);
    // Shown menus, top first.
    std::vector<std::shared_ptr<FireMenu>>& MenusStack() { return menusStack; }

    // Passed to the game screen on top of the stack.
    void OnGameMinuteElapsed(int unifiedTime);
    void OnGameHourElapsed(int unifiedTime);
    // Passed to the main screen and to the game screen on top of the stack.
    void OnGameDayElapsed(int unifiedTime);

    std::shared_ptr<FireHeader> header;
    std::shared_ptr<FireMainMenu> mainMenu;
    std::vector<std::shared_ptr<FireMenu>> menusStack;
    std::shared_ptr<LoadingPopupController> loadingPopupController;
    std::shared_ptr<BinaryChoicePopupController> binaryChoicePopupController;
    std::shared_ptr<DistrictsMenuController> districtsMenuController;
    std::shared_ptr<PrestigeMenuController> prestigeMenuController;
    std::shared_ptr<DistrictCinematicMenuController> districtCinematicMenuController;
    std::shared_ptr<DisasterCinematicMenuController> disasterCinematicMenuController;

    // When the main menu is visible, calls back at once; else shows it, gives it the focus and calls back.
    void ShowMainMenu(const std::function<void()>& onShown);
    // Takes the focus from the main menu, hides it and calls back (when given) once hidden.
    void HideMainMenu(const std::function<void()>& onHidden);
    // The menu flow: the scene's machine host when the installer names one (initialised and enabled by
    // Initialize, ticked by Tick), or a machine a caller set.
    kernel::IFsm* uiFlow = nullptr;
    platform::engine::Handle<kernel::Fsm> uiFlowHost;
    // The loading screen of the journey to a new city.
    platform::engine::Handle<LoadingScreen> prestigeLoadingScreen;
    // The interface's scene object: where effects and pooled interface views are placed.
    platform::engine::Handle<platform::engine::GameObject> _uiContainer;
    // Found on first use ("UI", a root of the loaded scenes), so modules initialised before the interface reach it.
    platform::engine::GameObject* UiContainer();

    bool initialized = false;
    int ticks = 0;

private:
    FireMenu* TopGameScreen() const;
};

} // namespace ui
