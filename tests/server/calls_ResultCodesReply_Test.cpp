/*
 * Compares a narrow reader of result codes with the general JSON service. For each reply the test
 * checks whether the reader takes it; a taken one must yield the same two codes that the service
 * puts on a call, and a refused one must leave the caller's variables alone so that the service
 * can still read the reply.
 */
#include "coresystems/clans/ClanMemberJsonCreationConverter.h"
#include "kernel/json/JsonSystem.h"
#include "server/calls/CallBase.h"
#include "server/calls/ResultCodesReply.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace {

// The codes the JSON service reads from a reply onto a call, or none when it refuses the text.
std::optional<std::pair<std::int32_t, std::int32_t>> ServiceCodes(kernel::JsonSystem& json, const std::string& reply)
{
    server::CallBase call;
    // These start values match the ones given to the reader below. A reply that names no code,
    // such as {}, leaves 7 and 8 on both sides, so the two still compare equal.
    call.result = 7;
    call.errorCode = 8;
    try {
        json.PopulateObject(reply, call);
    } catch (const std::exception&) {
        // An empty optional never equals a pair of codes, so a reply taken by the reader but
        // refused by the service fails the comparison.
        return std::nullopt;
    }
    return std::make_pair(call.result, call.errorCode);
}

} // namespace

// A reply the reader takes gives the codes the service gives; any other is left to the service untouched.
TEST(CallsResultCodesReply, TakesOnlyRepliesOfTheCodesAndReadsThemAsTheServiceDoes)
{
    struct Case {
        std::string reply;
        bool taken;
    };
    // Refused does not mean malformed: an extra member, an escaped name or a null is valid JSON
    // that goes to the service. The number cases sit on the 32-bit edges: 2147483647 is taken and
    // 2147483648 is not. A repeated name is taken, and the service decides which of its values
    // counts.
    const Case cases[] = {
        {R"({"result":1,"errorCode":99})", true},
        {R"({"errorCode":-1,"result":0})", true},
        {" \r\n\t{ \"result\" : 2 ,\n \"errorCode\" :\t101 } \n", true},
        {R"({"result":1})", true},
        {R"({})", true},
        {R"({"result":1,"result":2,"errorCode":0})", true},
        {R"({"result":2147483647,"errorCode":-2147483648})", true},
        {R"({"result":2147483648,"errorCode":0})", false},
        {R"({"result":1,"errorCode":-2147483649})", false},
        {R"({"result":1.0,"errorCode":99})", false},
        {R"({"result":1e2,"errorCode":99})", false},
        {R"({"result":01,"errorCode":99})", false},
        {R"({"result":-0,"errorCode":99})", false},
        {R"({"result":"1","errorCode":99})", false},
        {R"({"result":true,"errorCode":99})", false},
        {R"({"result":null,"errorCode":99})", false},
        {R"({"result":1,"errorCode":99,"body":"x"})", false},
        {R"({"res\u0075lt":1})", false},
        {R"({"result":1,"errorCode":99}x)", false},
        {R"({"result":1,"errorCode":99)", false},
        {R"({"result":1,})", false},
        {R"({"result":1 "errorCode":99})", false},
        {R"([1,99])", false},
        {"", false},
        {R"({"result":-,"errorCode":99})", false},
    };
    kernel::JsonSystem json(std::make_shared<coresystems::ClanMemberJsonCreationConverter>());
    for (const Case& c : cases) {
        std::int32_t result = 7, errorCode = 8;
        const bool taken = server::ReadResultCodesReply(c.reply, result, errorCode);
        EXPECT_EQ(taken, c.taken) << c.reply;
        // The refused branch catches partial writes. With result 1 and errorCode -2147483649 the
        // first number is readable and the second is not, yet the pair must still be 7 and 8
        // rather than 1 and 8.
        if (taken)
            EXPECT_EQ(std::optional(std::make_pair(result, errorCode)), ServiceCodes(json, c.reply)) << c.reply;
        else
            EXPECT_EQ(std::make_pair(result, errorCode), std::make_pair(7, 8)) << c.reply;
    }
}
