#pragma once

namespace platform::engine { class TypeRegistry; }

namespace fire {
// Registers every type of the eight system folders. Executables and tests call it once per registry;
// self-registering statics would be dropped by the linker from the static library.
void RegisterAllTypes(platform::engine::TypeRegistry& registry);
}
