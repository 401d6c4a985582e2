#include "server/calls/SessionRedaction.h"

namespace server {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// With `quote` = "\"" for plain JSON or "\\\"" for JSON quoted inside a text.
void Redact(std::string& text, std::string_view quote)
{
    const std::string key = std::string(quote) + "session" + std::string(quote);
    std::size_t from = 0;
    while ((from = text.find(key, from)) != std::string::npos) {
        std::size_t at = from + key.size();
        while (at < text.size() && IsBlank(text[at])) ++at;
        if (at >= text.size() || text[at] != ':') {
            from += key.size();
            continue;
        }
        ++at;
        while (at < text.size() && IsBlank(text[at])) ++at;
        const std::size_t valueStart = at;
        std::size_t valueEnd = at;
        if (text.compare(at, quote.size(), quote) == 0) {
            // A text value: up to the closing quote, skipping escaped characters.
            std::size_t i = at + quote.size();
            bool closed = false;
            while (i < text.size()) {
                if (quote.size() > 1 &&
                    (text.compare(i, 4, "\\\\\\\"") == 0 || text.compare(i, 4, "\\\\\\\\") == 0)) {
                    i += 4;  // an escape of the quoted text itself
                    continue;
                }
                if (text.compare(i, quote.size(), quote) == 0) {
                    valueEnd = i + quote.size();
                    closed = true;
                    break;
                }
                i += text[i] == '\\' ? 2 : 1;
            }
            if (!closed) valueEnd = text.size();
        } else {
            // Any other token: up to the next separator.
            while (valueEnd < text.size() && text[valueEnd] != ',' && text[valueEnd] != '}' &&
                   text[valueEnd] != ']' && !IsBlank(text[valueEnd]))
                ++valueEnd;
        }
        const std::string empty = std::string(quote) + std::string(quote);
        text.replace(valueStart, valueEnd - valueStart, empty);
        from = valueStart + empty.size();
    }
}

} // namespace

std::string RemoveSessionValues(std::string_view text)
{
    std::string out(text);
    if (out.find("session") == std::string::npos) return out;
    Redact(out, "\\\"");
    Redact(out, "\"");
    return out;
}

} // namespace server
