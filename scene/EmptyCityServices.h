#pragma once

// The city's scene services while the city has no scene objects of theirs to drive: each answers its
// calls and does nothing (the unit system makes no unit, the fog refresh ends at once), so the game loop
// and the start-up tasks run unchanged around them.

#include "scene/IDecorationService.h"
#include "scene/IPeopleSystem.h"
#include "scene/units/IWorkersSystem.h"

namespace scene {

class EmptyPeopleSystem final : public IPeopleSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

class EmptyDecorationService final : public IDecorationService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

class EmptyWorkersSystem final : public IWorkersSystem {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace scene
