#pragma once

namespace platform::engine {
class TypeRegistry;
}

namespace server {

// The start-up pieces placed in scenes: sign-in, splash, advertising-id consent and the small boot tasks.
void RegisterStartupTypes(platform::engine::TypeRegistry& registry);

} // namespace server
