// Micro-tasks: plain ones run inside Run, thread ones elsewhere, routine ones on a host component.
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kernel/tasking/MicroTaskFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Await.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Routine.h"

namespace kernel {
namespace {

using platform::engine::Log;
using platform::engine::LogCapture;
using platform::engine::LogEntry;
using platform::engine::LogLevel;

// Unpacks the exception by rethrowing it, which is how its message can be reached. The pointer
// must hold an exception; one that is not a std::exception gives "?".
std::string MessageOf(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "?";
    }
}

TEST(MicroTask, ThenActionsRunAfterTheWorkInOrderInsideRun)
{
    std::vector<std::string> events;
    auto task = MicroTaskFactory::CreateMicroTask([&] { events.push_back("work"); });
    task->Then([&] { events.push_back("first"); }).Then([&] { events.push_back("second"); });
    EXPECT_TRUE(events.empty());
    task->Run();
    EXPECT_EQ(events, (std::vector<std::string>{"work", "first", "second"}));
}

TEST(MicroTask, FailingWorkReachesTheCallbackOnceThenTheTaskIsDisposed)
{
    std::vector<std::string> errors;
    bool thenRan = false;
    auto task = MicroTaskFactory::CreateMicroTask([] { throw std::runtime_error("no water"); },
                                                  [&](std::exception_ptr e) { errors.push_back(MessageOf(e)); });
    task->Then([&] { thenRan = true; });
    task->Run();
    EXPECT_EQ(errors, (std::vector<std::string>{"no water"}));
    EXPECT_FALSE(thenRan);
    // Both functions are empty once the task is disposed, which also frees what they captured.
    EXPECT_FALSE(task->taskToRun);
    EXPECT_FALSE(task->taskOnError);
}

TEST(MicroTask, WithoutACallbackRunFailsWithTaskFailedAndSkipsDispose)
{
    auto task = MicroTaskFactory::CreateMicroTask([] { throw std::logic_error("broken hose"); });
    try {
        task->Run();
        FAIL() << "Run returned normally";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "task failed");
    }
    // The failure left Run before disposal, so both functions are still set; taskOnError is set
    // although none was passed in, and the thrown text is "task failed", not the work's own
    // "broken hose".
    EXPECT_TRUE(task->taskToRun);
    EXPECT_TRUE(task->taskOnError);
}

TEST(MicroTask, ASecondRunDoesNothing)
{
    int runs = 0;
    auto task = MicroTaskFactory::CreateMicroTask([&] { ++runs; });
    task->Run();
    // The first Run ends by disposing the task, so there is no work left for the second.
    task->Run();
    EXPECT_EQ(runs, 1);
}

// Waits for a logged error line without any time limit: the thread either logs or the test hangs.
class ErrorLineWaiter {
public:
    ErrorLineWaiter()
    {
        // The sink is called on whichever thread logs, hence the lock around the list. It is added
        // in the body, when all members are already built.
        _sink = Log::AddSink(
            [this](const LogEntry& entry) {
                if (entry.level != LogLevel::Error) return;
                std::lock_guard lock(_mutex);
                _lines.push_back(entry.text);
                _changed.notify_all();
            },
            true);
    }
    ~ErrorLineWaiter() { Log::RemoveSink(_sink); }
    std::string WaitForFirst()
    {
        std::unique_lock lock(_mutex);
        // The predicate also covers a line logged before the wait began, so an early notification
        // does no harm.
        _changed.wait(lock, [this] { return !_lines.empty(); });
        return _lines.front();
    }

private:
    Log::SinkId _sink = 0;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _lines;
};

TEST(AsyncMicroTask, RunReturnsAtOnceAndTheWorkRunsOnAnotherThread)
{
    std::promise<void> release;
    // A shared_future can be copied into the lambda; capturing a plain future or promise would
    // make the lambda move-only.
    std::shared_future<void> released = release.get_future().share();
    // Shared with the thread, which may still be leaving set_value when the test ends.
    auto workThread = std::make_shared<std::promise<std::thread::id>>();
    auto finished = std::make_shared<std::promise<std::vector<std::string>>>();
    auto events = std::make_shared<std::vector<std::string>>();

    // Captured by value, since the thread may still use them after the test's locals are gone. If
    // Run did the work itself, it would block on released, because release is only set after Run
    // returns, and the test would hang rather than pass.
    auto task = MicroTaskFactory::CreateAsyncMicroTask([released, workThread, events] {
        workThread->set_value(std::this_thread::get_id());
        released.wait();  // held until the caller has seen Run return
        events->push_back("work");
    });
    task->Then([events, finished] {
        events->push_back("then");
        finished->set_value(*events);
    });
    task->Run();
    task.reset();  // the thread keeps its own share of the task
    const std::thread::id worker = workThread->get_future().get();
    // Must come before waiting on finished: the work is blocked until this, and the reverse order
    // would deadlock.
    release.set_value();
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(finished->get_future().get(), (std::vector<std::string>{"work", "then"}));
}

TEST(AsyncMicroTask, AnErrorEscapingTheThreadIsLoggedAndTheProcessGoesOn)
{
    LogCapture quiet;
    // The waiter must exist before Run, or the thread could log its line unseen.
    ErrorLineWaiter errors;
    auto task = MicroTaskFactory::CreateAsyncMicroTask([] { throw std::runtime_error("pump jammed"); });
    task->Run();
    EXPECT_NE(errors.WaitForFirst().find("task failed"), std::string::npos);
}

