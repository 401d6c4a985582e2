/*
 * Checks which copy of a save wins when a device loads: the local file, the storage copy or the
 * copy fetched by the load call. The parameterised test turns a table row into a user save time, a
 * local file and server contents, runs one Load, then compares the listener's events, the save log
 * lines and the model the service holds. The plain tests below it cover what a row cannot express:
 * a listener handed another object than the held one, a second Load on a service that already has
 * a model, and a save refused after failed loads. Each test builds its own server and device.
 */
#include "save_Support.h"

#include "kernel/save/AESDataEncoder.h"

using namespace savetest;
using platform::engine::LogLevel;

namespace {

// BadBytes fails at decryption. CutJson decrypts but stops inside a key, so it fails at parsing.
// NoTimestamp is complete JSON and counts as a good read.
enum class Local { None, Copy, BadBytes, CutJson, NoTimestamp };
// Faulted changes the device's storage URL and leaves the server alone. Html and Bomb are served
// normally but give no usable model, so the load has to go on to the call.
enum class Storage { None, Copy, Faulted, Html, Bomb };
// Refused seeds a copy just as Copy does, so the refusal comes from the session and not from an
// absent save.
enum class Call { None, Copy, Refused };
// Read stands apart from Local because the NoTimestamp file carries 5 coins and leaves the
// timestamp at 0.
enum class Held { New, Local, Storage, Call, Read };

// Coins tell the copies apart.
constexpr int kLocalCoins = 1, kStorageCoins = 2, kCallCoins = 3, kReadCoins = 5;

// A timestamp counts only when its source is used: localTs for Copy and CutJson, storageTs for
// Storage::Copy, callTs when call is not None. Elsewhere the 0 is filler.
struct LoadRow {
    const char* name;
    Local local;
    std::int32_t localTs;
    // The save time the device is told about, independent of the timestamps inside the copies. It
    // decides whether a download starts at all.
    std::int32_t remote;
    Storage storage;
    std::int32_t storageTs;
    Call call;
    std::int32_t callTs;
    const char* userId;
    // "I:", "W:" or "E:" then the line; a trailing "..." matches a prefix.
    std::vector<std::string> lines;
    const char* outcome;
    Held held;
    // True when the outcome must already be reported as Load returns, because no download was
    // started.
    bool finishedBeforeLoadReturns = false;
};

// GoogleTest finds this overload by argument lookup and prints the row's name in failures instead
// of its raw bytes.
void PrintTo(const LoadRow& r, std::ostream* os) { *os << r.name; }

// Uses the key text and salt from the same content folder as the other save tests, so the result
// can be decrypted by a service set up with them. Both results are dereferenced unchecked, so the
// key config must be loadable.
std::string EncryptedFile(const std::string& text)
{
    auto keys = kernel::SaveKeyConfig::Load(FIRE_CONTENT_DIR);
    auto bytes = kernel::AESDataEncoder(keys->keyText, keys->salt).EncodeData(text);
    return platform::crypto::ToString(*bytes);
}

// The save service's lines, marked with their level.
std::vector<std::string> SaveLines(const platform::engine::LogCapture& log)
{
    std::vector<std::string> out;
    for (const auto& e : log.Entries()) {
        if (e.captureOnly) continue;
        const std::string& t = e.text;
        // Two kinds of line lack the tag and are recognised by how they start; rfind with position
        // 0 matches only at the beginning of the text.
        if (t.find("#Save#") == std::string::npos && t.rfind("Remote load failed", 0) != 0 &&
            t.rfind("Failed to deserialize", 0) != 0)
            continue;
        const char* mark = e.level == LogLevel::Info ? "I:" : e.level == LogLevel::Warning ? "W:" : "E:";
        out.push_back(mark + t);
    }
    return out;
}

// Takes expected by value because it fills in the path. Only the first placeholder in a line is
// replaced.
void ExpectLines(const std::vector<std::string>& actual, std::vector<std::string> expected, const std::string& path)
{
    for (auto& e : expected) {
        auto at = e.find("<path>");
        if (at != std::string::npos) e.replace(at, 6, path);
    }
    // A differing count stops here, before the loop could index past the shorter list. It leaves
    // only this helper; the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const std::string& want = expected[i];
        // The size check makes a bare "..." compare literally instead of becoming an empty prefix
        // that matches everything.
        if (want.size() > 3 && want.compare(want.size() - 3, 3, "...") == 0)
            EXPECT_EQ(actual[i].rfind(want.substr(0, want.size() - 3), 0), 0u) << actual[i];
        else
            EXPECT_EQ(actual[i], want);
    }
}

