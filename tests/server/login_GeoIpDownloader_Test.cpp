// The geolocation lookup and the text downloader over a scripted transport.
#include "tests/server/login_Support.h"

namespace {

using platform::net::FakeHttpClient;

// Runs CallGeoIp and GenericDownloader as components of one object inside an Application, with a
// FakeHttpClient that plays back queued replies. A test queues replies, starts a lookup or a
// download, steps frames until the replies have arrived, and then compares callbacks, preferences,
// analytics trace, log and request count. The lookup keeps its reply text in the preferences under
// "geoip_data", and that text decides whether a later Localize answers at once or waits for the
// network.
class LoginUnitWorld {
public:
    LoginUnitWorld()
    {
        platform::engine::ApplicationOptions o;
        o.consoleLog = false;
        o.sequentialJobs = true;
        o.seed = 1;
        o.dataFolder = data;
        app = std::make_unique<platform::engine::Application>(o);
        // The transport takes its frame number from the engine's time, so replies advance with
        // Frames and not with the wall clock.
        fake = std::make_shared<FakeHttpClient>([] { return platform::engine::Time::Current().frameCount(); });
        prefs = std::make_shared<platform::engine::Preferences>(data);
        analytics = std::make_shared<logintest::LoginAnalytics>(&trace);
        root = platform::engine::GameObject::Create("Services");
        geoIp = root->AddComponent<server::CallGeoIp>();
        geoIp->url = "http://geo.test/json.gp";
        geoIp->SetServices(fake, analytics, prefs);
        downloader = root->AddComponent<server::GenericDownloader>();
        downloader->SetHttpClient(fake);
        // One frame passes before the test body starts, so the components are already part of a
        // running scene when first called.
        app->Step(0.1f);
    }
    ~LoginUnitWorld()
    {
        // The application goes before its data folder. The error_code overload is used because an
        // exception leaving a destructor would end the test program.
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) app->Step(0.1f);
    }

    std::string data = callstest::TempDir("login-unit");
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<FakeHttpClient> fake;
    std::shared_ptr<platform::engine::Preferences> prefs;
    std::shared_ptr<logintest::LoginAnalytics> analytics;
    // These three are plain pointers to objects made through the engine; the world does not delete
    // them.
    platform::engine::GameObject* root = nullptr;
    server::CallGeoIp* geoIp = nullptr;
    server::GenericDownloader* downloader = nullptr;
    callstest::Trace trace;
};

const std::string kGeoReply = R"({"geoplugin_countryCode":"AR","geoplugin_countryName":"Argentina","geoplugin_city":"Rosario"})";

// One lookup with nothing stored: the reply, whether the success callback is expected, whether the
// text is saved, and the country code and analytics entries left behind.
struct GeoCase {
    const char* name;
    platform::net::HttpResponse reply;
    bool ok;
    bool stored;
    std::string country;
    callstest::Trace analytics;
};

class LoginGeoIpFirstStart : public ::testing::TestWithParam<GeoCase> {};

TEST_P(LoginGeoIpFirstStart, AnswersOnceAndStoresOnlyAReadableObject)
{
    const auto& c = GetParam();
    LoginUnitWorld w;
    w.fake->QueueReply(c.reply);
    int oks = 0, fails = 0;
    w.geoIp->Localize([&](const server::GeoIpResult&) { ++oks; }, [&] { ++fails; });
    // Neither callback may run inside Localize when nothing is stored; the answer needs frames.
    EXPECT_EQ(oks + fails, 0);
    w.Frames(3);
    EXPECT_EQ(oks, c.ok ? 1 : 0);
    EXPECT_EQ(fails, c.ok ? 0 : 1);
    // "-" is only the default for a missing key, so the left side is true exactly when some text
    // was saved.
    EXPECT_EQ(w.prefs->GetString("geoip_data", "-") != "-", c.stored);
    // The record exists after a failure too, then with the default country "ND", so callers can
    // read it either way.
    ASSERT_NE(w.geoIp->geoData(), nullptr);
    EXPECT_EQ(w.geoIp->geoData()->geoplugin_countryCode, c.country);
    EXPECT_EQ(w.trace, c.analytics);
    EXPECT_TRUE(w.log.Contains("#networking# Calling geo ip..."));
    EXPECT_TRUE(w.log.Contains("#networking# Geo ip result: " + c.reply.body));
    EXPECT_EQ(w.fake->requests().size(), 1u);
}

