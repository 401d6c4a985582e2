#pragma once

namespace platform::engine {
class TypeRegistry;
}

namespace platform::di {

// Registers the context components and attaches the injection scopes to the running application, so scene
// loads from then on build their containers.
void RegisterDiTypes(platform::engine::TypeRegistry& registry);

} // namespace platform::di
