/*
 * Runs the game's interface root, which holds the controllers of the screens, overlays and popups
 * and links them to the interface flow, the game flow, sounds and the game clock. Inject swaps in
 * the container's controllers; InitializeInternal then starts the flow, the header and the
 * controllers, and DisposeInternal takes them down. Clicks reach the interface flow through
 * UiFlow(), while the show and hide hooks send events to the game flow and tell the gameplay
 * listener. The controller lists are rebuilt on request and leave out controllers without a menu.
 * TickInternal works from a snapshot of pointers that FindTicked renews.
 */
#include "ui/FireUISystem.h"

#include "game/GameSystem.h"
#include "meta/IGameplayEventsListener.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "ui/cinematics/DisasterCinematicMenuController.h"
#include "ui/cinematics/DistrictCinematicMenuController.h"
#include "ui/districts/DistrictsMenuController.h"
#include "ui/cards/CardsCollectionMenuController.h"
#include "ui/FireHeader.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/FireMenu.h"
#include "ui/firestation/FireStationMenuController.h"
#include "ui/framework/KeptLookup.h"
#include "ui/cards/GachaPrizesMenuController.h"
#include "ui/laboratory/LaboratoryMenuController.h"
#include "ui/prestige/PrestigeMenuController.h"
#include "ui/quests/QuestsMenuController.h"
#include "ui/settings/SettingsMenuController.h"
#include "ui/shop/ShopMenuController.h"
#include "ui/vip/SmallVipWidgetsController.h"
#include "ui/squares/SquareMenuController.h"
#include "ui/cards/SpinInfoPopupController.h"
#include "ui/videoprofits/VideoProfitsMenuController.h"
#include "ui/vip/VipMenuController.h"
#include "ui/welcomeback/WelcomeBackMenuController.h"
#include "ui/laboratory/WorkshopMenuController.h"
#include "ui/popups/BinaryChoicePopupController.h"
#include "ui/popups/ErrorPopupController.h"
#include "ui/popups/LoadingPopupController.h"
#include "ui/popups/MessagePopupController.h"

#include <array>
#include <algorithm>

