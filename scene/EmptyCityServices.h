#pragma once

// The city's scene services while the city has no scene objects of theirs to drive: each answers its
// calls and does nothing (nobody walks, no worker is made), so the game loop
// and the start-up tasks run unchanged around them.

#include "scene/IPeopleSystem.h"
#include "scene/units/IWorkersSystem.h"

namespace scene {

class EmptyPeopleSystem final : public IPeopleSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

class EmptyWorkersSystem final : public IWorkersSystem {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace scene
