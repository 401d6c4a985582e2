/*
 * Exercises the save upload and load calls against a local server: parameter order, stored body
 * and save time, refusals by error code, the storage path, and a save carried from one device to
 * another. Requests go out through the device's call factory, its HTTP client or its save
 * services, and the tests step the device until a reply is in before reading any result. Observed
 * keeps what the server received, and RunCall folds a call's two callbacks into one value.
 */
#include "save_Support.h"

#include <atomic>
#include <mutex>

using namespace savetest;

namespace {

// What the server received, per route.
struct Observed {
    // Guards requests, because the observer may run on another thread than the test that reads
    // them.
    std::mutex mutex;
    std::vector<localserver::ObservedRequest> requests;
    void Attach(localserver::LocalServer& server)
    {
        server.SetRequestObserver([this](const localserver::ObservedRequest& r) {
            std::lock_guard lock(mutex);
            requests.push_back(r);
        });
    }
    // Answers the first request on the route, so a later one to the same route is not seen here,
    // and an empty string when there was none. The data is returned as a copy, so it stays valid
    // once the lock is released.
    std::string DataOf(const std::string& route)
    {
        std::lock_guard lock(mutex);
        for (const auto& r : requests)
            if (r.route == route) return r.data;
        return {};
    }
};

// done separates a call that was refused (done true, ok false) from one that has not ended.
struct CallOutcome {
    bool done = false;
    bool ok = false;
    int result = 0;
    int errorCode = 0;
};

// Both callbacks fill out by reference while the device is stepped. If neither runs in time, the
// expectation fails and the result keeps its defaults: ok false and both codes 0.
template <class Call>
CallOutcome RunCall(SaveDevice& dev, const std::shared_ptr<Call>& call)
{
    CallOutcome out;
    call->Call(
        [&](server::CallBase& c) { out = {true, true, c.result, c.errorCode}; },
        [&](server::CallBase& c) { out = {true, false, c.result, c.errorCode}; });
    EXPECT_TRUE(dev.StepUntil([&] { return out.done; }));
    return out;
}

} // namespace

TEST(SaveCalls, InstallerRegistersBothCallsAndTheirParametersComeInOrder)
{
    SaveServer srv;
    Observed seen;
    // Attached before the device exists, so no request of the device can go unrecorded.
    seen.Attach(*srv.server);
    SaveDevice dev(srv, "index48213");
    auto factory = dev.container->Resolve<server::CallFactory>();
    ASSERT_TRUE(factory->Create<kernel::CallSaveData>());
    ASSERT_TRUE(factory->Create<kernel::CallLoadData>());
    EXPECT_FALSE(dev.log.Contains("doesn't contains definition"));

    dev.SetNow(1'700'000'000);
    dev.service->Initialize();
    dev.service->ForceSaveInRemote(dev.listener);
    // Two events are awaited: the local write and the upload. Only after the second is the request
    // sure to have reached the observer.
    ASSERT_TRUE(dev.StepUntilEvents(2));
    const std::string upload = seen.DataOf("Save/SaveData");
    // Comparing one long prefix fixes the order session, data_time, data_name, body, which
    // separate searches would not. The time is sent as quoted text, not as a number.
    const std::string start = "{\"session\":\"" + dev.settings->session() + "\",\"data_time\":\"1700000000\",\"data_name\":\"Save\",\"body\":\"";
    EXPECT_EQ(upload.rfind(start, 0), 0u) << upload;
    EXPECT_NE(upload.find("\",\"version\":"), std::string::npos) << upload;

    auto load = factory->Create<kernel::CallLoadData>();
    load->dataName("Save");
    auto outcome = RunCall(dev, load);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(seen.DataOf("Save/LoadData").rfind("{\"session\":\"" + dev.settings->session() + "\",\"data_name\":\"Save\",", 0), 0u);
    // The body travels compressed and is unpacked here. Timestamp 0 is expected because the test
    // leaves the generator's stamp alone.
    EXPECT_EQ(kernel::ZipWrapper::DecompressToString(load->body), ModelJson(0));
}

// Uploads one body and reads it back by both routes, unchanged. The user's save time becomes the
// uploaded data_time, 4242, while a user without a save reads 0.
TEST(SaveRoutes, UploadSetsTheUsersSaveTimeAndBothPathsServeTheSameBody)
{
    SaveServer srv;
    SaveDevice dev(srv, "index48213");
    auto factory = dev.container->Resolve<server::CallFactory>();
    auto save = factory->Create<kernel::CallSaveData>();
    save->dataTime(4242);
    save->dataName("Save");
    save->body("Ym9keQ==");
    ASSERT_TRUE(RunCall(dev, save).ok);
    EXPECT_EQ(localserver::SaveDataSaveTime(srv.server->Db(), "index48213"), 4242);
    EXPECT_EQ(localserver::SaveDataSaveTime(srv.server->Db(), "index00000"), 0);

    auto load = factory->Create<kernel::CallLoadData>();
    load->dataName("Save");
    ASSERT_TRUE(RunCall(dev, load).ok);
    EXPECT_EQ(load->body, "Ym9keQ==");

    auto url = kernel::SaveRemoteServiceCore::GetLoadUrl(dev.settings->S3URL(), "index", "index48213", "Save",
                                                        FIRE_DEVELOPMENT_BUILD);
    ASSERT_TRUE(url);
    auto request = dev.http->Get(*url);
    // This request was made directly on the HTTP client, so the condition drains finished requests
    // itself before asking isDone.
    ASSERT_TRUE(dev.StepUntil([&] { dev.http->DrainCompletions(); return request->isDone(); }));
    EXPECT_EQ(request->response().status, 200);
    EXPECT_EQ(request->response().body, "Ym9keQ==");
}

// The flags say which parameters are sent. timeText is used only when time is true, so the NoTime
// row can leave it empty.
struct BadUpload {
    const char* name;
    bool time, dataName, body;
    const char* timeText;
};
void PrintTo(const BadUpload& b, std::ostream* os) { *os << b.name; }

class SaveRoutesBadUpload : public ::testing::TestWithParam<BadUpload> {};

TEST_P(SaveRoutesBadUpload, IsRefusedWithCode11AndStoresNothing)
{
    const auto& p = GetParam();
    SaveServer srv;
    SaveDevice dev(srv, "index48213");
    auto save = dev.container->Resolve<server::CallFactory>()->Create<kernel::CallSaveData>();
    // Written straight into the parameter map, because text such as "12a" cannot be given as a
    // number through dataTime.
    if (p.time) save->callParameters.insert_or_assign("data_time", server::CallParameter(std::string(p.timeText)));
    if (p.dataName) save->dataName("Save");
    if (p.body) save->body("Ym9keQ==");
    auto outcome = RunCall(dev, save);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.result, 2);
    EXPECT_EQ(outcome.errorCode, 11);
    // The error code alone does not prove that nothing was written, so the database is asked as
    // well.
    EXPECT_FALSE(localserver::StoredSaveBody(srv.server->Db(), "index48213", "Save"));
}

