/*
 * Ties each record and model type to the name the JSON registry knows it by, the idle types first
 * and then the generator types built on them.
 */
#include "game/generators/GeneratorJsonTypes.h"

#include "game/generators/GeneratorModel.h"
#include "game/generators/GeneratorPersistentData.h"
#include "game/generators/GeneratorStaticModel.h"
#include "game/idle/IdleGeneratorModel.h"
#include "game/idle/IdleGeneratorPersistentData.h"
#include "game/idle/IdleGeneratorStaticModel.h"

namespace game::generators {

void RegisterGeneratorJsonTypes(platform::json::Registry& registry)
{
    registry.Register<idle::IdleGeneratorStaticModel>("IdleGeneratorStaticModel");
    registry.Register<idle::IdleGeneratorModel>("IdleGeneratorModel");
    registry.Register<idle::IdleGeneratorPersistentData>("IdleGeneratorPersistentData");
    // The second type argument repeats the base that the type's own JsonFields passes to f.Base,
    // so a change of base class has to be made in both places.
    registry.Register<GeneratorStaticModel, idle::IdleGeneratorStaticModel>("GeneratorStaticModel");
    registry.Register<GeneratorPersistentData, idle::IdleGeneratorPersistentData>("GeneratorPersistentData");
    registry.Register<GeneratorModel, idle::IdleGeneratorModel>("GeneratorModel");
}

} // namespace game::generators
