/*
 * Follows a save from the held model to the encrypted local file and then to the server, watching
 * the listener's events, the stored upload time and the number of uploads that arrive. The fixture
 * wires up a server and a device; UploadAt creates a known last upload, and SaveAt or a direct
 * call then makes the save under test. The local outcome is reported inside the save call, while
 * the upload's outcome needs further frames. Many tests therefore place the clock just inside or
 * beyond the upload gap to decide whether a second event is due.
 */
#include "save_Support.h"

#include "kernel/save/AESDataEncoder.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Preferences.h"

#include <atomic>

using namespace savetest;
using platform::engine::FileUtil;

namespace {

// Far above the upload gap when measured from the default preference of 0, so a first save at T
// uploads: 2000000 - 0 is more than 120.
constexpr std::int64_t T = 2'000'000;

// A device whose uploads the server counts.
class SaveOutcomes : public ::testing::Test {
protected:
    SaveOutcomes() : dev(srv, "index48213")
    {
        // Counts requests by route as they arrive, whether or not the server goes on to accept
        // them.
        srv.server->SetRequestObserver([this](const localserver::ObservedRequest& r) {
            if (r.route == "Save/SaveData") uploads++;
        });
        dev.service->Initialize();
    }
    ~SaveOutcomes() override
    {
        // Both switches are static, so without this reset a forced failure would carry over into
        // later tests in the same process.
        FileUtil::SetFailingStep(std::nullopt);
        TestSaveModel::failWriting = false;
    }

    // Answers 0 while no upload has succeeded.
    int Pref() { return dev.app->Prefs().GetInt("LAST_SERVER_SAVE_TIME", 0); }
    // A file that cannot be decoded yields its error as text, so a failed comparison shows the
    // reason.
    std::string Decrypted()
    {
        auto keys = kernel::SaveKeyConfig::Load(FIRE_CONTENT_DIR);
        auto text = kernel::AESDataEncoder(keys->keyText, keys->salt)
                        .DecodeData(platform::crypto::ToBytes(ReadFile(dev.SavePath())));
        return text ? *text : "<undecodable: " + text.error + ">";
    }
    // A save at `now` that uploads, stepped until the upload's outcome arrived.
    void UploadAt(std::int64_t now)
    {
        dev.SetNow(now);
        dev.listener->events.clear();
        dev.service->ForceSaveInRemote(dev.listener);
        ASSERT_TRUE(dev.StepUntilEvents(2));
        ASSERT_EQ(Pref(), now);
        dev.listener->events.clear();
        // Events and count restart here, so the test that follows sees only its own save.
        uploads = 0;
    }
    // Saves at `now`; with `expectUpload` it waits for the upload's outcome, else steps a few frames.
    void SaveAt(std::int64_t now, bool expectUpload)
    {
        dev.SetNow(now);
        dev.listener->events.clear();
        dev.service->Save(dev.listener);
        // Without an expected upload there is no event to wait for, so five frames give an
        // unwanted one time to show up.
        if (expectUpload)
            ASSERT_TRUE(dev.StepUntilEvents(2));
        else
            for (int i = 0; i < 5; ++i) dev.app->Step(0.1f);
    }