const std::string L = "I:#Save# Loaded save data from local file <path>";
const std::string LF = "W:#Save# Local load failed. Trying to load from remote.";
const std::string U = "E:#Save# Local save file <path> could not be read: ...";
// d is the user's save time minus the timestamp of the model held so far: 1001 - 1000 gives 1, and
// with no readable local file 500 - 0 gives 500.
std::string S(long d) { return "I:#Save# Remote save is newer than local save model by " + std::to_string(d) + " seconds. Loading S3 save."; }
const std::string SL = "I:#Save# Loaded save data from remote S3.";
// Has the same gap as S but another ending, so a row listing both proves that storage was tried
// before the call.
std::string C(long d) { return "I:#Save# Remote save is newer than local save model by " + std::to_string(d) + " seconds. Loading remote save."; }
const std::string CL = "I:#Save# Loaded save data from remote server.";
std::string RF(const std::string& x) { return "W:Remote load failed with error " + x; }
const std::string DS = "W:Failed to deserialize save model.\n...";
// 67108864 is 64 * 1024 * 1024, written out as text here, while the Bomb body is sized from
// kMaxInflated. A changed cap needs this line changed too.
const std::string BOMB = "E:#Save# the remote copy inflates past 67108864 bytes; it is treated as unreadable";

class SaveLoadMatrix : public ::testing::TestWithParam<LoadRow> {};

