#include "server/calls/ResultCodesReply.h"

#include <limits>

namespace server {

namespace {

struct ResultCodesCursor {
    std::string_view text;
    std::size_t at = 0;

    void SkipBlanks()
    {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    }
    bool Take(char c)
    {
        SkipBlanks();
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    }
    // A key made of plain characters: no escape, no control character.
    bool Key(std::string_view& key)
    {
        if (!Take('"')) return false;
        const std::size_t start = at;
        while (at < text.size() && text[at] != '"') {
            const unsigned char c = static_cast<unsigned char>(text[at]);
            if (c == '\\' || c < 0x20) return false;
            ++at;
        }
        if (at >= text.size()) return false;
        key = text.substr(start, at - start);
        ++at;
        return true;
    }
    // "0", or an optional minus and a digit other than 0 followed by digits; within 32 signed bits.
    bool Whole(std::int32_t& value)
    {
        SkipBlanks();
        const bool negative = at < text.size() && text[at] == '-';
        if (negative) ++at;
        if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
        if (text[at] == '0') {
            ++at;
            // "-0" and numbers with a leading zero are left to the service.
            if (negative || (at < text.size() && text[at] >= '0' && text[at] <= '9')) return false;
            value = 0;
        } else {
            std::int64_t magnitude = 0;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                magnitude = magnitude * 10 + (text[at] - '0');
                if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return false;
                ++at;
            }
            const std::int64_t signedValue = negative ? -magnitude : magnitude;
            if (signedValue > std::numeric_limits<std::int32_t>::max()) return false;
            value = static_cast<std::int32_t>(signedValue);
        }
        // A fraction or an exponent makes it another kind of number.
        return at >= text.size() || (text[at] != '.' && text[at] != 'e' && text[at] != 'E');
    }
};

} // namespace

bool ReadResultCodesReply(std::string_view reply, std::int32_t& result, std::int32_t& errorCode)
{
    // Read whole first: nothing is written unless the text is one this reader knows through and through.
    struct Read {
        bool isResult;
        std::int32_t value;
    };
    Read reads[4];
    std::size_t count = 0;
    ResultCodesCursor cursor{reply};
    if (!cursor.Take('{')) return false;
    if (!cursor.Take('}')) {
        for (;;) {
            std::string_view key;
            if (count == std::size(reads) || !cursor.Key(key) || !cursor.Take(':')) return false;
            if (key != "result" && key != "errorCode") return false;
            if (!cursor.Whole(reads[count].value)) return false;
            reads[count++].isResult = key == "result";
            if (cursor.Take(',')) continue;
            if (cursor.Take('}')) break;
            return false;
        }
    }
    cursor.SkipBlanks();
    if (cursor.at != reply.size()) return false;
    for (std::size_t i = 0; i < count; ++i) (reads[i].isResult ? result : errorCode) = reads[i].value;
    return true;
}

} // namespace server
