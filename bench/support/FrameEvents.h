#pragma once

// What tells an event frame of the playing game from a steady one. A frame in which something
// happens allocates by nature: a fire starting or going out makes or drops its containers, views and
// sub-controllers; a crew getting out of its truck or a building swapping its visual makes and drops
// scene objects; the next song of the playlist gets a new timing sequence (told only when `music` is
// set: the game frame benchmark leaves it out, its song changes are steady frames). A steady frame is
// every other one, and it must not allocate. The game clock tells a minute frame (a steady one too).
// With `menus` set, the game showing or hiding a menu of its own is an event too (a disaster's overlay,
// shown and hidden by the burning building's flow, with the main screen hidden and shown around it): the
// frames in which the top menu changes, or the show or hide of it or of the main screen starts or ends,
// keep the stack's records and the menu's focus and listeners, and switch the menu's objects.

#include "game/dangers/IDangersService.h"
#include "kernel/time/ITimeService.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/World.h"
#include "scene/people/PeopleSystem.h"
#include "ui/framework/Menu.h"
#include "ui/framework/UISystem.h"

#include <cstdint>

namespace bench {

struct FrameEvents {
    const game::IDangersService* dangers = nullptr;
    const platform::engine::AudioSource* music = nullptr;
    const kernel::ITimeService* time = nullptr;
    platform::engine::World* world = nullptr;
    const ui::UISystem* menus = nullptr;
    // A person made or removed (a crew getting out or back in, even on views and visuals of its pools).
    const scene::PeopleSystem* people = nullptr;
    int32_t lastFire = 0;
    int32_t burning = 0;
    const void* song = nullptr;
    int gameTime = 0;
    std::uint64_t made = 0;
    int destroyed = 0;
    int peopleMade = 0;
    int peopleCount = 0;
    const void* topMenu = nullptr;
    int topMenuState = 0;
    int mainMenuState = 0;

    static int MenuState(const ui::Menu* menu)
    {
        return menu ? (menu->IsVisible() ? 1 : 0) | (menu->IsTransitioning() ? 2 : 0) : 0;
    }

    void Take()
    {
        const ui::Menu* top = menus ? menus->TopMostMenu() : nullptr;
        topMenu = top;
        topMenuState = MenuState(top);
        mainMenuState = MenuState(menus ? menus->_mainMenu.get() : nullptr);
        lastFire = dangers ? dangers->LastFireId() : 0;
        burning = dangers ? dangers->BurningFiresCount() : 0;
        song = music ? music->clip().get() : nullptr;
        gameTime = time ? time->GameTime() : 0;
        made = platform::engine::World::MadeCount();
        destroyed = world ? world->destroyedCount() : 0;
        peopleMade = people ? people->MadeCount() : 0;
        peopleCount = people ? people->Count() : 0;
    }
    bool operator!=(const FrameEvents& o) const
    {
        return lastFire != o.lastFire || burning != o.burning || song != o.song || made != o.made ||
               destroyed != o.destroyed || peopleMade != o.peopleMade || peopleCount != o.peopleCount || topMenu != o.topMenu || topMenuState != o.topMenuState ||
               mainMenuState != o.mainMenuState;
    }
    bool MinutePassed(const FrameEvents& before) const { return gameTime != before.gameTime; }
};

} // namespace bench
