#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform::engine {
class Component;
}

namespace server::assets {

// Where one named bundle of the registry comes from.
struct RepositoryConfig {
    platform::engine::Component* monoB = nullptr;   // runs the download
    std::string bundleName;
    std::string url;
    std::string hash;
    std::uint32_t version = 0;                     // not used by the download
    std::uint32_t crc = 0;
    std::function<void(const std::string& error)> taskOnError;
};

} // namespace server::assets