namespace ui {

using platform::di::Need;
using platform::engine::Log;

// Every controller exists from the start: a game scene's container replaces them with its own, and a
// composition without one (tests, tools) still reaches each controller.
void FireUISystem::MakeOwnControllers()
{
    // From here on no controller pointer is null, and Take does not replace one with null. Inject
    // relies on this when it calls the prestige and districts controllers without a check.
    fireStationMenuController = std::make_shared<FireStationMenuController>();
    workshopMenuController = std::make_shared<WorkshopMenuController>();
    laboratoryMenuController = std::make_shared<LaboratoryMenuController>();
    prestigeMenuController = std::make_shared<PrestigeMenuController>();
    settingsMenuControler = std::make_shared<SettingsMenuController>();
    districtsMenuController = std::make_shared<DistrictsMenuController>();
    questsMenuController = std::make_shared<QuestsMenuController>();
    videoProfitsMenuController = std::make_shared<VideoProfitsMenuController>();
    welcomeBackMenuController = std::make_shared<WelcomeBackMenuController>();
    vipMenuController = std::make_shared<VipMenuController>();
    squareMenuController = std::make_shared<SquareMenuController>();
    gachaPrizesMenuController = std::make_shared<GachaPrizesMenuController>();
    cardsCollectionMenuController = std::make_shared<CardsCollectionMenuController>();
    shopMenuController = std::make_shared<ShopMenuController>();
    disasterCinematicMenuController = std::make_shared<DisasterCinematicMenuController>();
    districtCinematicMenuController = std::make_shared<DistrictCinematicMenuController>();
    binaryChoicePopupController = std::make_shared<BinaryChoicePopupController>();
    errorPopupController = std::make_shared<ErrorPopupController>();
    loadingPopupController = std::make_shared<LoadingPopupController>();
    spinInfoPopupController = std::make_shared<SpinInfoPopupController>();
    messagePopupController = std::make_shared<MessagePopupController>();
}

FireUISystem::FireUISystem() { MakeOwnControllers(); }

// A copy starts with controllers of its own; the container of its scene gives it the bound ones.
FireUISystem::FireUISystem(const FireUISystem& other)
    : UISystem(other),
      uiFlow(other.uiFlow),
      _header(other._header),
      _vipBar(other._vipBar),
      prestigeLoadingScreen(other.prestigeLoadingScreen),
      menusBackground(other.menusBackground),
      _audioSource(other._audioSource),
      _menuOpenSound(other._menuOpenSound),
      _menuCloseSound(other._menuCloseSound)
{
    // Copying the pointers instead would have two interfaces driving the same controllers.
    MakeOwnControllers();
}

FireUISystem::~FireUISystem() = default;

platform::di::NeedList FireUISystem::Needs()
{
    // The list matches what Inject resolves, so a new controller goes into both. Being optional,
    // these needs let a container that binds none of them still build the interface.
    platform::di::NeedList needs = UISystem::Needs();
    for (Need need :
         {Need::Optional<game::GameSystem>(), Need::Optional<FireStationMenuController>(),
          Need::Optional<WorkshopMenuController>(), Need::Optional<LaboratoryMenuController>(),
          Need::Optional<PrestigeMenuController>(), Need::Optional<SettingsMenuController>(),
          Need::Optional<DistrictsMenuController>(), Need::Optional<QuestsMenuController>(),
          Need::Optional<VideoProfitsMenuController>(), Need::Optional<WelcomeBackMenuController>(),
          Need::Optional<VipMenuController>(), Need::Optional<SquareMenuController>(),
          Need::Optional<GachaPrizesMenuController>(), Need::Optional<CardsCollectionMenuController>(),
          Need::Optional<ShopMenuController>(), Need::Optional<DisasterCinematicMenuController>(),
          Need::Optional<DistrictCinematicMenuController>(), Need::Optional<BinaryChoicePopupController>(),
          Need::Optional<ErrorPopupController>(), Need::Optional<LoadingPopupController>(),
          Need::Optional<SpinInfoPopupController>(), Need::Optional<MessagePopupController>(),
          Need::Optional<meta::IGameplayEventsListener>()})
        needs.push_back(std::move(need));
    return needs;
}

namespace {

// The container's controller where it binds one; this interface's own otherwise.
template <class C>
void Take(platform::di::Container& container, std::shared_ptr<C>& field)
{
    if (auto bound = container.TryResolve<C>()) field = std::move(bound);
}

} // namespace

void FireUISystem::Inject(platform::di::Container& container)
{
    UISystem::Inject(container);
    _gameSystem = container.TryResolve<game::GameSystem>();
    Take(container, fireStationMenuController);
    Take(container, workshopMenuController);
    Take(container, laboratoryMenuController);
    // Once Take has run, the field is set in either case and no longer tells whose controller it
    // holds, so the answer is noted beforehand. Only a controller of this interface's own is
    // injected below.
    const bool ownPrestige = !container.TryResolve<PrestigeMenuController>();
    Take(container, prestigeMenuController);
    Take(container, settingsMenuControler);
    const bool ownDistricts = !container.TryResolve<DistrictsMenuController>();
    Take(container, districtsMenuController);
    Take(container, questsMenuController);
    Take(container, videoProfitsMenuController);
    Take(container, welcomeBackMenuController);
    Take(container, vipMenuController);
    Take(container, squareMenuController);
    Take(container, gachaPrizesMenuController);
    Take(container, cardsCollectionMenuController);
    Take(container, shopMenuController);
    Take(container, disasterCinematicMenuController);
    Take(container, districtCinematicMenuController);
    Take(container, binaryChoicePopupController);
    Take(container, errorPopupController);
    Take(container, loadingPopupController);
    Take(container, spinInfoPopupController);
    Take(container, messagePopupController);
    // The two screens the game's rules reach even where no installer bound them take their services here.
    if (ownPrestige) prestigeMenuController->Inject(container);
    if (ownDistricts) districtsMenuController->Inject(container);
    _gameplayEventsListener = container.TryResolve<meta::IGameplayEventsListener>();
}

FireMainMenu* FireUISystem::MainMenu() const { return dynamic_cast<FireMainMenu*>(_mainMenu.get()); }

platform::engine::GameObject* FireUISystem::UiContainer() const
{
    if (gameObject()) return gameObject();
    return platform::engine::GameObject::Find("/UI");
}

Menu* FireUISystem::CurrentMenuInStack() const { return TopMostMenu(); }

Menu* FireUISystem::NextMenuInStack() const
{
    // The top menu is the last element: of three stacked menus this gives index 1, the one just
    // under the top. The size is tested first because size() - 2 is unsigned and would wrap round
    // for an empty stack or a single menu.
    const std::vector<Menu*> stack = UISystem::MenusStack();
    return stack.size() < 2 ? nullptr : stack[stack.size() - 2];
}

namespace {

// Clicks ask for the flow; the tick keeps its own.
KeptLookup<kernel::Fsm> g_fireUiFlowHost;

} // namespace

kernel::IFsm* FireUISystem::UiFlow() const
{
    if (_flowOverride) return _flowOverride;
    // The kept lookup is shared by the whole program, not held per interface, so it is given this
    // interface's handle at each call.
    kernel::Fsm* host = g_fireUiFlowHost.Get(uiFlow);
    // The host counts once InitializeInternal has found its machine; before that, and after
    // DisposeInternal, callers get null.
    return host && _flowReady ? host : nullptr;
}

std::vector<MenuControllerBase*> FireUISystem::Present(
    std::initializer_list<std::pair<const char*, MenuControllerBase*>> list) const
{
    std::vector<MenuControllerBase*> out;
    for (const auto& [name, controller] : list) {
        // The order of the list is kept, and it becomes the order in which the controllers are
        // initialised and disposed.
        if (controller && controller->BaseMenu()) {
            out.push_back(controller);
            continue;
        }
        // The lists are rebuilt often, so a missing menu is logged the first time and then stays
        // quiet until InitializeInternal clears the names. If the shop has no menu, three calls
        // give one error line.
        if (std::find(_missingLogged.begin(), _missingLogged.end(), name) != _missingLogged.end()) continue;
        _missingLogged.emplace_back(name);
        Log::Error(std::string("#UI# ") + name + " has no menu; FireUISystem leaves it out.");
    }
    return out;
}

std::vector<MenuControllerBase*> FireUISystem::ScreenControllers() const
{
    return Present({{"FireStationMenuController", fireStationMenuController.get()},
                    {"WorkshopMenuController", workshopMenuController.get()},
                    {"LaboratoryMenuController", laboratoryMenuController.get()},
                    {"PrestigeMenuController", prestigeMenuController.get()},
                    {"SettingsMenuController", settingsMenuControler.get()},
                    {"DistrictsMenuController", districtsMenuController.get()},
                    {"QuestsMenuController", questsMenuController.get()},
                    {"VideoProfitsMenuController", videoProfitsMenuController.get()},
                    {"WelcomeBackMenuController", welcomeBackMenuController.get()},
                    {"GachaPrizesMenuController", gachaPrizesMenuController.get()},
                    {"CardsCollectionMenuController", cardsCollectionMenuController.get()},
                    {"ShopMenuController", shopMenuController.get()},
                    {"VipMenuController", vipMenuController.get()},
                    {"SquareMenuController", squareMenuController.get()}});
}

std::vector<MenuControllerBase*> FireUISystem::OverlayControllers() const
{
    return Present({{"DisasterCinematicMenuController", disasterCinematicMenuController.get()},
                    {"DistrictCinematicMenuController", districtCinematicMenuController.get()}});
}

std::vector<MenuControllerBase*> FireUISystem::PopupControllers() const
{
    return Present({{"BinaryChoicePopupController", binaryChoicePopupController.get()},
                    {"ErrorPopupController", errorPopupController.get()},
                    {"LoadingPopupController", loadingPopupController.get()},
                    {"SpinInfoPopupController", spinInfoPopupController.get()},
                    {"MessagePopupController", messagePopupController.get()}});
}

std::vector<MenuControllerBase*> FireUISystem::Controllers() const
{
    // The result is built anew at each call, so a controller that has lost its menu since the last
    // call drops out.
    std::vector<MenuControllerBase*> all = ScreenControllers();
    for (MenuControllerBase* c : OverlayControllers()) all.push_back(c);
    for (MenuControllerBase* c : PopupControllers()) all.push_back(c);
    return all;
}

bool FireUISystem::LoadingScreenInUse(const LoadingScreen& screen)
{
    // While this holds, neither InitializeInternal nor DisposeInternal touches the screen.
    return screen.IsVisible() || screen.InTransition();
}

void FireUISystem::InitializeInternal()
{
    _missingLogged.clear();
    _flowReady = false;
    // The snapshot is dropped together with the flag, because the check in TickInternal does not
    // watch _flowReady and could go on with a flow pointer found earlier.
    _ticked = {};
    if (kernel::Fsm* host = uiFlow.get()) {
        host->Initialize();
        host->Enable();
        // A host that comes up without a machine is treated as no flow. The flag is set after
        // Initialize and Enable, so UiFlow() gives null while those two run, unless an override is
        // set.
        _flowReady = host->Machine() != nullptr;
    }
    if (!_flowReady && !_flowOverride) Log::Error("#UI# No UI flow; screens cannot be opened.");
    if (FireHeader* header = _header.get()) header->Initialize();
    else Log::Error("#UI# FireUISystem has no header; the top bar is not shown.");
    for (MenuControllerBase* c : ScreenControllers()) c->Initialize();
    if (SmallVipWidgetsController* vip = _vipBar.get()) vip->Initialize();
    for (MenuControllerBase* c : OverlayControllers()) c->Initialize();
    if (PrestigeLoadingScreen* screen = prestigeLoadingScreen.get()) {
        // Up or on its way up, the screen belongs to the change of scene it covers, which is re-entering
        // this interface: its count and its background play on untouched.
        if (!screen->IsInitialized() && !LoadingScreenInUse(*screen)) {
            // Hidden from the start whatever its object's state in the scene: a screen that initialises
            // as visible would refuse the journey's show.
            screen->Initialize();
            screen->HideInstantly();
        }
    } else {
        Log::Error("#UI# FireUISystem has no prestige loading screen; a prestige re-enters behind the kernel's own.");
    }
    for (MenuControllerBase* c : PopupControllers()) c->Initialize();
}

void FireUISystem::DisposeInternal()
{
    if (kernel::Fsm* host = uiFlow.get()) {
        // The flow stops before the screens are taken down. With _flowReady cleared below, a
        // controller being disposed finds no flow to send to unless an override is set.
        host->Disable();
        host->Dispose();
    }
    _flowReady = false;
    _ticked = {};
    if (FireHeader* header = _header.get()) header->Dispose();
    for (MenuControllerBase* c : ScreenControllers()) c->Dispose();
    if (SmallVipWidgetsController* vip = _vipBar.get()) vip->Dispose();
    for (MenuControllerBase* c : OverlayControllers()) c->Dispose();
    // A loading screen in use stays up across this disposal, and an InitializeInternal that still
    // finds it in use leaves it alone too.
    if (PrestigeLoadingScreen* screen = prestigeLoadingScreen.get(); screen && !LoadingScreenInUse(*screen))
        screen->Dispose();
    for (MenuControllerBase* c : PopupControllers()) c->Dispose();
}

void FireUISystem::FindTicked()
{
    // The epoch and the two handle words are the key, and the pointers below are what was found
    // under it. The flow comes from UiFlow(), so an override is ticked in place of the host.
    _ticked.epoch = platform::engine::Object::DeletionEpoch();
    _ticked.header = HandleWord(_header);
    _ticked.flowHost = HandleWord(uiFlow);
    _ticked.bar = _header.get();
    _ticked.flow = UiFlow();
}

// Hot, with the interface's other per-frame code (see UISystem::Tick).
[[gnu::hot]] void FireUISystem::TickInternal(float deltaTime)
{
    // The snapshot holds raw pointers, so it is renewed when the deletion epoch or one of the
    // handles has changed. XOR gives 0 for equal values, and OR joins the three results into one
    // test: an unchanged epoch of 7 gives 0, but header words 12 and 8 give 4, so the whole is
    // non-zero and FindTicked runs.
    if (((platform::engine::Object::DeletionEpoch() ^ _ticked.epoch) | (HandleWord(_header) ^ _ticked.header) |
         (HandleWord(uiFlow) ^ _ticked.flowHost)) != 0) [[unlikely]]
        FindTicked();
    if (FireHeader* header = _ticked.bar) header->Tick(deltaTime);
    if (kernel::IFsm* flow = _ticked.flow) flow->Tick(deltaTime);
}

namespace {

// The names this system sends to the game flow, made once: a menu closing is no reason to touch the heap.
const std::array<std::string, 2> kFireUiFlowEvents{"MENU_OPEN", "LAST_MENU_CLOSED"};

} // namespace

void FireUISystem::SendToGameFlow(const char* eventName) const
{
    // Without a game system, or while it has no flow, the event is dropped without a log line.
    kernel::IFsm* flow = _gameSystem ? _gameSystem->GameFlow() : nullptr;
    if (!flow) return;
    // The text is compared, not the pointer, so it does not matter where the caller's literal
    // lives. A name outside the array is still sent, by the last line.
    for (const std::string& known : kFireUiFlowEvents)
        if (known == eventName) {
            flow->SendEvent(known);
            return;
        }
    flow->SendEvent(eventName);
}

void FireUISystem::PlayClip(const std::string& path, std::shared_ptr<platform::engine::AudioClip>& cache)
{
    platform::engine::AudioSource* source = _audioSource.get();
    if (!source || path.empty()) return;
    // The clip is loaded at first use and kept in the caller's member. A failed load leaves the
    // cache empty, so the next menu tries again and logs again.
    if (!cache) {
        if (auto* app = platform::engine::Application::TryCurrent()) cache = app->GetResources().Load<platform::engine::AudioClip>(path);
        if (!cache) {
            Log::Error("#UI# The menu sound " + path + " is missing.");
            return;
        }
    }
    // Opening and closing share one source, so a new sound takes the place of the clip set before
    // it.
    source->SetClip(cache);
    source->Play();
}

void FireUISystem::OnMenuShowStarted(Menu&)
{
    // Sent for each menu that starts to show, not just the first one. The gameplay listener hears
    // of the menu later, when the show has finished.
    SendToGameFlow("MENU_OPEN");
    PlayClip(_menuOpenSound, _openClip);
}

void FireUISystem::OnMenuShowFinished(Menu& menu)
{
    if (_gameplayEventsListener) _gameplayEventsListener->OnMenuOpen(menu);
}

void FireUISystem::OnMenuHideStarted(Menu&) { PlayClip(_menuCloseSound, _closeClip); }

void FireUISystem::OnMenuHideFinished(Menu& menu)
{
    if (_gameplayEventsListener) _gameplayEventsListener->OnMenuClosed(menu);
    // Relies on the closing menu having left the stack by now. With two menus stacked, closing the
    // upper one sends nothing, and closing the other sends the event.
    if (!CurrentMenuInStack()) SendToGameFlow("LAST_MENU_CLOSED");
}

void FireUISystem::ShowCloseGamePopup()
{
    // Nothing is shown here: the interface flow gets the event and decides what follows. Without a
    // flow the request is dropped.
    if (kernel::IFsm* flow = UiFlow()) flow->SendEvent("CLOSE_BUTTON_CLICKED");
}

void FireUISystem::AdjustForNotch()
{
    UISystem::AdjustForNotch();
    Menu* main = _mainMenu.get();
    platform::ui::RectTransform* top = _topBarRect.get();
    if (!main || !top) return;
    auto& rect = platform::ui::RectTransform::Of(*main->gameObject());
    rect.SetAnchoredPosition(top->anchoredPosition());
    // Moving the rect shifts its lower edge along with the upper one, so the bottom offset is set
    // back to 0 after the move; the left offset keeps its value.
    rect.SetOffsetMin({rect.offsetMin().x, 0.0f});
}

// Null for an empty stack and for a top menu that is not a FireMenu; the clock calls below then
// reach no stacked screen.
FireMenu* FireUISystem::TopFireMenu() const { return dynamic_cast<FireMenu*>(CurrentMenuInStack()); }

void FireUISystem::OnGameDayElapsed(int unifiedTime)
{
    // The main menu hears of the day even when a stacked menu covers it, and before that menu
    // does. Hours and minutes go to the top menu alone.
    if (FireMainMenu* main = MainMenu()) main->OnGameDayElapsed(unifiedTime);
    if (FireMenu* top = TopFireMenu()) top->OnGameDayElapsed(unifiedTime);
}

void FireUISystem::OnGameHourElapsed(int unifiedTime)
{
    if (FireMenu* top = TopFireMenu()) top->OnGameHourElapsed(unifiedTime);
}

void FireUISystem::OnGameMinuteElapsed(int unifiedTime)
{
    if (FireMenu* top = TopFireMenu()) top->OnGameMinuteElapsed(unifiedTime);
}

void FireUISystem::ShowVipWidget(meta::FireVipController* vip)
{
    // The pointer is passed on and not kept here; without a bar the call does nothing.
    if (SmallVipWidgetsController* bar = _vipBar.get()) bar->ShowVipWidget(vip);
}

} // namespace ui
