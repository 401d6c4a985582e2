#pragma once

#include <cstdint>
#include <string>

namespace ornavik::records {

// The outcome of one rule operation, as the controller that ran it leaves it for its caller.
struct OperationRecord {
    int32_t time = 0;     // rule time when the record was made, Unix seconds
    bool success = false;
    std::string message;  // empty on success
    int32_t errorCode = 0;
};

} // namespace ornavik::records
