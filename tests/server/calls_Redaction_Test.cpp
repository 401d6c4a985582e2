/*
 * Checks the text functions that take session values out of what gets logged or reported. Most
 * tests walk a table of inputs and expected texts and print the input when a case fails. One
 * function blanks the session members of a text; another also replaces session values it learns
 * from the current session and from a reply, wherever they stand. The last test holds the variant
 * that writes into a reused string to the result of the one that returns a new string, so the two
 * must change together.
 */
#include "server/calls/SessionRedaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CallsRedaction, EverySessionValueBecomesEmptyWhateverTheShapeOfTheText)
{
    struct Case {
        const char* text;
        const char* redacted;
    };
    // The value is blanked but the text round it stays byte for byte, including spaces beside the
    // colon. A bare number becomes an empty string, an escaped quote does not end the value, and a
    // value cut off before its closing quote still gets one. In a text whose quotes are themselves
    // escaped, the blank keeps the escaped form. Names that merely begin with the word, and the
    // word used as a value, are left alone.
    const Case cases[] = {
        {R"({"session":"abc","x":1})", R"({"session":"","x":1})"},
        {R"({"a":{"session" : "abc"},"session":"def"})", R"({"a":{"session" : ""},"session":""})"},
        {R"({"session":"a\"bc","x":1})", R"({"session":"","x":1})"},
        {R"({"session":12345})", R"({"session":""})"},
        {R"({"session":"cut off)", R"({"session":"")"},
        {R"(msg {\"session\":\"abc\",\"y\":2})", R"(msg {\"session\":\"\",\"y\":2})"},
        {R"({"sessionId":"keep","note":"session"})", R"({"sessionId":"keep","note":"session"})"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(server::RemoveSessionValues(c.text), c.redacted) << c.text;
}

TEST(CallsRedaction, SessionValuesAreReplacedWhereverTheyAppearAndMessagesAreBounded)
{
    const std::string current = "aaaabbbbccccdddd";
    const std::string reply = R"({"result":1,"session":"0123456789abcdef)";
    struct Case {
        std::string text;
        std::string redacted;
    };
    // The first text holds only the reply's session, so it is replaced although the current one
    // does not match; the reply ends before its closing quote and its 16 characters still count.
    // In the third, the member is blanked while the same value under another name becomes the
    // marker.
    const std::vector<Case> cases = {
        {"syntax error; last read: '\"0123456789abcdef'", "syntax error; last read: '\"<session>'"},
        {"token aaaabbbbccccdddd expired", "token <session> expired"},
        {R"({"session":"aaaabbbbccccdddd","x":"aaaabbbbccccdddd"})", R"({"session":"","x":"<session>"})"},
        {"nothing secret", "nothing secret"},
    };
    for (const Case& c : cases) EXPECT_EQ(server::RedactSessions(c.text, current, reply), c.redacted) << c.text;
    // With no session named in the text or the reply, the current one is still replaced.
    EXPECT_EQ(server::RedactSessions("token aaaabbbbccccdddd expired", current, R"({"result":1})"), "token <session> expired");
    // An empty current session must mean nothing to look for, not a match at each position.
    EXPECT_EQ(server::RedactSessions("token aaaabbbbccccdddd expired", "", R"({"result":1})"), "token aaaabbbbccccdddd expired");
    // A cut-off reply's few first characters are no session and stay as they are.
    EXPECT_EQ(server::RedactSessions("the 01 case", "", R"({"session":"01)"), "the 01 case");
    // The expected list puts the value from the escaped member first although it stands later in
    // the text, so a change in the collecting order fails here.
    EXPECT_EQ(server::SessionValuesIn(R"({"session":"abc","x":{\"session\":\"def\"}})"),
              (std::vector<std::string>{"def", "abc"}));
    // The bound counts the kept characters and not the mark: 10 of 1000 are kept and 9 more are
    // added, 19 in all.
    EXPECT_EQ(server::BoundedMessage(std::string(1000, 'x'), 10), "xxxxxxxxxx... (cut)");
    EXPECT_EQ(server::BoundedMessage("short", 10), "short");
}

// Written into a kept text, the redaction is the same text whatever the text held before; with no
// session named anywhere the kept room serves it.
TEST(CallsRedaction, IntoAKeptTextIsTheSameRedactionInTheSameRoom)
{
    const std::string current = "aaaabbbbccccdddd";
    struct Case {
        std::string text;
        std::string reply;
    };
    const std::vector<Case> cases = {
        {R"({"result":1,"errorCode":99})", R"({"result":1,"errorCode":99})"},
        {"token aaaabbbbccccdddd expired", R"({"result":1})"},
        {R"({"session":"aaaabbbbccccdddd","x":"aaaabbbbccccdddd"})", ""},
        {"syntax error; last read: '\"0123456789abcdef'", R"({"result":1,"session":"0123456789abcdef)"},
        {"", ""},
    };
    // The string is not reset between cases, so each one writes over the result of the case before
    // it, and a leftover character would show up in the comparison.
    std::string kept(200, '#');
    for (const Case& c : cases) {
        server::RedactSessionsInto(c.text, current, c.reply, kept);
        EXPECT_EQ(kept, server::RedactSessions(c.text, current, c.reply)) << c.text;
    }
    kept.assign(200, '#');
    // The result is far shorter than the 200 characters already held, so an unchanged address
    // shows that no new buffer was allocated.
    const char* room = kept.data();
    server::RedactSessionsInto(R"({"result":1,"errorCode":99} aaaabbbbccccdddd)", current, R"({"result":1})", kept);
    EXPECT_EQ(kept, R"({"result":1,"errorCode":99} <session>)");
    EXPECT_EQ(kept.data(), room);
}
