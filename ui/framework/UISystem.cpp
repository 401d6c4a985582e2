/*
 * Runs a scene's menus as a stack in which only the top one may be hidden, with the main menu
 * handled beside it. Showing or hiding a menu changes the stack and blocks input at once, then
 * answers a sequence whose steps move focus, activation and hooks around the menu's own animation.
 * Those steps hold handles and look their objects up again when they play, since either may be
 * destroyed in between. The tick works from cached pointers, which are found again whenever an
 * object deletion or a changed menu handle makes them stale.
 */
#include "ui/framework/UISystem.h"

#include "platform/di/Container.h"
#include "platform/engine/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogParts.h"
#include "platform/tween/TweenManager.h"
#include "ui/framework/FilteredInputModule.h"
#include "ui/framework/TextLocalize.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace ui {

using platform::engine::Handle;
using platform::engine::Log;
using platform::tween::Sequence;

namespace {

// Lets the refusing paths answer a real sequence, so callers can append to the result without
// testing it first.
Sequence EmptySequence() { return platform::tween::TweenManager::Current().NewSequence(); }

std::string VectorText(glm::vec2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }

struct ScreenRect {
    float x, y, width, height;
};

std::string RectText(const ScreenRect& r)
{
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", r.x, r.y, r.width, r.height);
}

struct ScreenFacts {
    int width;
    int height;
    ScreenRect safeArea;
    bool isEditor;
};

ScreenFacts CurrentScreen()
{
    using platform::engine::Screen;
    // The vector carries x, y, width and height in that order, matching ScreenRect.
    const glm::vec4 safe = Screen::safeArea();
    return {Screen::width(), Screen::height(), {safe.x, safe.y, safe.z, safe.w}, Screen::isEditor()};
}

} // namespace

platform::di::NeedList UISystem::Needs() { return {platform::di::Need::Optional<FilteredInputModule>()}; }

void UISystem::Inject(platform::di::Container& container)
{
    InjectDependencies(container.TryResolve<FilteredInputModule>());
}

FilteredInputModule* UISystem::InputModule() const { return _inputModule.get(); }

// Only a handle is kept: the shared pointer ends here, so this system does not keep the module
// alive.
void UISystem::InjectDependencies(std::shared_ptr<FilteredInputModule> inputModule) { _inputModule = inputModule.get(); }

std::vector<Menu*> UISystem::MenusStack() const
{
    std::vector<Menu*> out;
    // Destroyed menus are skipped but stay stacked, so the answer can be shorter than the stack
    // until the next drop.
    for (const Entry& e : _menusStack)
        if (Menu* m = e.menu.get()) out.push_back(m);
    return out;
}

void UISystem::Initialize()
{
    _menusStack.clear();
    // Room for every menu laid out under the system to be stacked at once, so a show takes none.
    if (gameObject()) _menusStack.reserve(gameObject()->GetComponentsInChildren<Menu>(true).size());
    _topMostMenu = {};
    if (!_inputModule) Log::Error("#UI# UISystem " + name() + " has no input module; touches are not blocked while menus move.");
    AdjustForNotch();
    // The labels of menus not shown yet are first filled in play: their room is taken now.
    if (gameObject())
        for (TextLocalize* label : gameObject()->GetComponentsInChildren<TextLocalize>(true)) label->MakeRoom();
    // The derived setup runs with offsets applied and label room taken, but before the main menu
    // is initialised and hidden.
    InitializeInternal();
    if (Menu* main = _mainMenu.get()) {
        main->Initialize();
        main->HideInstantly();
    } else {
        Log::Error("#UI# UISystem " + name() + " has no _mainMenu.");
    }
}

void UISystem::Dispose()
{
    // The hook runs first, while the stack and the top menu can still be read.
    DisposeInternal();
    _menusStack.clear();
    _topMostMenu = {};
}

bool UISystem::FoundStale() const
{
    // One branch for the three words: the steady frame runs straight through, right after the frame's
    // other work has pushed these branches out of the predictor.
    return ((platform::engine::Object::DeletionEpoch() ^ _found.epoch) | (HandleWord(_mainMenu) ^ _found.main) |
            (HandleWord(_topMostMenu) ^ _found.top)) != 0;
}

void UISystem::FindAgain()
{
    const std::uint64_t epoch = platform::engine::Object::DeletionEpoch();
    // This must precede the reads below, because dropping a dead top menu changes _topMostMenu.
    // Without a deletion the stack cannot hold a newly dead menu, so the scan is skipped.
    if (epoch != _found.epoch) DropDestroyedMenus();
    _found.epoch = epoch;
    _found.main = HandleWord(_mainMenu);
    _found.top = HandleWord(_topMostMenu);
    _found.mainMenu = _mainMenu.get();
    _found.topMenu = _topMostMenu.get();
    _found.input = &platform::engine::Input::Current();
}

