#pragma once

#include <string>

namespace platform::engine {

// Optional base for asset types (settings objects, clips, mixers, controllers). Assets that derive
// from it can be loaded through any of their bases; `name` is set to the file's base name.
class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
};

} // namespace platform::engine
