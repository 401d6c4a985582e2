/*
 * Spawn takes a marker from the free list or makes one, wipes it and initializes it; the code
 * under test then drives it through the view interface, and Despawn disposes it and puts it back.
 * The initialized flag links the two classes: it is true between Spawn and Despawn, and Current
 * searches by it.
 */
#pragma once

// An unlock-marker pool that hands out markers which only remember what they were asked, so the
// marker's walk over the districts can be read without a scene template.

#include "game/districts/IDistrictView.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace eco_test {

class RecordingUnlockView final : public game::districts::IDistrictUnlockView {
public:
    game::districts::DistrictController* District() const override { return district; }
    void Initialize() override { initialized = true; }
    void Dispose() override { initialized = false; }
    void Tick(float) override { ++ticks; }
    void Show(game::districts::DistrictController& shown, const glm::vec3& at) override
    {
        district = &shown;
        point = at;
        visible = true;
        ++shows;
    }
    // Only the flag changes, so the last district and point can still be read after hiding.
    void Hide() override { visible = false; }

    game::districts::DistrictController* district = nullptr;
    glm::vec3 point{0.0f};
    bool visible = false;
    bool initialized = false;
    int shows = 0;
    int ticks = 0;
};

class RecordingUnlockViewPool final : public game::districts::IDistrictUnlockViewPool {
public:
    void Initialize() override {}
    // The markers stay owned by _made, so pointers a test holds remain valid until the pool is
    // destroyed.
    void Dispose() override { _free.clear(); }
    game::districts::IDistrictUnlockView* Spawn() override
    {
        ++spawns;
        if (_free.empty()) _made.push_back(std::make_unique<RecordingUnlockView>());
        // The free list must be tested before the pop. Assigning a default view then resets a
        // reused marker, so its shows and ticks count from the latest Spawn.
        RecordingUnlockView* view = _free.empty() ? _made.back().get() : _free.back();
        if (!_free.empty()) _free.pop_back();
        *view = RecordingUnlockView{};
        view->Initialize();
        return view;
    }
    void Despawn(game::districts::IDistrictUnlockView* view) override
    {
        if (!view) return;
        ++despawns;
        view->Dispose();
        // Only markers this pool made go back on the free list.
        for (const auto& made : _made)
            if (made.get() == view) _free.push_back(made.get());
    }
    // The marker out of the pool, or none.
    RecordingUnlockView* Current() const
    {
        // With several markers out, the one made earliest is returned.
        for (const auto& made : _made)
            if (made->initialized) return made.get();
        return nullptr;
    }

    int spawns = 0;
    int despawns = 0;

private:
    std::vector<std::unique_ptr<RecordingUnlockView>> _made;
    std::vector<RecordingUnlockView*> _free;
};

} // namespace eco_test
