#pragma once

namespace platform::engine {
class TypeRegistry;
}

namespace server::analytics {

// The analytics, notification, support and asset components of the player services.
void RegisterPlayerServiceTypes(platform::engine::TypeRegistry& registry);

} // namespace server::analytics
