#pragma once

#include <string>

namespace kernel {

// Names for objects made on the device before the server knows them.
class RandomIdGenerator {
public:
    // "ID<unix seconds of the application clock>-<random 100000..2147483646>".
    static std::string GenerateNewId();
};

} // namespace kernel
