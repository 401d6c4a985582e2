/*
 * Builds the exception text from message and key path, while the object also keeps both parts, so
 * a handler can rebuild it with a path added.
 */
#include "platform/json/JsonException.h"

namespace platform::json {

namespace {
std::string Compose(const std::string& message, const std::string& path)
{
    if (path.empty())
        return message;
    return message + " Path '" + path + "'.";
}
} // namespace

const char* JsonErrorKindName(JsonErrorKind kind)
{
    switch (kind) {
    case JsonErrorKind::Reading: return "reading";
    case JsonErrorKind::Conversion: return "conversion";
    case JsonErrorKind::Writing: return "writing";
    }
    return "unknown";
}

// The base is initialized first, so Compose reads both strings before they are moved into the
// members.
JsonException::JsonException(JsonErrorKind kind, std::string message, std::string path)
    : std::runtime_error(Compose(message, path)), kind_(kind), message_(std::move(message)), path_(std::move(path))
{
}

} // namespace platform::json
