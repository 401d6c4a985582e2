#pragma once

namespace platform::engine {
class TypeRegistry;
}

namespace game::currencies {

// The currency records for the JSON registry and the scene-placed core installer (idempotent).
void RegisterCurrencyTypes(platform::engine::TypeRegistry& registry);

} // namespace game::currencies
