#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server {

// The text with the value of every "session" key emptied ("session":"" ), so session tokens never
// reach a log line or an analytics record. It works on the text itself, so malformed or cut-off
// JSON is covered too, and so is JSON quoted inside another JSON text (\"session\":\"...\").
std::string RemoveSessionValues(std::string_view text);
// The same written into `out` (which must not be `text`), whose room it keeps.
void RemoveSessionValuesInto(std::string_view text, std::string& out);

// What a session value found elsewhere in a text is replaced with.
inline constexpr std::string_view kSessionRedactionMark = "<session>";

// The values of the "session" keys of a text, plain or quoted, a cut-off value up to the text's end.
std::vector<std::string> SessionValuesIn(std::string_view text);

// The text as it may reach a log line or an analytics record: "session" keys emptied, and `current`
// and every session value of `reply` (the reply being reported) replaced by the mark wherever they
// appear, such as bare inside a parser's error message.
std::string RedactSessions(std::string_view text, std::string_view current, std::string_view reply = {});
// The same written into `out` (which must be none of the texts), whose room it keeps when neither text
// names a session.
void RedactSessionsInto(std::string_view text, std::string_view current, std::string_view reply, std::string& out);

// At most `limit` bytes of a message, marked where it was cut: a parser's error text quotes the input.
std::string BoundedMessage(std::string text, std::size_t limit = 300);

} // namespace server
