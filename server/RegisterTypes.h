#pragma once

namespace platform::engine { class TypeRegistry; }

namespace server {
// Registers this folder's component, record and asset types by name.
void RegisterTypes(platform::engine::TypeRegistry& registry);
}