// The per-frame path of the interface (this tick, and the main menu's, the top bar's and the game root's
// ticks it reaches) is marked hot, so the linker lays it out together: it runs right after the engine's
// frame has pushed it out of the instruction cache, and its few lines then come back from one place.
[[gnu::hot]] void UISystem::Tick(float deltaTime)
{
    if (FoundStale()) [[unlikely]] FindAgain();
    if (_found.input->GetKeyDown(platform::engine::KeyCode::Escape)) [[unlikely]] {
        const FilteredInputModule* module = _inputModule.get();
        // Back passes when there is no module, no filter, an empty filter, or the filter that
        // names the back button itself. The block marker is none of these, so Escape does nothing
        // while a menu is moving.
        const bool noFilter = !module || !module->clickableObject || module->clickableObject->empty() ||
                              *module->clickableObject == kBackButtonException;
        if (noFilter) OnBackButtonClicked();
        // The back handler may have closed or deleted a menu, and the cached pointers are used
        // right below.
        if (FoundStale()) FindAgain();
    }
    if (Menu* main = _found.mainMenu) main->Tick(deltaTime);
    // The main menu's tick may have opened or closed a menu, or deleted one.
    if (FoundStale()) [[unlikely]] FindAgain();
    if (Menu* top = _found.topMenu) top->Tick(deltaTime);
    TickInternal(deltaTime);
}

void UISystem::OnBackButtonClicked()
{
    // Done first so that a destroyed top menu gives way to the living one beneath it instead of
    // bringing up the close-game popup.
    DropDestroyedMenus();
    if (Menu* top = _topMostMenu.get()) top->OnAndroidBackButtonClicked();
    else ShowCloseGamePopup();
}

Sequence UISystem::LogOnly(std::string text, bool error)
{
    // The message is written when the sequence plays, not when the refused call is made.
    Sequence s = EmptySequence();
    s.AppendCallback([text = std::move(text), error] {
        if (error) Log::Error(text);
        else Log::Info(text);
    });
    return s;
}

void UISystem::DropDestroyedMenus()
{
    // The survivors keep their order, so the last one is the new top: with A, B, C stacked and B
    // and C destroyed, A becomes the top. With nothing dead the top is left untouched.
    const auto dead = std::remove_if(_menusStack.begin(), _menusStack.end(), [](const Entry& e) { return !e.menu.get(); });
    if (dead == _menusStack.end()) return;
    const auto count = std::distance(dead, _menusStack.end());
    _menusStack.erase(dead, _menusStack.end());
    Log::Error(fmt::format("#UI# {} destroyed menu(s) dropped from the menus stack.", count));
    _topMostMenu = _menusStack.empty() ? Handle<Menu>{} : _menusStack.back().menu;
}

bool UISystem::Holds(const Menu& menu) const
{
    return std::any_of(_menusStack.begin(), _menusStack.end(), [&](const Entry& e) { return e.menu.get() == &menu; });
}

// The pointer goes into the vector, so it is good only until a menu is next pushed or removed.
UISystem::Entry* UISystem::EntryOf(const Menu& menu)
{
    for (Entry& e : _menusStack)
        if (e.menu.get() == &menu) return &e;
    return nullptr;
}

void UISystem::SetMarker()
{
    if (_inputModule) _inputModule->clickableObject = kInputBlockMarker;
}

void UISystem::ClearMarker()
{
    if (_inputModule) _inputModule->clickableObject.reset();
}