// An unreachable host and a 404 fail without an analytics entry, while a 200 whose body is
// unusable adds GEOIP_FAILED. "[1,2]" is valid JSON but no object, so it counts as unusable and is
// not stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginGeoIpFirstStart,
    ::testing::Values(GeoCase{"ok", {false, {}, 200, kGeoReply}, true, true, "AR", {}},
                      GeoCase{"unreachable", {true, "connection refused", 0, {}}, false, false, "ND", {}},
                      GeoCase{"notFound", {false, {}, 404, "<html>404</html>"}, false, false, "ND", {}},
                      GeoCase{"notJson", {false, {}, 200, "<html>hello</html>"}, false, false, "ND", {"error GEOIP_FAILED"}},
                      GeoCase{"jsonButNoObject", {false, {}, 200, "[1,2]"}, false, false, "ND", {"error GEOIP_FAILED"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoginGeoIp, AStoredReplyAnswersAtOnceAndTheBackgroundRefreshOnlyReplacesTheText)
{
    LoginUnitWorld w;
    w.prefs->SetString("geoip_data", kGeoReply);
    const std::string changed = R"({"geoplugin_countryCode":"UY"})";
    w.fake->QueueReply(200, changed);
    std::string seen;
    int fails = 0;
    w.geoIp->Localize([&](const server::GeoIpResult& r) { seen = r.geoplugin_countryCode; }, [&] { ++fails; });
    EXPECT_EQ(seen, "AR");   // before Localize returned
    EXPECT_TRUE(w.log.Contains("GEO IP CACHED!"));
    // The answer came from the stored text, yet one request is already out: the background
    // refresh.
    EXPECT_EQ(w.fake->requests().size(), 1u);
    w.Frames(3);
    EXPECT_EQ(w.prefs->GetString("geoip_data", "-"), changed);
    // The refresh wrote UY to the preferences but leaves the record in memory at AR until the next
    // Localize reads the text.
    EXPECT_EQ(w.geoIp->geoData()->geoplugin_countryCode, "AR");
    EXPECT_EQ(fails, 0);
    // A reply without a country name keeps the default of the fresh record.
    w.fake->QueueReply(200, changed);
    // No frame is stepped before the checks, so UY can only come from the stored text. The name is
    // "No disp" and not "Argentina", which shows that nothing is carried over from the previous
    // record.
    w.geoIp->Localize({}, {});
    EXPECT_EQ(w.geoIp->geoData()->geoplugin_countryCode, "UY");
    EXPECT_EQ(w.geoIp->geoData()->geoplugin_countryName, "No disp");
}

TEST(LoginGeoIp, AStoredTextThatDoesNotReadIsAFreshLookup)
{
    LoginUnitWorld w;
    w.prefs->SetString("geoip_data", "{broken");
    w.fake->QueueReply(200, kGeoReply);
    std::string seen;
    w.geoIp->Localize([&](const server::GeoIpResult& r) { seen = r.geoplugin_countryCode; }, {});
    EXPECT_EQ(seen, "");
    // The unreadable text gave no early answer; the callback comes with the reply, which also
    // replaces the broken text.
    w.Frames(3);
    EXPECT_EQ(seen, "AR");
    EXPECT_EQ(w.prefs->GetString("geoip_data", "-"), kGeoReply);
}

TEST(LoginGeoIp, TheReplyNeverReachesAnalytics)
{
    LoginUnitWorld w;
    // "Rosario" marks the reply body. It may show up in log lines of debug level only, and the
    // analytics entry has to be the bare error name.
    w.fake->QueueReply(200, "Rosario-not-json");
    w.geoIp->Localize({}, [] {});
    w.Frames(3);
    ASSERT_EQ(w.trace, (callstest::Trace{"error GEOIP_FAILED"}));
    for (const auto& line : w.log.Texts()) {
        if (line.find("Rosario") != std::string::npos) {
            EXPECT_NE(line.find("[Debug] "), std::string::npos) << line;
        }
    }
}

// --- the downloader ---

struct DownloadCase {
    const char* name;
    int tries;
    std::vector<platform::net::HttpResponse> replies;
    std::vector<int> errorLineCounts;   // "Pending retries: n", in order
    std::string okText;                 // "" = no success
    std::vector<int> failCodes;
    std::size_t requests;
};

class LoginDownloader : public ::testing::TestWithParam<DownloadCase> {};

TEST_P(LoginDownloader, RetriesNetworkFailuresOnly)
{
    const auto& c = GetParam();
    LoginUnitWorld w;
    for (const auto& r : c.replies) w.fake->QueueReply(r);
    std::vector<std::string> oks;
    std::vector<int> fails;
    w.downloader->DownloadText("http://bucket.test/b1", c.tries, 5.0f, [&](const std::string& t) { oks.push_back(t); },
                               [&](std::int32_t code) { fails.push_back(code); });
    w.Frames(6);
    std::vector<int> counts;
    for (const auto& line : w.log.Texts(platform::engine::LogLevel::Error)) {
        const std::string prefix = "ERROR DOWNLOADING http://bucket.test/b1 Pending retries: ";
        // stoi stops at the first character that is no digit, so text after the count does no
        // harm.
        if (auto at = line.find(prefix); at != std::string::npos) counts.push_back(std::stoi(line.substr(at + prefix.size())));
    }
    EXPECT_EQ(counts, c.errorLineCounts);
    EXPECT_EQ(oks, c.okText.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.okText});
    EXPECT_EQ(fails, c.failCodes);
    EXPECT_EQ(w.fake->requests().size(), c.requests);
}

// A network failure with status 0, the same 0 that the failure callback receives once the tries
// are used up.
const platform::net::HttpResponse kRefused{true, "connection refused", 0, {}};

// The logged count still includes the try that just failed: three refusals log 3, 2, 1 and then
// fail once. A 404 or 500 did bring a reply, so its body goes to the success callback without a
// retry. With zero tries there is no request and no callback of either kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginDownloader,
    ::testing::Values(DownloadCase{"unreachable", 3, {kRefused, kRefused, kRefused}, {3, 2, 1}, "", {0}, 3},
                      DownloadCase{"secondTryWorks", 3, {kRefused, {false, {}, 200, "text"}}, {3}, "text", {}, 2},
                      DownloadCase{"notFoundIsASuccess", 3, {{false, {}, 404, "missing page"}}, {}, "missing page", {}, 1},
                      DownloadCase{"serverErrorIsASuccess", 3, {{false, {}, 500, "oops"}}, {}, "oops", {}, 1},
                      DownloadCase{"noTries", 0, {}, {}, "", {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoginDownloaderStop, NoCallbackFollowsAStop)
{
    LoginUnitWorld w;
    // Holding keeps the reply pending while the download is stopped; it is released afterwards.
    // Both callbacks raise the same counter, so zero rules out a late success and a late failure.
    w.fake->SetHold(true);
    w.fake->QueueReply(200, "late");
    int calls = 0;
    w.downloader->DownloadText("http://bucket.test/b1", 3, 0.0f, [&](const std::string&) { ++calls; },
                               [&](std::int32_t) { ++calls; });
    w.Frames(2);
    w.downloader->StopEngine();
    w.fake->SetHold(false);
    w.Frames(4);
    EXPECT_EQ(calls, 0);
}

} // namespace
