#pragma once

#include "game/generators/IGeneratorEventsListener.h"
#include "platform/di/TypeInfo.h"

namespace game::generators {

// The game's reaction to generator level-ups. The effects on units, stations, fires, workshops, squares,
// statistics and goals arrive with those systems; until then a level-up changes nothing else.
class GeneratorEventsListener : public IGeneratorEventsListener {
public:
    using Interfaces = platform::di::TypeList<IGeneratorEventsListener>;

    void OnGeneratorLevelUp(IGeneratorController& generator) override { (void)generator; }
};

} // namespace game::generators
