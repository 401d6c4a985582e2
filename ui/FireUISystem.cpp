#include "ui/FireUISystem.h"

#include "game/GameSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"

namespace ui {

FireUISystem::FireUISystem()
    : header(std::make_shared<FireHeader>()),
      mainMenu(std::make_shared<FireMainMenu>()),
      loadingPopupController(std::make_shared<LoadingPopupController>()),
      binaryChoicePopupController(std::make_shared<BinaryChoicePopupController>()),
      districtsMenuController(std::make_shared<DistrictsMenuController>()),
      prestigeMenuController(std::make_shared<PrestigeMenuController>()),
      districtCinematicMenuController(std::make_shared<DistrictCinematicMenuController>()),
      disasterCinematicMenuController(std::make_shared<DisasterCinematicMenuController>())
{
}

FireUISystem::FireUISystem(platform::engine::Handle<kernel::Fsm> flowHost, platform::engine::Handle<LoadingScreen> loadingScreen)
    : FireUISystem()
{
    uiFlowHost = std::move(flowHost);
    prestigeLoadingScreen = std::move(loadingScreen);
}

platform::di::NeedList FireUISystem::Needs()
{
    return {platform::di::Need::Optional<game::currencies::ICurrenciesService>()};
}

void FireUISystem::Inject(platform::di::Container& container)
{
    districtsMenuController->currencies = container.TryResolve<game::currencies::ICurrenciesService>();
    prestigeMenuController->Inject(container);
    // The game system is bound beside the interface; it is looked up when the overlay has played.
    std::weak_ptr<platform::di::Container> weak = container.weak_from_this();
    if (!districtCinematicMenuController->cinematicFlow)
        districtCinematicMenuController->cinematicFlow = [weak]() -> kernel::IFsm* {
            auto alive = weak.lock();
            auto system = alive ? alive->TryResolve<game::GameSystem>() : nullptr;
            return system ? system->DistrictCinematicFlow() : nullptr;
        };
}

platform::tween::Sequence FireUISystem::ShowMenu(Menu* menu)
{
    if (UISystem* s = stack.get()) return s->ShowMenu(menu);
    platform::engine::Log::Error("#UI# The interface has no menu stack; the menu cannot be shown.");
    return platform::tween::TweenManager::Current().NewSequence();
}

platform::tween::Sequence FireUISystem::HideMenu(Menu* menu)
{
    if (UISystem* s = stack.get()) return s->HideMenu(menu);
    platform::engine::Log::Error("#UI# The interface has no menu stack; the menu cannot be hidden.");
    return platform::tween::TweenManager::Current().NewSequence();
}

void FireUISystem::ShowMainMenu(const std::function<void()>& onShown)
{
    if (!mainMenu->IsVisible()) {
        mainMenu->Show();
        mainMenu->GainFocus();
    }
    if (onShown) onShown();
}

void FireUISystem::HideMainMenu(const std::function<void()>& onHidden)
{
    mainMenu->LoseFocus();
    mainMenu->Hide();
    if (onHidden) onHidden();
}

void FireUISystem::Initialize()
{
    initialized = true;
    if (kernel::Fsm* host = uiFlowHost.get()) uiFlow = host;
    if (uiFlow) {
        uiFlow->Initialize();
        uiFlow->Enable();
    }
    platform::engine::GameObject* root = UiContainer();
    if (!root) return;
    auto icon = [root](const char* name) {
        return platform::engine::Handle<platform::engine::Transform>(root->transform()->Find(name));
    };
    if (!header->moneyIcon) header->moneyIcon = icon("MoneyIcon");
    if (!header->partsIcon) header->partsIcon = icon("PartsIcon");
    if (!header->techIcon) header->techIcon = icon("TechIcon");
}

void FireUISystem::Tick(float deltaTime)
{
    ++ticks;
    if (uiFlow) uiFlow->Tick(deltaTime);
    districtCinematicMenuController->Tick(deltaTime);
}

void FireUISystem::Dispose()
{
    initialized = false;
    menusStack.clear();
    if (uiFlow) uiFlow->Disable();
}

platform::engine::GameObject* FireUISystem::UiContainer()
{
    if (!_uiContainer) _uiContainer = platform::engine::Handle<platform::engine::GameObject>(platform::engine::GameObject::Find("/UI"));
    return _uiContainer.get();
}

FireMenu* FireUISystem::TopGameScreen() const
{
    if (UISystem* s = stack.get()) return dynamic_cast<FireMenu*>(s->TopMostMenu());
    return menusStack.empty() ? nullptr : menusStack.front().get();
}

void FireUISystem::OnGameMinuteElapsed(int unifiedTime)
{
    if (FireMenu* top = TopGameScreen()) top->OnGameMinuteElapsed(unifiedTime);
}

void FireUISystem::OnGameHourElapsed(int unifiedTime)
{
    if (FireMenu* top = TopGameScreen()) top->OnGameHourElapsed(unifiedTime);
}

void FireUISystem::OnGameDayElapsed(int unifiedTime)
{
    mainMenu->OnGameDayElapsed(unifiedTime);
    if (FireMenu* top = TopGameScreen()) top->OnGameDayElapsed(unifiedTime);
}

} // namespace ui
