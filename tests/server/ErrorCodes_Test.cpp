/*
 * Pins the size of the error code table, the lookup from code to name and the list of codes that
 * do not count as errors.
 */
#include "server/calls/ErrorCodes.h"

#include <gtest/gtest.h>

#include <set>

using server::ErrorCodes;
using server::ErrorCodesInverse;

TEST(ErrorCodes, TableShape)
{
    auto all = server::AllErrorCodes();
    EXPECT_EQ(all.size(), 284u);
    std::set<int> distinct;
    for (const auto& e : all) distinct.insert(e.code);
    // One less than the entries, because two names share a code, as the last check here shows.
    EXPECT_EQ(distinct.size(), 283u);
    EXPECT_EQ(ErrorCodesInverse::Entries().size(), 281u);
    EXPECT_STREQ(all.front().name, "None");
    EXPECT_EQ(ErrorCodes::QuinmarchRecruiterAlreadyInProgress, ErrorCodes::QuinmarchRecruiterNotInProgress);
}

TEST(ErrorCodes, GetStringFromCode)
{
    // A code without a name yields the caller's default, and the shared code 41015 yields just one
    // of its two names.
    const std::pair<int, const char*> cases[] = {
        {7, "Unknown"}, {-1, "Unknown"}, {8, "Unknown"},
        {41015, "QuinmarchRecruiterNotInProgress"}, {99, "None"}, {4, "ConnectionError"}, {1902, "SocialNetworkLinkDoesNotExist"}};
    for (auto [code, name] : cases) EXPECT_EQ(ErrorCodesInverse::GetStringFromCode(code, "Unknown"), name) << code;
}

TEST(ErrorCodes, NoErrorList)
{
    for (int code : {99, 200, 300, 355, 500, 600, 1600, 1700, 20000, 20100, 20200, 20300, 20400, 30100})
        EXPECT_TRUE(server::IsNoErrorCode(code)) << code;
    for (int code : {1, 0, 4, 201, 1900, 101}) EXPECT_FALSE(server::IsNoErrorCode(code)) << code;
}
