#pragma once

#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/KeptLookup.h"
#include "ui/framework/Menu.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

namespace platform::engine {
class Input;
}

namespace ui {

class FilteredInputModule;

// The menu stack of a scene. The stack, the top menu and the input-block marker change at the call;
// focus, activation, sort order and the hooks change in the steps of the answered sequence, as the
// tweens play. The main menu is shown and hidden apart from the stack. Its owner initialises it,
// ticks it every frame and disposes it.
class UISystem : public platform::engine::Component, public platform::di::IInjectable {
public:
    static constexpr const char* kInputBlockMarker = "TFEAXYL_IAUDJF_091";
    static constexpr const char* kBackButtonException = "BackButton";
    static constexpr const char* kMenusLayer = "UI";

    // A game interface root names its own interfaces; DIUIInstaller binds them beside the type.
    using Interfaces = platform::di::TypeList<>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<FilteredInputModule> inputModule);

    int _menusInitialSortOrder = 100;
    platform::engine::Handle<platform::ui::RectTransform> _uiContainer;
    platform::engine::Handle<platform::ui::RectTransform> _menusContainer;
    platform::engine::Handle<platform::ui::RectTransform> _topBarRect;
    platform::engine::Handle<Menu> _mainMenu;

    virtual void Initialize();
    virtual void Dispose();
    virtual void Tick(float deltaTime);

    platform::tween::Sequence ShowMenu(Menu* menu);
    platform::tween::Sequence HideMenu(Menu* menu);
    platform::tween::Sequence HideTopMostMenu();
    // The callback may be empty.
    platform::tween::Sequence ShowMainMenu(std::function<void()> onFinished);
    platform::tween::Sequence HideMainMenu(std::function<void()> onFinished);

    // The screen has a notch: running in the editor at a width-to-height ratio of at most 0.4621, or
    // a safe area more than 5 % shorter than the screen.
    static bool HasNotch();

    Menu* TopMostMenu() const { return _topMostMenu.get(); }
    // Bottom first.
    std::vector<Menu*> MenusStack() const;

    static void JsonFields(platform::json::FieldList<UISystem>& f)
    {
        f.Field("_menusInitialSortOrder", &UISystem::_menusInitialSortOrder);
        f.Field("_uiContainer", &UISystem::_uiContainer);
        f.Field("_menusContainer", &UISystem::_menusContainer);
        f.Field("_topBarRect", &UISystem::_topBarRect);
        f.Field("_mainMenu", &UISystem::_mainMenu);
    }

protected:
    virtual void OnBackButtonClicked();
    virtual void AdjustForNotch();
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void TickInternal(float /*deltaTime*/) {}
    virtual void OnMenuShowStarted(Menu& /*menu*/) {}
    virtual void OnMenuShowFinished(Menu& /*menu*/) {}
    virtual void OnMenuHideStarted(Menu& /*menu*/) {}
    virtual void OnMenuHideFinished(Menu& /*menu*/) {}
    virtual void ShowCloseGamePopup() {}

    FilteredInputModule* InputModule() const;

private:
    struct Entry {
        platform::engine::Handle<Menu> menu;
        MenuEvent::Id closeListener = 0;
        bool listening = false;
    };
    // What the tick found, good while the deletion epoch and the two menu handles it was found from
    // are unchanged: the stack was then clean (menus enter it alive) and the handles answer the same.
    // The application's input lives as long as the stack's objects. A copy finds its own.
    struct Found {
        std::uint64_t epoch = ~std::uint64_t{0};
        std::uint64_t main = 0;
        std::uint64_t top = 0;
        Menu* mainMenu = nullptr;
        Menu* topMenu = nullptr;
        const platform::engine::Input* input = nullptr;
        Found() = default;
        Found(const Found&) {}
        Found& operator=(const Found&) { return *this = Found(); }
        Found& operator=(Found&&) = default;
    };
    bool FoundStale() const;
    void FindAgain();

    void OnMenuCloseButtonClicked(Menu& menu);
    // Drops the menus destroyed while stacked, with an error, and keeps the top menu in step.
    void DropDestroyedMenus();
    bool Holds(const Menu& menu) const;
    Entry* EntryOf(const Menu& menu);
    void SetMarker();
    void ClearMarker();
    static platform::tween::Sequence LogOnly(std::string text, bool error);

    std::vector<Entry> _menusStack;
    platform::engine::Handle<Menu> _topMostMenu;
    platform::engine::Handle<FilteredInputModule> _inputModule;
    Found _found;
};

} // namespace ui
