/*
 * Pins the exact JSON text of a call's parameters, for a fresh string and for a reused one. Each
 * case builds a parameter set from name and value pairs, serializes it both ways with the same
 * JSON system and compares the bytes.
 */
#include "coresystems/clans/ClanMemberJsonCreationConverter.h"
#include "kernel/json/JsonSystem.h"
#include "server/calls/CallParameter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// A call's data text, byte for byte, whether written anew or into the kept text of earlier calls
// (which held a longer one).
TEST(CallsRequestText, ParametersAreWrittenTheSameAnewOrIntoTheKeptText)
{
    using server::CallParameter;
    struct Case {
        std::vector<std::pair<std::string, CallParameter>> parameters;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{}, "{}"},
        {{{"session", "c6f3a86e"}, {"goal_id", "Prestige_0/District_02"}, {"version", 0.1f}, {"protocol_version", 2},
          {"os", "ANDROID"}, {"time_zone_diff", 0}},
         R"({"session":"c6f3a86e","goal_id":"Prestige_0/District_02","version":0.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":0})"},
        {{{"quote", "a\"b\\c/d"}, {"controls", "\n\r\t\b\f\x01\x1f\x7f"}},
         R"({"quote":"a\"b\\c/d","controls":"\n\r\t\b\f\u0001\u001f)" "\x7f" R"("})"},
        {{{"unicode", "h\xc3\xa9llo \xe2\x82\xac \xf0\x9f\x94\xa5"}, {"k\xc3\xa9y", ""}},
         "{\"unicode\":\"h\xc3\xa9llo \xe2\x82\xac \xf0\x9f\x94\xa5\",\"k\xc3\xa9y\":\"\"}"},
        {{{"min", std::int32_t{-2147483647 - 1}}, {"max", std::int32_t{2147483647}}, {"whole", 1.0f}, {"small", 1e-7f},
          {"big", 3.0e38f}, {"yes", true}, {"no", false}},
         R"({"min":-2147483648,"max":2147483647,"whole":1.0,"small":1e-07,"big":3e+38,"yes":true,"no":false})"},
        {{{"list", CallParameter::List{"a", "", "c\"d"}}, {"empty_list", CallParameter::List{}},
          {"map", CallParameter::Map{{"b", "2"}, {"a", "1"}}}, {"empty_map", CallParameter::Map{}}},
         R"({"list":["a","","c\"d"],"empty_list":[],"map":{"b":"2","a":"1"},"empty_map":{}})"},
    };
    kernel::JsonSystem json(std::make_shared<coresystems::ClanMemberJsonCreationConverter>());
    // At 4096 characters the string is longer than any expected text, so the first write has to
    // shorten it; later cases start from the text of the case before.
    std::string kept(4096, '#');
    for (const Case& c : cases) {
        server::CallParameters parameters;
        for (const auto& [name, value] : c.parameters) parameters.insert_or_assign(name, value);
        EXPECT_EQ(json.SerializeObject(parameters), c.text);
        json.SerializeObjectInto(parameters, kept);
        EXPECT_EQ(kept, c.text);
    }
}
