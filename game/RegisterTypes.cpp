#include "game/RegisterTypes.h"
#include "game/RegisterGameSceneTypes.h"

#include "game/currencies/RegisterCurrencyTypes.h"
#include "game/generators/GeneratorJsonTypes.h"
#include "game/models/BalanceJsonTypes.h"

namespace game {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
    RegisterGameSceneTypes(registry);
    generators::RegisterGeneratorJsonTypes();
    RegisterBalanceJsonTypes();
    currencies::RegisterCurrencyTypes(registry);
}
}