    SaveServer srv;
    SaveDevice dev;
    // Atomic because the observer may raise it on another thread while a test reads it.
    std::atomic<int> uploads{0};
};

TEST_F(SaveOutcomes, FirstSaveUploadsAndReportsFinishedTwice)
{
    dev.SetNow(T);
    dev.generator->stamp = 1234;
    dev.service->Save(dev.listener);
    EXPECT_EQ(dev.listener->events, std::vector<std::string>{"SaveFinished"}) << "the local outcome comes first";
    ASSERT_TRUE(dev.StepUntilEvents(2));
    EXPECT_EQ(dev.listener->events, (std::vector<std::string>{"SaveFinished", "SaveFinished"}));
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(Pref(), T);
    EXPECT_EQ(Decrypted(), ModelJson(1234));
    EXPECT_TRUE(dev.log.Contains("#Save# Saved save data to local file " + dev.SavePath()));
    EXPECT_TRUE(dev.log.Contains("#Save# Saved save data to remote server."));
}

// after is the number of seconds since the last successful upload; uploads is the expected result.
struct ThrottleCase {
    const char* name;
    std::int64_t after;
    bool force;
    bool uploads;
};
void PrintTo(const ThrottleCase& c, std::ostream* os) { *os << c.name; }

// Takes the parameter interface alone, because TestWithParam would bring in a second copy of the
// Test base.
class SaveThrottle : public SaveOutcomes, public ::testing::WithParamInterface<ThrottleCase> {};

TEST_P(SaveThrottle, UploadsOnlyWhenMoreThanTheGapHasPassedOrForced)
{
    const auto& c = GetParam();
    UploadAt(T);
    dev.SetNow(T + c.after);
    if (c.force)
        dev.service->ForceSaveInRemote(dev.listener);
    else
        dev.service->Save(dev.listener);
    if (c.uploads) {
        ASSERT_TRUE(dev.StepUntilEvents(2));
        // A forced upload moves the stored time as well, so the next gap is counted from it.
        EXPECT_EQ(Pref(), T + c.after);
    } else {
        for (int i = 0; i < 5; ++i) dev.app->Step(0.1f);
        EXPECT_EQ(dev.listener->events, std::vector<std::string>{"SaveFinished"});
        EXPECT_EQ(Pref(), T);
    }
    EXPECT_EQ(uploads, c.uploads ? 1 : 0);
}

// The gap must be exceeded, not just reached: 120 seconds do not upload, 121 do, and a forced save
// does after 1.
INSTANTIATE_TEST_SUITE_P(Gaps, SaveThrottle,
                         ::testing::Values(ThrottleCase{"After100", 100, false, false},
                                           ThrottleCase{"After120", 120, false, false},
                                           ThrottleCase{"After121", 121, false, true},
                                           ThrottleCase{"ForcedAfter1", 1, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused upload leaves the stored time at T, so one second later the gap is 122 and the next
// save tries again. Had the failure been stored as T + 121, that save would be held back.
TEST_F(SaveOutcomes, RefusedUploadKeepsThePreferenceAndTheNextSaveRetries)
{
    UploadAt(T);
    auto session = dev.settings->session();
    dev.settings->setSession("not-a-session");
    SaveAt(T + 121, true);
    EXPECT_EQ(dev.listener->events, (std::vector<std::string>{"SaveFinished", "SaveFailed"}));
    EXPECT_EQ(Pref(), T);

    // The error text handed to the caller of the remote service.
    std::string error;
    auto remote = dev.container->Resolve<kernel::ISaveRemoteService>();
    // The listener's events carry only a name, so the remote service is called directly to see the
    // error text.
    remote->Save("Save", "{}", [] {}, [&](const std::string& e) { error = e; });
    ASSERT_TRUE(dev.StepUntil([&] { return !error.empty(); }));
    EXPECT_EQ(error, "#Save# SAVE CALL ERROR CODE: 100");

    dev.settings->setSession(session);
    uploads = 0;
    SaveAt(T + 122, true);
    EXPECT_EQ(dev.listener->events, (std::vector<std::string>{"SaveFinished", "SaveFinished"}));
    EXPECT_EQ(uploads, 1);
}

// The save starts at T + 121, but the clock moves to T + 125 before any frame runs. The preference
// takes 125, so the gap counts from the upload's success and not from its start.
TEST_F(SaveOutcomes, PreferenceTakesTheTimeReadAtSuccess)
{
    UploadAt(T);
    dev.SetNow(T + 121);
    dev.service->Save(dev.listener);
    dev.SetNow(T + 125);
    ASSERT_TRUE(dev.StepUntilEvents(2));
    EXPECT_EQ(Pref(), T + 125);
}

// The file and the upload succeed or fail separately: SaveFailed for the write is followed by
// SaveFinished for the upload. Stamp 50 makes the new text differ from the old, so an equal file
// proves that nothing was overwritten, and no ".tmp" file may stay behind.
TEST_F(SaveOutcomes, FailedLocalWriteKeepsTheOldFileAndStillUploads)
{
    UploadAt(T);
    dev.generator->stamp = 50;
    const std::string before = Decrypted();
    FileUtil::SetFailingStep(FileUtil::Step::Write);
    SaveAt(T + 500, true);
    EXPECT_EQ(dev.listener->events, (std::vector<std::string>{"SaveFailed", "SaveFinished"}));
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(Decrypted(), before);
    EXPECT_FALSE(std::filesystem::exists(dev.SavePath() + ".tmp"));
    EXPECT_TRUE(dev.log.Contains(platform::engine::LogLevel::Error,
                                 "Failed to save game to local file " + dev.SavePath() +
                                     " with error #Save# Exception thrown while trying to save. Exception Message: "));
}

TEST_F(SaveOutcomes, RemovedFolderIsRecreated)
{
    UploadAt(T);
    std::filesystem::remove_all(std::filesystem::path(dev.SavePath()).parent_path());
    // One second after the last upload is inside the gap, so a single local outcome is expected.
    SaveAt(T + 1, false);
    EXPECT_EQ(dev.listener->events, std::vector<std::string>{"SaveFinished"});
    EXPECT_EQ(Decrypted(), ModelJson(0));
}

TEST_F(SaveOutcomes, EmptySerialisationWritesAndUploadsNothing)
{
    UploadAt(T);
    const std::string before = ReadFile(dev.SavePath());
    TestSaveModel::failWriting = true;
    // 1000 seconds is well past the gap, so an upload count of 0 comes from the empty text and not
    // from the throttle.
    SaveAt(T + 1000, false);
    EXPECT_EQ(dev.listener->events, std::vector<std::string>{"SaveFailed"});
    EXPECT_EQ(uploads, 0);
    EXPECT_EQ(ReadFile(dev.SavePath()), before);
    EXPECT_TRUE(dev.log.Contains(platform::engine::LogLevel::Error, "Failed to serialize save model."));
    EXPECT_TRUE(dev.log.Contains(platform::engine::LogLevel::Error, "with error empty save text"));
}

// The local outcome arrives before Dispose. The upload still reaches the server, but its result
// must not reach the listener in the ten frames after that.
TEST_F(SaveOutcomes, LateOutcomesAfterDisposeAreDropped)
{
    dev.SetNow(T);
    dev.service->ForceSaveInRemote(dev.listener);
    dev.service->Dispose();
    ASSERT_TRUE(dev.StepUntil([&] { return uploads == 1; }));
    for (int i = 0; i < 10; ++i) dev.app->Step(0.1f);
    EXPECT_EQ(dev.listener->events, std::vector<std::string>{"SaveFinished"});
}

// The second listener hears its own local outcome and then the results of both uploads, three
// events in all, though the first upload was started with another listener. The first one must
// expire once the test lets go, so the service may not keep it alive.
TEST_F(SaveOutcomes, TheListenerOfTheLatestCallHearsLateOutcomesAndADestroyedOneNothing)
{
    dev.SetNow(T);
    auto first = std::make_shared<RecordingListener>();
    dev.service->ForceSaveInRemote(first);
    auto second = std::make_shared<RecordingListener>();
    dev.generator->stamp = 9;
    dev.SetNow(T + 1);
    // No upload has succeeded yet, so this save uploads too; both uploads end after it.
    dev.service->Save(second);
    std::weak_ptr<RecordingListener> gone = first;
    first.reset();
    ASSERT_TRUE(dev.StepUntil([&] { return second->events.size() >= 3; }));
    EXPECT_EQ(second->events, (std::vector<std::string>{"SaveFinished", "SaveFinished", "SaveFinished"}));
    EXPECT_TRUE(gone.expired());
}

// Loads once from a good file and once from garbage, so lines from both the success and the
// failure path are searched.
TEST_F(SaveOutcomes, NoLogLineHoldsTheKeyOrTheSalt)
{
    auto keys = kernel::SaveKeyConfig::Load(FIRE_CONTENT_DIR);
    UploadAt(T);
    dev.service->Load(dev.listener);
    dev.app->Step(0.1f);
    WriteFile(dev.SavePath(), "garbage!");
    dev.service->Load(dev.listener);
    // Goes through every captured entry, without skipping the captureOnly ones.
    for (const auto& e : dev.log.Entries()) {
        EXPECT_EQ(e.text.find(keys->keyText), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find(platform::crypto::ToHex(keys->salt)), std::string::npos) << e.text;
    }
}

} // namespace
