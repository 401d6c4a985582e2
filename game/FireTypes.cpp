/*
 * Hands one registry to the register functions of eight modules in turn, kernel first and devtools
 * last.
 */
#include "game/FireTypes.h"

#include "coresystems/RegisterTypes.h"
#include "devtools/RegisterTypes.h"
#include "game/RegisterTypes.h"
#include "kernel/RegisterTypes.h"
#include "meta/RegisterTypes.h"
#include "scene/RegisterTypes.h"
#include "server/RegisterTypes.h"
#include "ui/RegisterTypes.h"

namespace fire {
void RegisterAllTypes(platform::engine::TypeRegistry& registry)
{
    // A module takes part just by having its call here, so a new one needs a line too.
    kernel::RegisterTypes(registry);
    server::RegisterTypes(registry);
    coresystems::RegisterTypes(registry);
    game::RegisterTypes(registry);
    scene::RegisterTypes(registry);
    ui::RegisterTypes(registry);
    meta::RegisterTypes(registry);
    devtools::RegisterTypes(registry);
}
}