TEST(AsyncMicroTask, AFailureWithACallbackIsHandledOnTheWorkerThread)
{
    auto reported = std::make_shared<std::promise<std::pair<std::string, std::thread::id>>>();
    auto task = MicroTaskFactory::CreateAsyncMicroTask([] { throw std::runtime_error("valve stuck"); },
                                                       [reported](std::exception_ptr e) {
                                                           // A promise takes one value, so a second call would
                                                           // throw; the thread id shows that the callback runs
                                                           // on the worker and not on the caller.
                                                           reported->set_value({MessageOf(e), std::this_thread::get_id()});
                                                       });
    task->Run();
    const auto [message, thread] = reported->get_future().get();
    EXPECT_EQ(message, "valve stuck");
    EXPECT_NE(thread, std::this_thread::get_id());
}

// A component with no behaviour of its own, there only to carry routines.
class Host : public platform::engine::Component {};

class CoroutineMicroTaskTest : public ::testing::Test {
protected:
    CoroutineMicroTaskTest()
    {
        platform::engine::ApplicationOptions o;
        o.consoleLog = false;
        o.sequentialJobs = true;
        o.seed = 1;
        o.dataFolder = (std::filesystem::path(::testing::TempDir()) / "tasking_prefs").string();
        app = std::make_unique<platform::engine::Application>(o);
        host = platform::engine::GameObject::Create("Station")->AddComponent<Host>();
    }
    // Members go in reverse order, so without this the events list would die before the
    // application, whose routines hold a pointer to it.
    ~CoroutineMicroTaskTest() override { app.reset(); }

    LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    Host* host = nullptr;
    std::vector<std::string> events;
};

// Parameters are taken by value because a coroutine keeps copies of those in its frame, while
// references could dangle after the first await; the events list is only pointed to and has to
// outlive the routine. Reporting a failure does not end it: it goes on to the second wait and
// still adds its last line.
platform::engine::Routine TwoFrames(std::vector<std::string>* events, MicroErrorAction onError, bool reportFailure)
{
    co_await platform::engine::NextFrame{};
    if (reportFailure) onError(std::make_exception_ptr(std::runtime_error("hydrant dry")));
    co_await platform::engine::NextFrame{};
    events->push_back("routine ends");
}

TEST_F(CoroutineMicroTaskTest, AfterANormalEndTheThenActionsRunThenTheTaskIsDisposed)
{
    auto task = MicroTaskFactory::CreateCoroutineMicroTask(
        *host, [this](MicroErrorAction onError) { return TwoFrames(&events, std::move(onError), false); },
        [this](std::exception_ptr) { events.push_back("error"); });
    task->Then([this] { events.push_back("then 1"); }).Then([this] { events.push_back("then 2"); });
    task->Run();
    EXPECT_TRUE(events.empty());
    // The routine waits twice, so three frames are enough for it to end and for the actions to
    // follow.
    app->RunFrames(3, 1.0f / 60);
    EXPECT_EQ(events, (std::vector<std::string>{"routine ends", "then 1", "then 2"}));
    EXPECT_FALSE(task->taskToRun);
    EXPECT_FALSE(task->monob);
}

TEST_F(CoroutineMicroTaskTest, AReportedFailureCallsTheCallbackOnceAndSkipsTheThenActions)
{
    int errors = 0;
    auto task = MicroTaskFactory::CreateCoroutineMicroTask(
        *host, [this](MicroErrorAction onError) { return TwoFrames(&events, std::move(onError), true); },
        [&](std::exception_ptr e) {
            ++errors;
            events.push_back("error: " + MessageOf(e));
        });
    task->Then([this] { events.push_back("then"); });
    task->Run();
    app->RunFrames(3, 1.0f / 60);
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(task->fail);
    // The routine's own last line still comes, one wait after the error, but "then" is missing.
    EXPECT_EQ(events, (std::vector<std::string>{"error: hydrant dry", "routine ends"}));
}

TEST_F(CoroutineMicroTaskTest, ARoutineThatThrowsFailsLikeOneThatReports)
{
    int errors = 0;
    auto task = MicroTaskFactory::CreateCoroutineMicroTask(
        *host,
        [](MicroErrorAction) -> platform::engine::Routine {
            // The throw comes after an await, so it happens while the application steps frames and
            // not inside Run; it has to reach the callback from there.
            co_await platform::engine::NextFrame{};
            throw std::runtime_error("ladder broke");
        },
        [&](std::exception_ptr e) {
            ++errors;
            EXPECT_EQ(MessageOf(e), "ladder broke");
        });
    task->Then([this] { events.push_back("then"); });
    task->Run();
    app->RunFrames(2, 1.0f / 60);
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(CoroutineMicroTaskTest, AHostThatCannotRunRoutinesReportsTheFailure)
{
    // An inactive object cannot run routines, so the failure has to come from Run itself, as no
    // frame is stepped before the check.
    host->gameObject()->SetActive(false);
    std::vector<std::string> errors;
    auto task = MicroTaskFactory::CreateCoroutineMicroTask(
        *host, [this](MicroErrorAction onError) { return TwoFrames(&events, std::move(onError), false); },
        [&](std::exception_ptr e) { errors.push_back(MessageOf(e)); });
    task->Run();
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
} // namespace kernel
