#pragma once

namespace platform::engine {
class TypeRegistry;
}

namespace platform::ui {

// Registers every toolkit component under its class name.
void RegisterUiTypes(platform::engine::TypeRegistry& registry);

} // namespace platform::ui