Sequence UISystem::ShowMenu(Menu* menu)
{
    if (!menu) {
        Log::Error("#UI# ShowMenu was given no menu.");
        return EmptySequence();
    }
    DropDestroyedMenus();
    // The stack test catches a second show made before the first sequence has played, when the
    // menu need not be visible yet. The visibility test catches a menu shown apart from the stack.
    if (Holds(*menu) || menu->IsVisible())
        return LogOnly("#UI# Menu is already somewhere in the menus stack. It can't be shown again.", false);
    if (menu->IsTransitioning())
        return LogOnly("#UI# Menu is transitioning. The show commands will be ignored to not break the animations.", false);

    Menu* previousTop = _topMostMenu.get();
    // With the default start of 100 the first menu gets 100, and one shown over a top menu at 100
    // gets 101.
    const int sortOrder = previousTop ? previousTop->SortingOrder() + 1 : _menusInitialSortOrder;
    const Handle<Menu> previous = _topMostMenu;
    const Handle<Menu> shown = Handle<Menu>::From(menu);
    _menusStack.push_back(Entry{shown});
    _topMostMenu = shown;
    platform::engine::LogInfoParts({"#UI# Added menu ", menu->MenuName(), " into the menus stack."});
    SetMarker();

    const Handle<UISystem> self = Handle<UISystem>::From(this);
    // The opening step reads the placement from the menu, so its capture stays at two handles. It
    // has to be set before that step can play.
    menu->_stackPlacement = Menu::StackPlacement{previous, sortOrder};
    Sequence s = EmptySequence();
    s.AppendCallback([self, shown] {
        UISystem* system = self.get();
        Menu* m = shown.get();
        if (!system || !m) return;
        const Menu::StackPlacement placement = m->_stackPlacement;
        // The menu below loses focus before the new one is activated and sorted above it, and the
        // hook then sees the new menu in place, ahead of its animation.
        if (Menu* p = placement.previous.get()) p->LoseFocus();
        m->gameObject()->SetActive(true);
        m->ChangeSortOrder(kMenusLayer, placement.sortOrder);
        system->OnMenuShowStarted(*m);
    });
    // Show() itself runs now, while the sequence is being built and before the step above has
    // played; only the animation it answers waits its turn.
    s.Append(menu->Show());
    s.AppendCallback([self, shown] {
        UISystem* system = self.get();
        Menu* m = shown.get();
        if (!system || !m) return;
        // The entry is looked up again because the stack may have changed during the animation,
        // and a menu no longer on it gets no listener. An earlier listener is removed first, so
        // one click is not handled twice.
        if (Entry* e = system->EntryOf(*m)) {
            if (e->listening) m->onCloseButtonClicked.Remove(e->closeListener);
            e->closeListener = m->onCloseButtonClicked.Add([self](Menu& closing) {
                if (UISystem* s = self.get()) s->OnMenuCloseButtonClicked(closing);
            });
            e->listening = true;
        }
        m->GainFocus();
        // Input opens before the hook runs, so a hook that shows or hides another menu sets a
        // marker that stays.
        system->ClearMarker();
        system->OnMenuShowFinished(*m);
    });
    return s;
}

Sequence UISystem::HideMenu(Menu* menu)
{
    if (!menu) {
        Log::Error("#UI# HideMenu was given no menu.");
        return EmptySequence();
    }
    DropDestroyedMenus();
    if (!Holds(*menu))
        return LogOnly("#UI# Menu " + menu->MenuName() + " is not on the menus stack. Ignoring the hide command.", true);
    if (menu->IsTransitioning())
        return LogOnly("#UI# Menu " + menu->MenuName() +
                           " is transitioning. Ignoring hide command to avoid breaking the animations.",
                       true);
    // Only the last entry can be taken off, which is what lets the code below use back() and
    // pop_back() for this menu.
    if (menu != _topMostMenu.get())
        return LogOnly("#UI# Menu " + menu->MenuName() +
                           " is not the top most menu. Ignoring hide command. You should close menus in order from top to bottom.",
                       true);

    SetMarker();
    // A copy, because the listener id and the handle are still needed after the pop.
    const Entry removed = _menusStack.back();
    _menusStack.pop_back();
    platform::engine::LogInfoParts({"#UI# Removed menu ", menu->MenuName(), " from the menus stack"});
    const Handle<Menu> previous = _menusStack.empty() ? Handle<Menu>{} : _menusStack.back().menu;
    _topMostMenu = previous;

    // Off the stack, the menu's close button no longer reaches the stack, even if its hide never plays.
    if (removed.listening) menu->onCloseButtonClicked.Remove(removed.closeListener);

    const Handle<UISystem> self = Handle<UISystem>::From(this);
    const Handle<Menu> hidden = removed.menu;
    Sequence s = EmptySequence();
    s.AppendCallback([self, hidden] {
        UISystem* system = self.get();
        Menu* m = hidden.get();
        if (!system || !m) return;
        // Focus goes before the hook and the hide animation, so the menu is already unfocused
        // while it moves out.
        m->LoseFocus();
        system->OnMenuHideStarted(*m);
    });
    s.Append(menu->Hide());
    s.AppendCallback([self, hidden] {
        UISystem* system = self.get();
        Menu* m = hidden.get();
        if (!system || !m) return;
        system->ClearMarker();
        system->OnMenuHideFinished(*m);
        // Deactivation comes last: the finished hook still finds the menu's object active.
        m->gameObject()->SetActive(false);
    });
    // Whether a menu lies beneath is decided at the call, but it is looked up again at play time,
    // as it may be destroyed during the animation. It regains focus only after the hidden menu is
    // deactivated.
    if (previous.get()) {
        s.AppendCallback([previous] {
            if (Menu* p = previous.get()) p->GainFocus();
        });
    }
    return s;
}