TEST_P(SaveLoadMatrix, PicksTheBestCopy)
{
    const LoadRow& row = GetParam();
    SaveServer srv;
    SaveDevice dev(srv, row.userId);
    // Must be set before Load, which compares it with the local model's timestamp.
    dev.user->data_save_time = row.remote;
    dev.service->Initialize();
    const std::string path = dev.SavePath();

    switch (row.local) {
    case Local::None: break;
    case Local::Copy: WriteFile(path, EncryptedFile(ModelJson(row.localTs, kLocalCoins))); break;
    case Local::BadBytes: WriteFile(path, "these bytes were never encrypted"); break;
    case Local::CutJson: WriteFile(path, EncryptedFile("{\"timestamp\":" + std::to_string(row.localTs) + ",\"coins\":1,\"ci")); break;
    case Local::NoTimestamp: WriteFile(path, EncryptedFile("{\"coins\":5,\"city\":\"x\"}")); break;
    }
    if (row.call != Call::None) srv.Seed(row.userId, ModelJson(row.callTs, kCallCoins), row.remote, false);
    // Done after seeding, so the stored copy exists and only the device's own request is turned
    // down.
    if (row.call == Call::Refused) dev.settings->setSession("not-a-session");
    switch (row.storage) {
    case Storage::None: break;
    case Storage::Copy: srv.PutStorageFor(row.userId, kernel::ZipWrapper::CompressString(ModelJson(row.storageTs, kStorageCoins))); break;
    case Storage::Faulted: dev.settings->_S3BucketURL = "http://127.0.0.1:1/storage/"; break;
    case Storage::Html: srv.PutStorageFor(row.userId, "<html><body>Gateway</body></html>"); break;
    case Storage::Bomb:
        // A few kilobytes that inflate past the default cap.
        srv.PutStorageFor(row.userId, kernel::ZipWrapper::CompressString(std::string(kernel::ZipWrapper::kMaxInflated + 1024, ' ')));
        break;
    }

    dev.service->Load(dev.listener);
    // Rows with a server source must have no event yet, since a listener called inside Load would
    // break callers that expect the result in a later frame.
    if (row.finishedBeforeLoadReturns) {
        EXPECT_EQ(dev.listener->events, std::vector<std::string>{row.outcome});
    } else if (row.storage != Storage::None || row.call != Call::None) {
        EXPECT_TRUE(dev.listener->events.empty()) << "a server copy arrives in a later frame";
    }
    ASSERT_TRUE(dev.StepUntilEvents(1));
    // One more frame lets a second, unwanted outcome arrive, which the exact comparison below
    // would then catch.
    dev.app->Step(0.1f);
    EXPECT_EQ(dev.listener->events, std::vector<std::string>{row.outcome});
    ExpectLines(SaveLines(dev.log), row.lines, path);

    auto held = dev.service->GetPersistentModel<TestSaveModel>();
    ASSERT_TRUE(held);
    // Coins show which copy was taken and the timestamp shows that it was read whole. Both are
    // needed, since two copies may share a timestamp.
    switch (row.held) {
    case Held::New: EXPECT_EQ(held->timestamp, 0); EXPECT_EQ(held->coins, 0); break;
    case Held::Local: EXPECT_EQ(held->coins, kLocalCoins); EXPECT_EQ(held->timestamp, row.localTs); break;
    case Held::Storage: EXPECT_EQ(held->coins, kStorageCoins); EXPECT_EQ(held->timestamp, row.storageTs); break;
    case Held::Call: EXPECT_EQ(held->coins, kCallCoins); EXPECT_EQ(held->timestamp, row.callTs); break;
    case Held::Read: EXPECT_EQ(held->coins, kReadCoins); EXPECT_EQ(held->timestamp, 0); break;
    }
    // A file that cannot be read is expected under the ".unreadable" name and no longer at its own
    // path, so its bytes are kept. NoTimestamp is not among these cases.
    const bool unreadable = row.local == Local::BadBytes || row.local == Local::CutJson;
    EXPECT_EQ(std::filesystem::exists(path + ".unreadable"), unreadable);
    if (unreadable) {
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

// StorageTieKeepsLocalObject: 1001 is above the local 1000, so storage is fetched, but its own
// timestamp 1000 only ties and coins stay 1. CutJsonIsAFailedRead: the text says 1000, equal to
// the remote time, yet nothing was read, so the gap is 1000 - 0 and storage is loaded.
// ShortUserIdSkipsStorage: the storage line is still logged, then the call supplies the copy. The
// last argument turns row names into test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, SaveLoadMatrix,
    ::testing::Values(
        LoadRow{"FirstStart", Local::None, 0, 0, Storage::None, 0, Call::None, 0, "index48213",
                {LF, RF("NO_REMOTE_SAVE")}, "LoadFailed", Held::New, true},
        LoadRow{"LocalEqualsRemote", Local::Copy, 1000, 1000, Storage::None, 0, Call::None, 0, "index48213", {L},
                "LoadFinished", Held::Local, true},
        LoadRow{"StorageNewer", Local::Copy, 1000, 1001, Storage::Copy, 1001, Call::None, 0, "index48213",
                {L, S(1), SL}, "LoadFinished", Held::Storage},
        LoadRow{"StorageTieKeepsLocalObject", Local::Copy, 1000, 1001, Storage::Copy, 1000, Call::None, 0,
                "index48213", {L, S(1), SL}, "LoadFinished", Held::Local},
        LoadRow{"UnreadableLocal", Local::BadBytes, 0, 500, Storage::Copy, 500, Call::None, 0, "index48213",
                {U, LF, S(500), SL}, "LoadFinished", Held::Storage},
        LoadRow{"StorageFaultedCallCopy", Local::Copy, 1000, 1001, Storage::Faulted, 0, Call::Copy, 1001,
                "index48213", {L, S(1), C(1), CL}, "LoadFinished", Held::Call},
        LoadRow{"StorageFaultedCallRefused", Local::Copy, 1000, 1001, Storage::Faulted, 0, Call::Refused, 1001,
                "index48213", {L, S(1), C(1), RF("#Save# LOAD CALL ERROR CODE: 100")}, "LoadFailed", Held::Local},
        LoadRow{"ShortUserIdSkipsStorage", Local::Copy, 1000, 1001, Storage::None, 0, Call::Copy, 1001, "index482",
                {L, S(1), C(1), CL}, "LoadFinished", Held::Call},
        LoadRow{"CutJsonIsAFailedRead", Local::CutJson, 1000, 1000, Storage::Copy, 1000, Call::None, 0, "index48213",
                {DS, U, LF, S(1000), SL}, "LoadFinished", Held::Storage},
        LoadRow{"StorageHtmlFallsBackToCall", Local::Copy, 1000, 1001, Storage::Html, 0, Call::Copy, 1001,
                "index48213", {L, S(1), DS, C(1), CL}, "LoadFinished", Held::Call},
        LoadRow{"StorageBombFallsBackToCall", Local::Copy, 1000, 1001, Storage::Bomb, 0, Call::Copy, 1001,
                "index48213", {L, S(1), BOMB, DS, C(1), CL}, "LoadFinished", Held::Call},
        LoadRow{"JsonWithoutTimestamp", Local::NoTimestamp, 0, 0, Storage::None, 0, Call::None, 0, "index48213", {L},
                "LoadFinished", Held::Read, true}),
    [](const auto& info) { return std::string(info.param.name); });

// On a tie the service keeps its own model, yet the listener receives the downloaded one: 2 coins
// against the 1 coin still held. Code using the listener's argument must not assume it is the held
// object.
TEST(SaveLoad, TieWithTheStorageCopyHandsTheDownloadedModelToTheListener)
{
    SaveServer srv;
    SaveDevice dev(srv, "index48213");
    // One second above both copies' 1000. With an equal value the download would not start.
    dev.user->data_save_time = 1001;
    dev.service->Initialize();
    WriteFile(dev.SavePath(), EncryptedFile(ModelJson(1000, kLocalCoins)));
    srv.PutStorageFor("index48213", kernel::ZipWrapper::CompressString(ModelJson(1000, kStorageCoins)));
    dev.service->Load(dev.listener);
    ASSERT_TRUE(dev.StepUntilEvents(1));
    auto held = dev.service->GetPersistentModel<TestSaveModel>();
    ASSERT_NE(dev.listener->loaded, nullptr);
    EXPECT_NE(dev.listener->loaded, held.get());
    EXPECT_EQ(dev.listener->loadedCoins, kStorageCoins);
    EXPECT_EQ(held->coins, kLocalCoins);
}

// The first Load puts a model stamped 2000 into the service. With the file then removed, the
// second Load fails locally and compares 1500 - 2000 = -500, so it ignores the server and reports
// LoadFailed in the same call.
TEST(SaveLoad, NewerLocalModelThanTheServerIgnoresTheDownloads)
{
    SaveServer srv;
    SaveDevice dev(srv, "index48213");
    dev.user->data_save_time = 1500;
    dev.service->Initialize();
    WriteFile(dev.SavePath(), EncryptedFile(ModelJson(2000, kLocalCoins)));
    dev.service->Load(dev.listener);
    ASSERT_EQ(dev.listener->events, std::vector<std::string>{"LoadFinished"});
    std::filesystem::remove(dev.SavePath());
    dev.log.Clear();
    dev.listener->events.clear();

    dev.service->Load(dev.listener);
    EXPECT_EQ(dev.listener->events, std::vector<std::string>{"LoadFailed"});
    ExpectLines(SaveLines(dev.log),
                {LF, "I:#Save# Remote save is older than local save by -500 seconds. Ignoring S3 load operation."},
                dev.SavePath());
    // A failed Load leaves the earlier model in place. As that model is newer than the server's
    // 1500, saves stay allowed.
    EXPECT_EQ(dev.service->GetPersistentModel<TestSaveModel>()->timestamp, 2000);
    EXPECT_FALSE(dev.service->IsSaveWithheld());
}

// With both server paths unreachable the held model stays empty while the server is known to have
// a copy from 1001. Saving now could replace that copy with an empty one, so the service withholds
// it.
TEST(SaveLoad, UnreachableServerCopyWithholdsSavesOfTheEmptyModel)
{
    SaveServer srv;
    SaveDevice dev(srv, "index48213");
    dev.user->data_save_time = 1001;
    dev.settings->_S3BucketURL = "http://127.0.0.1:1/storage/";
    // The call uses a base address separate from the storage URL, so both must be changed for both
    // attempts to fail.
    dev.settings->SetBaseAddress(dev.settings->ChosenServer(), "http://127.0.0.1:1/");
    dev.service->Initialize();
    dev.service->Load(dev.listener);
    ASSERT_TRUE(dev.StepUntilEvents(1));
    EXPECT_EQ(dev.listener->events, std::vector<std::string>{"LoadFailed"});
    ExpectLines(SaveLines(dev.log), {LF, S(1001), C(1001), RF("#Save# LOAD CALL ERROR CODE: 4")}, dev.SavePath());
    EXPECT_EQ(dev.service->GetPersistentModel<TestSaveModel>()->timestamp, 0);

    dev.log.Clear();
    dev.listener->events.clear();
    // Even a forced save is withheld. The outcome is checked without stepping a frame, so it has
    // to arrive inside the call, and the local file is not written either.
    dev.service->ForceSaveInRemote(dev.listener);
    EXPECT_EQ(dev.listener->events, std::vector<std::string>{"SaveFailed"});
    ExpectLines(SaveLines(dev.log),
                {"E:#Save# Save withheld: the server holds a copy from 1001 that could not be loaded."}, dev.SavePath());
    EXPECT_FALSE(std::filesystem::exists(dev.SavePath()));
}

} // namespace
