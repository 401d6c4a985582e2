#include <gtest/gtest.h>

#include <cstdio>
#include <string>

TEST(Firecity, RunsAndExitsCleanly)
{
    FILE* p = popen(FIRECITY_BINARY " 2>&1", "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    EXPECT_EQ(pclose(p), 0);
    EXPECT_NE(out.find("#App# "), std::string::npos);
}