Sequence UISystem::HideTopMostMenu()
{
    DropDestroyedMenus();
    if (Menu* top = _topMostMenu.get()) return HideMenu(top);
    return EmptySequence();
}

void UISystem::OnMenuCloseButtonClicked(Menu& menu)
{
    // A click can arrive from a menu that another one has since covered; hiding it would break the
    // top-to-bottom order, so it is only logged.
    if (&menu == _topMostMenu.get()) {
        Log::Info("#UI# Received close button event from the top most menu. Hiding it.");
        HideTopMostMenu();
    } else {
        Log::Error("#UI# Received close button event from a menu that's not at the top. Ignoring it.");
    }
}

Sequence UISystem::ShowMainMenu(std::function<void()> onFinished)
{
    Menu* main = _mainMenu.get();
    if (!main || main->IsVisible()) {
        // With no main menu, or one already visible, the callback runs inside this call, before
        // the caller has the sequence.
        if (onFinished) onFinished();
        return EmptySequence();
    }
    Sequence s = main->Show();
    // Two callbacks, run in this order: each fits the callback's own storage, where the pair would not.
    s.OnComplete([h = _mainMenu] {
        if (Menu* m = h.get()) m->GainFocus();
    });
    if (onFinished) s.OnComplete(std::move(onFinished));
    return s;
}

Sequence UISystem::HideMainMenu(std::function<void()> onFinished)
{
    Menu* main = _mainMenu.get();
    if (!main) {
        if (onFinished) onFinished();
        return EmptySequence();
    }
    // Focus is lost at the call here, whereas a stacked menu loses it in the first step of its
    // sequence.
    main->LoseFocus();
    Sequence s = main->Hide();
    if (onFinished) s.OnComplete(std::move(onFinished));
    return s;
}

namespace {

// The editor test comes first; the safe area is only looked at (and logged) when it fails.
bool NotchTest(const ScreenFacts& screen)
{
    // The casts matter, since whole-number division would give 0 for any portrait screen. For
    // example, 1125 / 2436 is about 0.4618 and passes, while 1080 / 1920 = 0.5625 does not.
    const bool editorIphoneX =
        screen.isEditor && static_cast<double>(screen.width) / static_cast<double>(screen.height) <= 0.4621;
    if (editorIphoneX) return true;
    const ScreenRect full{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    Log::Info("#UI# Detected full rect as " + RectText(full) + ". Safe area is " + RectText(screen.safeArea));
    // On a screen 2436 high the limit is 121.8: a safe area of 2202 leaves 234 and counts as a
    // notch, one of 2400 leaves 36 and does not.
    return full.height - screen.safeArea.height > 0.05f * full.height;
}

} // namespace

bool UISystem::HasNotch() { return NotchTest(CurrentScreen()); }

void UISystem::AdjustForNotch()
{
    const bool notch = HasNotch();
    glm::vec2 headerOffset{0.0f};
    glm::vec2 menusOffset{0.0f};
    if (notch) {
        Log::Info("#UI# Adjusting UI for notch device.");
    } else {
        Log::Info("#UI# Adjusting ui for non-notch device.");
        // Without a notch the bar and the menus move up into the room a notch would need; with
        // one, both stay at zero.
        headerOffset = {0.0f, 80.0f};
        menusOffset = {0.0f, 40.0f};
    }
    Log::Info("#UI# Applying header offset " + VectorText(headerOffset));
    if (auto* top = _topBarRect.get()) top->SetAnchoredPosition(headerOffset);
    else Log::Error("#UI# UISystem._topBarRect is not set; the header offset is not applied.");
    Log::Info("#UI# Applying menus offset " + VectorText(menusOffset));
    auto* menus = _menusContainer.get();
    if (menus) menus->SetAnchoredPosition(menusOffset);
    else Log::Error("#UI# UISystem._menusContainer is not set; the menus offset and height are not applied.");
    auto* whole = _uiContainer.get();
    if (!whole) Log::Error("#UI# UISystem._uiContainer is not set; the menus height is not applied.");
    // The height needs both rectangles. With a container size delta of 1920 it becomes 2000
    // without a notch and stays 1920 with one.
    if (menus && whole)
        menus->SetSizeWithCurrentAnchors(platform::ui::RectTransform::Axis::Vertical, whole->sizeDelta().y + headerOffset.y);
}

} // namespace ui
