/*
 * Single entry point for registering the game's types: it passes the registry to the scene,
 * currency and resource parts, and calls the generator and balance JSON registrations, which take
 * no registry.
 */
#include "game/RegisterTypes.h"
#include "game/RegisterGameSceneTypes.h"

#include "game/currencies/RegisterCurrencyTypes.h"
#include "game/generators/GeneratorJsonTypes.h"
#include "game/models/BalanceJsonTypes.h"
#include "game/resources/RegisterResourceTypes.h"

namespace game {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
    RegisterGameSceneTypes(registry);
    generators::RegisterGeneratorJsonTypes();
    RegisterBalanceJsonTypes();
    currencies::RegisterCurrencyTypes(registry);
    resources::RegisterResourceTypes(registry);
}
}
