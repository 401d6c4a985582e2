#pragma once

namespace platform::engine {
class TypeRegistry;
}

namespace coresystems {

// Registers the scene installers of the generic game systems under their scene names.
void RegisterCoreInstallers(platform::engine::TypeRegistry& registry);

} // namespace coresystems
