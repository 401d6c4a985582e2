#pragma once

#include <string>
#include <string_view>

namespace server {

// The text with the value of every "session" key emptied ("session":"" ), so session tokens never
// reach a log line or an analytics record. It works on the text itself, so malformed or cut-off
// JSON is covered too, and so is JSON quoted inside another JSON text (\"session\":\"...\").
std::string RemoveSessionValues(std::string_view text);

} // namespace server
