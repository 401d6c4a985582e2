// The samples program, run as a person would: its exit codes and the status lines it prints.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

// The exit code stays -1 when the program could not be started or did not exit normally, which
// matches none of the codes the tests expect.
struct SamplesRun {
    int exitCode = -1;
    std::string out;
};

// Standard output only, or both streams with `both`.
SamplesRun Samples(const std::string& args, bool both = false)
{
    SamplesRun r;
    // The command goes through a shell, so a script with spaces or semicolons must carry its own
    // quotes in args, as the tests below do.
    const std::string cmd = std::string(FIRE_SAMPLES_BINARY) + " " + args + (both ? " 2>&1" : " 2>/dev/null");
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) r.out += buf;
    // pclose returns a wait status, not the exit code itself; the code has to be taken out of it,
    // and only after a normal exit.
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(FireSamples, TheWalkDemoSpawnsAWalkerFromAKey)
{
    // A single press of A must leave one unit, and that unit walking, in a status line printed
    // during the run.
    const SamplesRun r = Samples("walk --do \"key A; frames 60\"");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("units 1 | walking 1"), std::string::npos) << r.out;
}

TEST(FireSamples, TheTemplateGameBootsAgainstTheBuiltInServerAndEntersALevel)
{
    const SamplesRun r = Samples("template");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // Cuts the output at the last status line, so the level must be the scene at the end; having
    // passed through it earlier is not enough.
    const std::string last = r.out.substr(r.out.rfind("template frame"));
    EXPECT_NE(last.find("scene TemplateLevel"), std::string::npos) << r.out;
}

TEST(FireSamples, BadSamplesOptionsAndScriptsHaveTheirExitCodes)
{
    struct Case {
        const char* args;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {"nosuch", 2, "unknown sample \"nosuch\""},
        {"walk --seed x", 2, "--seed takes a whole number"},
        {"walk --bogus", 2, "unknown option --bogus"},
        {"walk --do \"tap Nope\"", 1, "fire-samples: line 1: UiDriver: \"Nope\" matches 0 active objects"},
        {"walk --do \"frames 2; frobnicate\"", 1, "fire-samples: line 2: unknown command \"frobnicate\""},
        {"walk --do \"prizes gacha/Prizes.json\"", 1, "prizes is for the gacha sample only"},
        {"walk --do \"call Demo Nothing\"", 1, "no registered method \"Nothing\" on \"Demo\""},
        {"gacha --do \"prizes gacha/NoSuch.json\"", 1, "fire-samples: line 1: cannot read the prize file"},
        {"gacha --do \"prizes scenes/Gacha.json\"", 1, "is not an array of prizes"},
    };
    for (const Case& c : cases) {
        // Both streams are captured, so the message is found whichever of them carries it.
        const SamplesRun r = Samples(c.args, true);
        EXPECT_EQ(r.exitCode, c.code) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
    }
}

TEST(FireSamples, TheTrafficDemoFollowsOnePathAndLogsTheUnreachableTarget)
{
    const SamplesRun r = Samples("traffic", true);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("Injected tests."), std::string::npos);
    // The first and the last occurrence being at the same position means that the text appears
    // exactly once.
    EXPECT_EQ(r.out.find("Injected tests."), r.out.rfind("Injected tests.")) << "once";
    EXPECT_NE(r.out.find("Failed to calculate path to (66.00, 0.00, 0.00)"), std::string::npos) << r.out;
    // The speed is already 4.00 while the position is still the starting one, which pins where the
    // movement begins.
    EXPECT_NE(r.out.find("CarA at (-3.00, 0.00, -3.00) moving Speed 4.00"), std::string::npos) << "from where it stood";
    // The last line: CarA at the path's end, still; CarC never moved.
    const std::string last = r.out.substr(r.out.rfind("traffic frame"));
    EXPECT_NE(last.find("still Speed 0.00 | CarC at (0.00, 0.00, 0.00) still Speed -"), std::string::npos) << last;
}

TEST(FireSamples, TheStateMachineDemoHandsControlDownAndBack)
{
    const SamplesRun r = Samples("fsm --do \"mouse right; mouse right; frames 70\"");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // The three searches are independent: each text must appear somewhere in the output, but their
    // order is not checked.
    EXPECT_NE(r.out.find("active FsmChild:Tilt"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("active FsmRoot:Spin"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("example Started"), std::string::npos) << r.out;
}

} // namespace
