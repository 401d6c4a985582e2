#pragma once

// The city's scene services while the city has no scene objects of theirs to drive: each answers its
// calls and does nothing (the fog refresh ends at once), so the game loop
// and the start-up tasks run unchanged around them.

#include "scene/IDecorationService.h"
#include "scene/IFogOfWarService.h"

namespace scene {

class EmptyDecorationService final : public IDecorationService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

class EmptyFogOfWarService final : public IFogOfWarService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace scene
