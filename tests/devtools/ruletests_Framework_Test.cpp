/*
 * Runs the rule-test runner over small test classes defined here and compares its whole report,
 * character for character. Fake gives one method for each outcome (pass, no assertion, failed
 * assertion, exception) and counts its setups. Its failing method stores its own source line while
 * it runs, so the expected report can be built only after Run has returned.
 */
#include "devtools/ruletests/TestCase.h"
#include "devtools/ruletests/TestRunner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using devtools::ruletests::TestCase;
using devtools::ruletests::TestRunner;

int g_failLine = 0;

class Fake : public TestCase {
public:
    int counter = 0;
    int setups = 0;

    Fake()
        : TestCase("fake.Fake")
    {
        AddTest("testPasses", [this] { testPasses(); });
        AddTest("testNoAssert", [this] { testNoAssert(); });
        AddTest("testFails", [this] { testFails(); });
        AddTest("testThrows", [this] { testThrows(); });
    }
    void setup() override
    {
        counter = 0;
        ++setups;
    }

    void testPasses()
    {
        ++counter;
        RT_ASSERT_EQUALS(1, counter); // a fresh setup before every method
        RT_ASSERT_EQUALS(96.0, 96);
        RT_ASSERT_TRUE(true);
        RT_ASSERT_FALSE(false);
    }
    void testNoAssert() { ++counter; }
    void testFails()
    {
        ++counter;
        // Names the assertion directly below, so the two lines must stay adjacent; a line put
        // between them would make the expected report wrong.
        g_failLine = __LINE__ + 1;
        RT_ASSERT_EQUALS(1, 2);
        RT_ASSERT_TRUE(false); // never reached: the failure ended the method
    }
    void testThrows()
    {
        ++counter;
        throw std::runtime_error("boom");
    }
};

TEST(RuleTestsFramework, ReportsEachOutcomeWithTheExactText)
{
    auto fake = std::make_shared<Fake>();
    TestRunner runner;
    runner.Add(fake);
    std::ostringstream out;
    EXPECT_FALSE(runner.Run(out));
    EXPECT_EQ(4, fake->setups);
    // The marks follow the order of registration. A method without an assertion is marked W, yet
    // it counts as failed, hence 3 failed of 4.
    const std::string expected = "Class: fake.Fake .WFE\n"
                                 "* fake.Fake::testNoAssert()\n"
                                 "ERR: (warning) no assert\n\n"
                                 "* fake.Fake::testFails()\n"
                                 "ERR: ruletests_Framework_Test.cpp:" +
        std::to_string(g_failLine) +
        "(fake.Fake.testFails) - expected '1' but was '2'\n\n"
        "* fake.Fake::testThrows()\n"
        "ERR: exception thrown : boom\n\n"
        "\nFAILED 4 tests, 3 failed, 1 success\n";
    EXPECT_EQ(expected, out.str());
}

TEST(RuleTestsFramework, AllPassingEndsWithTheOkLine)
{
    class Good : public TestCase {
    public:
        Good()
            : TestCase("good.Good")
        {
            // 0.5 is exact in both float and double, so the mixed comparison holds.
            AddTest("testOne", [this] { RT_ASSERT_EQUALS(0.5, 0.5f); });
            AddTest("testTwo", [this] { RT_ASSERT_FALSE(1 == 2); });
        }
    };
    TestRunner runner;
    runner.Add(std::make_shared<Good>());
    std::ostringstream out;
    EXPECT_TRUE(runner.Run(out));
    EXPECT_EQ("Class: good.Good ..\n\nOK 2 tests, 0 failed, 2 success\n", out.str());
}

TEST(RuleTestsFramework, ValuesAreWrittenInTheirShortestForm)
{
    EXPECT_EQ("96", devtools::ruletests::AssertText(96.0));
    // Added as doubles, the sum lies just above 0.6, and the text has to keep that difference.
    EXPECT_EQ("0.6000000000000001", devtools::ruletests::AssertText(0.1 + 0.2 + 0.3));
    EXPECT_EQ("-7", devtools::ruletests::AssertText(-7));
}

} // namespace
