#pragma once

#include <stdexcept>
#include <string>

namespace platform::json {

enum class JsonErrorKind {
    Reading,    // malformed text, unknown or unassignable type names
    Conversion, // a value that does not fit its field
    Writing,    // a value that cannot be written
};

const char* JsonErrorKindName(JsonErrorKind kind);

// The one failure type of the JSON layer. what() is the message followed by
// " Path '<key path>'." when the failure happened below the root.
class JsonException : public std::runtime_error {
public:
    JsonException(JsonErrorKind kind, std::string message, std::string path = {});

    JsonErrorKind kind() const { return kind_; }
    // The message without the path.
    const std::string& message() const { return message_; }
    // Dotted key path such as "generators.D01_TRUCK_01.level"; array items as "list[2]".
    const std::string& path() const { return path_; }

private:
    JsonErrorKind kind_;
    std::string message_;
    std::string path_;
};

} // namespace platform::json
