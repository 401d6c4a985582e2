#pragma once

// What tells an event frame of the playing game from a steady one. A frame in which something
// happens allocates by nature: a fire starting or going out makes or drops its containers, views and
// sub-controllers; a crew getting out of its truck or a building swapping its visual makes and drops
// scene objects; the next song of the playlist gets a new timing sequence (told only when `music` is
// set: the game frame benchmark leaves it out, its song changes are steady frames). A steady frame is
// every other one, and it must not allocate. The game clock tells a minute frame (a steady one too).

#include "game/dangers/IDangersService.h"
#include "kernel/time/ITimeService.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/World.h"

#include <cstdint>

namespace bench {

struct FrameEvents {
    const game::IDangersService* dangers = nullptr;
    const platform::engine::AudioSource* music = nullptr;
    const kernel::ITimeService* time = nullptr;
    platform::engine::World* world = nullptr;
    int32_t lastFire = 0;
    int32_t burning = 0;
    const void* song = nullptr;
    int gameTime = 0;
    std::uint64_t made = 0;
    int destroyed = 0;

    void Take()
    {
        lastFire = dangers ? dangers->LastFireId() : 0;
        burning = dangers ? dangers->BurningFiresCount() : 0;
        song = music ? music->clip().get() : nullptr;
        gameTime = time ? time->GameTime() : 0;
        made = platform::engine::World::MadeCount();
        destroyed = world ? world->destroyedCount() : 0;
    }
    bool operator!=(const FrameEvents& o) const
    {
        return lastFire != o.lastFire || burning != o.burning || song != o.song || made != o.made ||
               destroyed != o.destroyed;
    }
    bool MinutePassed(const FrameEvents& before) const { return gameTime != before.gameTime; }
};

} // namespace bench
