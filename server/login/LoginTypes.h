#pragma once

namespace platform::engine {
class TypeRegistry;
}

namespace server {

// The scene types of login and registration: the login task, the geolocation lookup, the text
// downloader and the user controller with its view and installer.
void RegisterLoginTypes(platform::engine::TypeRegistry& registry);

} // namespace server