// Each row spoils exactly one parameter and keeps the other two valid, so a refusal can be traced
// to that one.
INSTANTIATE_TEST_SUITE_P(Params, SaveRoutesBadUpload,
                         ::testing::Values(BadUpload{"NoDataName", true, false, true, "5"},
                                           BadUpload{"NoBody", true, true, false, "5"},
                                           BadUpload{"NoTime", false, true, true, ""},
                                           BadUpload{"TimeNotDecimal", true, true, true, "12a"},
                                           BadUpload{"TimeNegative", true, true, true, "-5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Provokes three refusals on one device: 11 without a stored copy, 100 for an unknown session, 10
// for a wrong signature. Their order matters, since each change to the settings stays in force for
// the later calls.
TEST(SaveRoutes, SignatureSessionAndMissingCopyAreRefused)
{
    SaveServer srv;
    SaveDevice dev(srv, "index48213");
    auto factory = dev.container->Resolve<server::CallFactory>();

    auto load = factory->Create<kernel::CallLoadData>();
    load->dataName("Save");
    auto none = RunCall(dev, load);
    EXPECT_EQ(none.errorCode, 11) << "no stored copy";

    dev.settings->setSession("unknown");
    auto unknown = factory->Create<kernel::CallLoadData>();
    unknown->dataName("Save");
    EXPECT_EQ(RunCall(dev, unknown).errorCode, 100);

    // The session is still unknown here, yet the expected code is 10 and not 100: the signature is
    // judged before the session.
    dev.settings->SetSigningSecret("wrong-secret");
    auto badSig = factory->Create<kernel::CallSaveData>();
    badSig->dataTime(1);
    badSig->dataName("Save");
    badSig->body("x");
    EXPECT_EQ(RunCall(dev, badSig).errorCode, 10);
    EXPECT_FALSE(localserver::StoredSaveBody(srv.server->Db(), "index48213", "Save"));
}

TEST(SaveRoutes, StoragePathOfUnknownUsersOrTheOtherPrefixIsNotFound)
{
    SaveServer srv;
    srv.Seed("index48213", ModelJson(5), 5);
    SaveDevice dev(srv, "index48213");
    // Uses EXPECT because a lambda that returns a value cannot contain ASSERT, which returns
    // without one.
    auto get = [&](const std::string& url) {
        auto r = dev.http->Get(url);
        EXPECT_TRUE(dev.StepUntil([&] { dev.http->DrainCompletions(); return r->isDone(); }));
        return r->response().status;
    };
    // The parameter dev is the build flag and hides the device of the same name. The URL is
    // dereferenced unchecked, so the user ids passed in must be long enough to yield one.
    auto url = [&](const std::string& user, const std::string& name, bool dev) {
        return *kernel::SaveRemoteServiceCore::GetLoadUrl(srv.server->StorageUrl(), "index", user, name, dev);
    };
    EXPECT_EQ(get(url("index48213", "Save", FIRE_DEVELOPMENT_BUILD)), 200);
    // The same user and name under the other build's prefix give 404, so development and release
    // saves do not mix.
    EXPECT_EQ(get(url("index48213", "Save", !FIRE_DEVELOPMENT_BUILD)), 404);
    EXPECT_EQ(get(url("index99999", "Save", FIRE_DEVELOPMENT_BUILD)), 404);
    EXPECT_EQ(get(url("index48213", "Other", FIRE_DEVELOPMENT_BUILD)), 404);
    EXPECT_EQ(get(srv.server->StorageUrl() + "index/user_data/../../etc"), 404);
}

// A save made on one device comes back on a new device with an empty data folder, through the
// storage path and, with that path unreachable, through "/Save/LoadData".
TEST(SaveRoundTrip, NewDeviceLoadsTheServerCopyThroughBothPaths)
{
    // Declared outside the device scopes, so the stored upload outlives the device that made it.
    SaveServer srv;
    std::string json;
    {
        SaveDevice a(srv, "index48213");
        a.SetNow(3'000'000);
        a.generator->stamp = 3'000'000;
        a.generator->coins = 99;
        a.service->Initialize();
        a.service->ForceSaveInRemote(a.listener);
        ASSERT_TRUE(a.StepUntilEvents(2));
        ASSERT_EQ(a.listener->events, (std::vector<std::string>{"SaveFinished", "SaveFinished"}));
        // Taken while the first device still exists; it is the reference text for both passes
        // below.
        json = a.container->Resolve<kernel::GameSaveSerializerService<TestSaveModel>>()->Serialize(
            *a.service->GetPersistentModel<TestSaveModel>());
    }
    for (bool storageReachable : {true, false}) {
        SCOPED_TRACE(storageReachable ? "storage path" : "server call");
        SaveDevice b(srv, "index48213");
        // Copied over by hand from the server's record. If it stayed 0, the load would see no
        // newer remote save and download nothing.
        b.user->data_save_time = static_cast<std::int32_t>(localserver::SaveDataSaveTime(srv.server->Db(), "index48213"));
        ASSERT_EQ(b.user->data_save_time, 3'000'000);
        if (!storageReachable) b.settings->_S3BucketURL = "http://127.0.0.1:1/storage/";
        b.service->Initialize();
        // A local file could win over the download, so the test first makes sure there is none.
        ASSERT_FALSE(std::filesystem::exists(b.SavePath()));
        b.service->Load(b.listener);
        ASSERT_TRUE(b.StepUntilEvents(1));
        EXPECT_EQ(b.listener->events, std::vector<std::string>{"LoadFinished"});
        // Both paths deliver the same model, so only the log line proves which one was used.
        EXPECT_TRUE(b.log.Contains(storageReachable ? "#Save# Loaded save data from remote S3."
                                                    : "#Save# Loaded save data from remote server."));
        auto serializer = b.container->Resolve<kernel::GameSaveSerializerService<TestSaveModel>>();
        EXPECT_EQ(serializer->Serialize(*b.service->GetPersistentModel<TestSaveModel>()), json);
    }
}

// The reply has result 1 but no body, and must still end in the error callback with its code 99 in
// the text.
TEST(SaveRemote, ALoadReplyWithoutBodyIsAFailedLoad)
{
    SaveServer srv;
    SaveDevice dev(srv, "index48213");
    srv.server->InjectFault("Save/LoadData", localserver::Fault::WithBody(200, "{\"result\":1,\"errorCode\":99}"));
    auto remote = dev.container->Resolve<kernel::ISaveRemoteService>();
    std::string error, loaded;
    bool done = false;
    // Both callbacks set done, so the wait ends on a wrong success too and the checks below can
    // report it.
    remote->LoadServerCall(
        "Save", [&](const std::string& text) { loaded = text; done = true; },
        [&](const std::string& e) { error = e; done = true; });
    ASSERT_TRUE(dev.StepUntil([&] { return done; }));
    EXPECT_EQ(error, "#Save# LOAD CALL ERROR CODE: 99");
    EXPECT_TRUE(loaded.empty());
}
