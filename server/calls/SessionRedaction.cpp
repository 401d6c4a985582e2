/*
 * Strips session values from text by scanning the characters rather than parsing, in two stages.
 * Redact empties the values of "session" keys, once for JSON quoted inside a text and once for
 * plain JSON, and can collect what it removed. RedactSessionsInto then looks for such collected
 * values, and the current session, wherever else they stand. Both stages work on a copy, so the
 * caller's text is unchanged.
 */
#include "server/calls/SessionRedaction.h"

#include <algorithm>

namespace server {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// With `quote` = "\"" for plain JSON or "\\\"" for JSON quoted inside a text.
void Redact(std::string& text, std::string_view quote, std::vector<std::string>* found = nullptr)
{
    const std::string key = std::string(quote) + "session" + std::string(quote);
    std::size_t from = 0;
    while ((from = text.find(key, from)) != std::string::npos) {
        std::size_t at = from + key.size();
        while (at < text.size() && IsBlank(text[at])) ++at;
        // Without a colon the word is a value, as in {"kind":"session"}, and the scan moves past
        // it.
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
                // Inside quoted JSON, an escaped quote is three backslashes and a quote. The plain
                // two-character step below would land on its last two characters, take them for
                // the closing quote and leave the rest of the value in the text.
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
            // A text cut off inside the value has no closing quote, so the rest goes.
            if (!closed) valueEnd = text.size();
        } else {
            // Any other token: up to the next separator.
            while (valueEnd < text.size() && text[valueEnd] != ',' && text[valueEnd] != '}' &&
                   text[valueEnd] != ']' && !IsBlank(text[valueEnd]))
                ++valueEnd;
        }
        if (found) {
            std::size_t from = valueStart, to = valueEnd;
            if (text.compare(from, quote.size(), quote) == 0) {
                from += quote.size();
                if (to >= from + quote.size() && text.compare(to - quote.size(), quote.size(), quote) == 0 &&
                    to - quote.size() >= from)
                    to -= quote.size();
            }
            if (to > from) found->push_back(text.substr(from, to - from));
        }
        // The emptied value is a text even where a number stood: "session":42 becomes
        // "session":"", and the scan goes on behind it.
        const std::string empty = std::string(quote) + std::string(quote);
        text.replace(valueStart, valueEnd - valueStart, empty);
        from = valueStart + empty.size();
    }
}

void ReplaceAll(std::string& text, std::string_view value, std::string_view mark)
{
    // An empty value would match at every position and never finish, so callers must not pass one.
    // Resuming behind the mark keeps a value such as "session" from matching inside the mark
    // itself.
    for (std::size_t at = text.find(value); at != std::string::npos; at = text.find(value, at + mark.size()))
        text.replace(at, value.size(), mark);
}

} // namespace

std::vector<std::string> SessionValuesIn(std::string_view text)
{
    std::vector<std::string> found;
    if (text.find("session") == std::string_view::npos) return found;
    std::string copy(text);
    Redact(copy, "\\\"", &found);
    Redact(copy, "\"", &found);
    return found;
}

std::string RedactSessions(std::string_view text, std::string_view current, std::string_view reply)
{
    std::string out;
    RedactSessionsInto(text, current, reply, out);
    return out;
}

void RedactSessionsInto(std::string_view text, std::string_view current, std::string_view reply, std::string& out)
{
    RemoveSessionValuesInto(text, out);
    // Most replies name no session: then only the current one is looked for.
    if (text.find("session") == std::string_view::npos && reply.find("session") == std::string_view::npos) {
        if (!current.empty()) ReplaceAll(out, current, kSessionRedactionMark);
        return;
    }
    std::vector<std::string> values = SessionValuesIn(reply);
    // Taken from the original text, as the keys in out are already emptied.
    const std::vector<std::string> own = SessionValuesIn(text);
    values.insert(values.end(), own.begin(), own.end());
    // Very short values (a cut-off reply's first characters) would blank ordinary words; a real session
    // is far longer.
    values.erase(std::remove_if(values.begin(), values.end(), [](const std::string& v) { return v.size() < 6; }),
                 values.end());
    // Added after the length filter, so a short current session is still replaced.
    if (!current.empty()) values.emplace_back(current);
    // Longest first, so a value that holds another is replaced whole.
    std::sort(values.begin(), values.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    // With "abcdef" and "abcdefgh" both known, replacing the shorter first would leave "gh"
    // standing behind the mark.
    for (const auto& value : values) ReplaceAll(out, value, kSessionRedactionMark);
}

std::string BoundedMessage(std::string text, std::size_t limit)
{
    if (text.size() <= limit) return text;
    text.resize(limit);
    // The marker comes on top of the limit: 400 bytes with a limit of 300 give 309.
    text += "... (cut)";
    return text;
}

std::string RemoveSessionValues(std::string_view text)
{
    std::string out;
    RemoveSessionValuesInto(text, out);
    return out;
}

void RemoveSessionValuesInto(std::string_view text, std::string& out)
{
    out.assign(text);
    if (out.find("session") == std::string::npos) return;
    Redact(out, "\\\"");
    Redact(out, "\"");
}

} // namespace server
