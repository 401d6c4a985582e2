/*
 * Declares one function that takes a forward-declared registry by reference, so includers need no
 * engine header.
 */
#pragma once

namespace platform::engine {
class TypeRegistry;
}

namespace game::resources {

void RegisterResourceTypes(platform::engine::TypeRegistry& registry);

} // namespace game::resources
