/*
 * Swaps a text code for sprite markup, in one left-to-right pass that never rescans the markup it
 * has inserted.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <string>

namespace ui {

// A code in the texts (":fire:") and the inline sprite it becomes.
struct EmojiCodePair {
    std::string code;
    std::string _emojiName;

    std::string Emoji() const { return "<sprite name=\"" + _emojiName + "\">"; }
    std::string ReplaceWithEmoji(const std::string& text) const
    {
        // An empty code is found at every position without moving forward, so the loop below would
        // never end.
        if (code.empty()) return text;
        const std::string emoji = Emoji();
        std::string out;
        out.reserve(text.size());
        std::size_t from = 0;
        for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, from)) {
            out.append(text, from, at - from);
            out.append(emoji);
            // With code ":fire:" in "a:fire:b", the match is at 1 and the search resumes at 7,
            // leaving "b" for the final append.
            from = at + code.size();
        }
        out.append(text, from, std::string::npos);
        return out;
    }

    static void JsonFields(platform::json::FieldList<EmojiCodePair>& f)
    {
        f.Field("code", &EmojiCodePair::code);
        f.Field("_emojiName", &EmojiCodePair::_emojiName);
    }
};

} // namespace ui
