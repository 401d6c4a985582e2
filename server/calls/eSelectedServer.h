#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// The configured game servers.
enum class eSelectedServer : std::int32_t { local = 0, development = 1, production = 2, localhost = 3 };

const char* ToString(eSelectedServer server);
// The server of that name (exact, as in the settings file); none for an unknown name.
std::optional<eSelectedServer> ParseSelectedServer(std::string_view name);

} // namespace server
