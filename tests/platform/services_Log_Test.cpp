/*
 * Checks where a log line goes: the console on stderr, ordinary sinks and capture sinks. The
 * logger's switch silences the first two, while captures still receive the line, marked as
 * suppressed. Further tests log from many threads and from sinks that log, remove themselves or
 * throw. The logger's settings and sinks are shared by the process, so tests restore the settings
 * and remove the sinks they add. Stack traces and recorded debug lines are covered at the end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/engine/DebugLines.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/StackTrace.h"

using namespace platform::engine;

namespace {

// Restores the logger switch and console setting whatever a test does.
class LogTest : public ::testing::Test {
protected:
    // Remembers the console setting found at the start, since it need not be on. The logger switch
    // has no saved value and is simply turned on again in TearDown.
    void SetUp() override { console_ = Log::IsConsoleEnabled(); }
    void TearDown() override
    {
        Log::SetEnabled(true);
        Log::SetConsoleEnabled(console_);
    }
    bool console_ = true;
};

// Reads what the console sink writes to stderr during `fn`.
template <class Fn>
std::string CaptureStderr(Fn&& fn)
{
    // Pushes out text already buffered, so it goes to the real stderr and not into the capture.
    // The flush after fn does the opposite job: it gets fn's output into the file before stderr is
    // put back.
    std::fflush(stderr);
    // mkstemp replaces the X characters in place, so the path must be a writable array and not a
    // pointer to a literal.
    char path[] = "/tmp/services_log_XXXXXX";
    const int fd = ::mkstemp(path);
    // Keeps a second descriptor for the real stderr. Swapping descriptor 2 itself catches writes
    // from any thread of the process, which the threaded test below relies on.
    const int saved = ::dup(2);
    ::dup2(fd, 2);
    fn();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::string out;
    ::lseek(fd, 0, SEEK_SET);
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    ::unlink(path);
    return out;
}

TEST_F(LogTest, ConsoleWritesOneMarkedLinePerMessageVerbatim)
{
    Log::SetConsoleEnabled(true);
    const std::string out = CaptureStderr([] {
        Log::Info("#Kernel# Kernel initialized.");
        Log::Warning("#Tasks# slow");
        Log::Error("{0} stays as is");
    });
    // Braces pass through untouched: the message is written as text and not used as a format
    // string.
    EXPECT_EQ(out, "[I] #Kernel# Kernel initialized.\n[W] #Tasks# slow\n[E] {0} stays as is\n");
}

TEST_F(LogTest, SwitchOffSilencesConsoleAndSinksButNotCapture)
{
    Log::SetConsoleEnabled(true);
    std::vector<std::string> ordinary;
    LogCapture capture(false);
    const auto sink = Log::AddSink([&](const LogEntry& e) { ordinary.push_back(e.text); }, false);
    Log::SetEnabled(false);
    const std::string console = CaptureStderr([] {
        Log::Info("hidden info");
        Log::Error("hidden error");
    });
    Log::SetEnabled(true);
    Log::Info("shown");
    Log::RemoveSink(sink);

    EXPECT_EQ(console, "");
    EXPECT_EQ(ordinary, (std::vector<std::string>{"shown"}));
    const auto entries = capture.Entries();
    // The capture has the two lines written while the switch was off as well as the later one.
    // Stopping on a wrong count protects the indexing below.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[0].suppressed);
    EXPECT_EQ(entries[1].level, LogLevel::Error);
    EXPECT_TRUE(entries[1].suppressed);
    EXPECT_EQ(entries[2].text, "shown");
    EXPECT_FALSE(entries[2].suppressed);
}

TEST_F(LogTest, CaptureOnlyLinesReachOnlyCaptureSinks)
{
    Log::SetConsoleEnabled(true);
    std::vector<std::string> ordinary;
    LogCapture capture(false);
    const auto sink = Log::AddSink([&](const LogEntry& e) { ordinary.push_back(e.text); }, false);
    // The console and the logger are both on here, so it is the capture-only call itself that
    // keeps the line from them.
    const std::string console = CaptureStderr([] { Log::WriteCaptureOnly(LogLevel::Warning, "[Debug] facade line"); });
    Log::RemoveSink(sink);

    EXPECT_EQ(console, "");
    EXPECT_TRUE(ordinary.empty());
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Warning);
    EXPECT_EQ(entries[0].text, "[Debug] facade line");
    EXPECT_TRUE(entries[0].captureOnly);
}

TEST_F(LogTest, ExceptionsAreErrorsWithTheirText)
{
    LogCapture capture;
    Log::Exception(std::runtime_error("boom"));
    // Holds an int, which has no what() text. It must still produce an error entry, so the test
    // counts it without checking its wording.
    Log::Exception(std::make_exception_ptr(42));
    EXPECT_EQ(capture.Texts(LogLevel::Error).at(0), "boom");
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

TEST_F(LogTest, LinesFromSeveralThreadsNeverInterleave)
{
    Log::SetConsoleEnabled(true);
    constexpr int kThreads = 8, kLines = 300;
    LogCapture capture(false);
    const std::string console = CaptureStderr([] {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([t] {
                // Each thread repeats a letter of its own, so a piece of another thread's line
                // shows up as a foreign letter.
                const std::string body(200, static_cast<char>('a' + t));
                for (int i = 0; i < kLines; ++i) Log::Info(body);
            });
        }
        for (auto& th : threads) th.join();
    });

    std::size_t lines = 0, start = 0;
    while (start < console.size()) {
        const auto end = console.find('\n', start);
        ASSERT_NE(end, std::string::npos);
        const std::string line = console.substr(start, end - start);
        // Four characters of "[I] " and 200 letters. A line that was split or joined would have
        // another length.
        ASSERT_EQ(line.size(), 204u);
        EXPECT_EQ(line.substr(0, 4), "[I] ");
        // Position 4 has the first letter of the body. The search finds the first character from
        // there on that differs, and npos means the whole line came from one thread.
        EXPECT_EQ(line.find_first_not_of(line[4], 4), std::string::npos) << line;
        ++lines;
        start = end + 1;
    }
    EXPECT_EQ(lines, static_cast<std::size_t>(kThreads * kLines));
    EXPECT_EQ(capture.Count(), static_cast<std::size_t>(kThreads * kLines));
}

TEST_F(LogTest, ASinkThatLogsOrEditsSinksDoesNotDeadlock)
{
    LogCapture capture;
    std::vector<Log::SinkId> extra;
    std::atomic<int> calls{0};
    // Declared before the sink is added because the lambda captures it by reference. AddSink has
    // returned and set it by the time "ping" is logged.
    Log::SinkId echo = 0;
    echo = Log::AddSink(
        [&](const LogEntry& e) {
            ++calls;
            if (e.text == "ping") {
                Log::Warning("pong");
                extra.push_back(Log::AddSink([](const LogEntry&) {}, false));
                Log::RemoveSink(echo);
            }
        },
        false);
    std::thread other([] { Log::Info("ping"); });
    // The sink changes extra and echo on the other thread, so the join has to come before this
    // thread goes on to use extra.
    other.join();
    Log::Info("after");
    for (auto id : extra) Log::RemoveSink(id);

    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"ping", "pong", "after"}));
    EXPECT_EQ(calls.load(), 1); // removed itself while handling "ping"; "pong" came after
}

TEST_F(LogTest, SinksThatKeepLoggingCannotLoopForever)
{
    LogCapture capture;
    // Answers each line it receives with a longer one, so this would go on without end unless the
    // logger cut it off. The cut is itself logged as an error, which the capture must contain.
    const auto chatty = Log::AddSink([](const LogEntry& e) { Log::Info(e.text + "!"); }, true);
    Log::Info("echo");
    Log::RemoveSink(chatty);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "lines dropped"));
    EXPECT_LT(capture.Count(), 1100u);
}

TEST_F(LogTest, AThrowingSinkDoesNotStopTheOthers)
{
    LogCapture capture;
    const auto bad = Log::AddSink([](const LogEntry&) { throw std::runtime_error("sink"); }, true);
    // The sink's exception must not reach the caller of Info, and the capture must still get the
    // line.
    EXPECT_NO_THROW(Log::Info("line"));
    Log::RemoveSink(bad);
    EXPECT_TRUE(capture.Contains("line"));
}

// Without noinline the compiler could merge this function into its caller, and the frame that the
// test expects first would disappear.
__attribute__((noinline)) std::string TraceFromHere() { return StackTrace::Current(); }

TEST(StackTraceTest, OneDemangledFramePerLine)
{
    const std::string trace = TraceFromHere();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), '\n');
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(trace.rfind("  at ", 0), 0u);
    // Nested C++ names begin with _ZN in their mangled form, so finding it would mean a frame was
    // left undecoded.
    EXPECT_EQ(trace.find("_ZN"), std::string::npos) << trace;
    // The innermost frame is the caller of Current, named even though the test program exports
    // no symbols.
    EXPECT_EQ(trace.rfind("  at (anonymous namespace)::TraceFromHere()", 0), 0u) << trace;
    EXPECT_NE(trace.find("testing::Test::Run()"), std::string::npos) << trace;
}

TEST(DebugLinesTest, DrawLineIsRecorded)
{
    // The recorded lines are shared, so the test clears them first to get an exact count and again
    // at the end to leave none behind.
    DebugLines::Clear();
    DebugLines::DrawLine({0, 0, 0}, {1, 2, 3}, {1, 0, 0, 1}, 0.5f);
    DebugLines::DrawRay({1, 1, 1}, {0, 1, 0});
    const auto lines = DebugLines::Recorded();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].end, glm::vec3(1, 2, 3));
    EXPECT_EQ(lines[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(lines[0].duration, 0.5f);
    // The second argument of DrawRay is a direction, not an end point: (1, 1, 1) plus (0, 1, 0)
    // gives (1, 2, 1).
    EXPECT_EQ(lines[1].end, glm::vec3(1, 2, 1));
    DebugLines::Clear();
}

} // namespace
