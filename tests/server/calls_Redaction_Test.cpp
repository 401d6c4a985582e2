#include "server/calls/SessionRedaction.h"

#include <gtest/gtest.h>

TEST(CallsRedaction, EverySessionValueBecomesEmptyWhateverTheShapeOfTheText)
{
    struct Case {
        const char* text;
        const char* redacted;
    };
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
