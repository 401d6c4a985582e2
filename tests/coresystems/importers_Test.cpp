/*
 * Runs the sheet parsers and the import command against a small HTTP server on the loopback
 * address, so the way from request to JSON text is exercised without a remote service. A test
 * fills the server's reply table, builds a Feed that points at it, calls a parser, and then checks
 * the JSON and, where it matters, the report or the order of requested sheets. Every test has its
 * own server and so starts with an empty table and request log. Replies must be in the table
 * before the parser runs, since a key with no entry is answered with 404.
 */
#include "coresystems/rules/GachaController.h"
#include "coresystems/rules/GachaParser.h"
#include "coresystems/rules/GenericParser.h"
#include "devtools/importers/FireImport.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

using ornavik::gachaparser::GachaParser;
using ornavik::genericparser::GenericParser;
using ornavik::sheets::Feed;
using ornavik::sheets::ImportReport;
using json = nlohmann::ordered_json;

// Reads the file in binary mode so its bytes reach the server unchanged. A file that cannot be
// opened gives an empty string, not an error, so a mistyped name shows up later as a failed parse.
std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(FIRE_TEST_DIR) + "/coresystems/fixtures/feeds/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A feed on 127.0.0.1 answering "/feeds/list/<id>/<sheet>/public/values" from a table; the paths it was
// asked for are kept in order.
struct FeedServer {
    httplib::Server http;
    std::thread thread;
    int port = 0;
    // The handler reads this under the mutex but tests write it directly, so change it only
    // between parser calls.
    std::map<std::string, std::string> replies;  // "<id>/<sheet>" -> body; "404", "stall" are special
    std::mutex mutex;
    std::vector<std::string> asked;
    std::condition_variable wake;
    bool stopping = false;

    FeedServer()
    {
        http.Get(R"(/feeds/list/([^/]+)/([^/]+)/public/values)", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string key = req.matches[1].str() + "/" + req.matches[2].str();
            std::string body;
            {
                // A unique_lock is needed because the stall branch waits on it. The wait releases
                // the mutex, so a stalled request does not block Asked() or the handling of other
                // requests.
                std::unique_lock lock(mutex);
                asked.push_back(key);
                auto it = replies.find(key);
                body = it == replies.end() ? "404" : it->second;
                if (body == "stall") {
                    // Holds the request open until the server is destroyed or 30 seconds pass. The
                    // client is expected to give up long before, on the timeout passed to
                    // MakeFeed.
                    wake.wait_for(lock, std::chrono::seconds(30), [this] { return stopping; });
                    res.status = 500;
                    return;
                }
            }
            if (body == "404") {
                res.status = 404;
                return;
            }
            res.set_content(body, "application/json");
        });
        // Binding happens before the thread starts, so the port is known when Base() is first
        // called. The constructor then waits until the server is running, so neither a request nor
        // stop() can come too early.
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The order matters: stopping is set under the mutex and announced first, so that a stalled
    // handler returns at once. Otherwise the shutdown could wait for the rest of its 30 seconds.
    ~FeedServer()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        http.stop();
        thread.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }
    // The timeout is in seconds; depth limits how far sheets may nest inside one another.
    Feed MakeFeed(double timeout = 5, int depth = 4) { return Feed{devtools::HttpFetchPort(timeout), {Base(), depth}}; }
    // Returns a copy taken under the mutex, because handlers append from the server's threads.
    std::vector<std::string> Asked()
    {
        std::lock_guard lock(mutex);
        return asked;
    }
};

struct Importers : ::testing::Test {
    FeedServer feed;
    void SetUp() override { platform::engine::Log::SetConsoleEnabled(false); }
};

TEST_F(Importers, GachaFromBothSheets)
{
    feed.replies["book/1"] = Fixture("gacha_prizes.json");
    feed.replies["book/2"] = Fixture("gacha_categories.json");
    ImportReport report;
    const json out = json::parse(GachaParser::ParseExcelToJsonString(feed.MakeFeed(), "book", 1, 2, report));
    // The categories sheet is fetched before the prizes sheet, and each is fetched once.
    EXPECT_EQ(feed.Asked(), (std::vector<std::string>{"book/2", "book/1"}));
    EXPECT_TRUE(report.complete);
    EXPECT_EQ(out["categories"]["coins"].size(), 2u);
    EXPECT_EQ(out["categories"]["gear"][0]["json"], "sword_1");
    const json& wooden = out["gachas"]["daily"][0];
    // Comparing the dumped text also fixes the order of the keys, which ordered_json keeps as
    // inserted. The cell "1,x,3" becomes [1,null,3]: the unreadable part keeps its place, so later
    // columns do not shift. The key is spelled "hightlight" in the output, and readers must use
    // that spelling.
    EXPECT_EQ(wooden.dump(), R"({"id":"wooden","weight":3,"force_total":2,"force_total_columns":[1,null,3],)"
                             R"("prizes":[{"category":"coins","qty":1,"force_qty":"10-20","probability":1,"hightlight":true}]})");
    const json& golden = out["gachas"]["daily"][1];
    EXPECT_EQ(golden["weight"], 0);
    EXPECT_EQ(golden["force_total_columns"], json::array());
    EXPECT_EQ(golden["prizes"][0]["probability"], 0.5);
    EXPECT_EQ(golden["prizes"][0]["hightlight"], false);
    EXPECT_EQ(golden["prizes"][1]["probability"], 1);
    EXPECT_EQ(golden["prizes"][1]["hightlight"], true);
    // A missing column of a prize in use reads as an empty cell.
    EXPECT_EQ(out["gachas"]["weekly"][0]["prizes"][0]["qty"], 0);
    std::size_t warnings = 0;
    for (const auto& w : report.warnings)
        if (w.find("sheet 1 of book, row ") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 3u);

    // Round trip: a definition whose cells all read drives a launch.
    std::string clean = Fixture("gacha_prizes.json");
    // The 5 is the length of "1,x,3". If the fixture lost that text, find would return npos and
    // replace would throw, so the test cannot pass on unchanged data.
    clean.replace(clean.find("1,x,3"), 5, "1,3");
    feed.replies["book/1"] = clean;
    const std::string definition = GachaParser::ParseExcelToJsonString(feed.MakeFeed(), "book");
    // The callback returns 0 whatever its argument, so the draw is the same on every run. The
    // quantity is still checked as a range, taken from the "10-20" cell.
    ornavik::gacha::GachaController controller([](int32_t) { return 0; });
    controller.SetDefinition(definition);
    const auto launched = controller.Launch("daily");
    ASSERT_TRUE(launched.has_value());
    const json drawn = json::parse(*launched);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]["type"], "RESOURCES");
    EXPECT_EQ(drawn[0]["json"], "gold");
    EXPECT_GE(drawn[0]["value"].get<int>(), 10);
    EXPECT_LE(drawn[0]["value"].get<int>(), 20);
}

TEST_F(Importers, GachaWithAFailingSheetAnswersTheEmptyDefinition)
{
    struct Case {
        const char* prizes;
        const char* categories;
    };
    // The prizes sheet fails in four ways: not found, no answer in time, a body that is not JSON,
    // and valid JSON that has no entries.
    for (Case c : {Case{"404", "{}"}, Case{"stall", "{}"}, Case{"not json", "{}"}, Case{"{\"feed\":{}}", "{}"}}) {
        feed.replies["book/1"] = c.prizes;
        feed.replies["book/2"] = Fixture("gacha_categories.json");
        ImportReport report;
        // The categories sheet is good in every case, yet its data is left out too: the result is
        // whole or empty. The 0.5 second timeout is what ends the stall case.
        EXPECT_EQ(GachaParser::ParseExcelToJsonString(feed.MakeFeed(0.5), "book", 1, 2, report), R"({"categories":{},"gachas":{}})")
            << c.prizes;
        EXPECT_FALSE(report.complete);
        ASSERT_FALSE(report.errors.empty());
        EXPECT_NE(report.errors[0].find("sheet 1 of book"), std::string::npos) << report.errors[0];
    }
}

TEST_F(Importers, GenericRowsAndTypes)
{
    feed.replies["gen/3"] = Fixture("generic.json");
    ImportReport report;
    const json out = json::parse(GenericParser::ParseSheetToString(feed.MakeFeed(), "gen", 3, report));
    ASSERT_TRUE(out.contains("a"));
    const json& a = out["a"];
    // Two rows share the key "a" and the later one wins; the first row's name is "first_one".
    EXPECT_EQ(a["name"], "second");
    EXPECT_EQ(a["active"], false);
    EXPECT_EQ(a["levels"], json::array({3}));
    // These keys are present and hold null. Indexing a const json with a missing key is undefined,
    // so absence has to be tested with contains, as for tags.
    EXPECT_TRUE(a["count"].is_null());
    EXPECT_TRUE(a["rate"].is_null());
    // The first row does have tags, so a repeated key replaces the whole record and does not merge
    // into it.
    EXPECT_FALSE(a.contains("tags"));
    EXPECT_EQ(a["flag"], true);
    EXPECT_EQ(out["b-key"]["plain"], "");
    EXPECT_EQ(out[""], json::object());
    EXPECT_EQ(out.size(), 3u);
    EXPECT_FALSE(report.warnings.empty());

    // The first row alone: the values of the other types.
    json first;
    {
        std::string text = Fixture("generic.json");
        json whole = json::parse(text);
        // Keeps only the first row, which the later row with the same key would otherwise hide.
        whole["feed"]["entry"] = json::array({whole["feed"]["entry"][0]});
        feed.replies["gen/4"] = whole.dump();
        ImportReport r;
        first = json::parse(GenericParser::ParseSheetToString(feed.MakeFeed(), "gen", 4, r))["a"];
    }
    EXPECT_EQ(first["name"], "first_one");
    EXPECT_EQ(first["active"], true);
    EXPECT_EQ(first["levels"], json::parse("[1,2.5]"));
    EXPECT_EQ(first["count"], 12);
    EXPECT_EQ(first["rate"], 0.25);
    EXPECT_EQ(first["tags"], json::parse(R"(["x","y"])"));
    EXPECT_EQ(first["grid"], json::parse("[[1,2],[3,4.5]]"));
    EXPECT_FALSE(first.contains("note"));
    EXPECT_FALSE(first.contains("ignorefieldnote"));
}

TEST_F(Importers, DatesAreTheMachinesLocalTime)
{
    json whole = json::parse(Fixture("generic.json"));
    whole["feed"]["entry"] = json::array({whole["feed"]["entry"][2]});
    feed.replies["d/1"] = whole.dump();
    const char* before = std::getenv("TZ");
    // Copied because setenv may invalidate the text getenv returned. Afterwards the pointer is
    // used only to tell an unset variable from a set one.
    const std::string saved = before ? before : "";
    // In POSIX notation "FIX-2" lies two hours ahead of UTC, so the same wall clock time comes
    // 7200 seconds earlier: 1608890400 - 7200 = 1608883200.
    for (auto [zone, seconds] : {std::pair{"UTC0", 1608890400LL}, {"FIX-2", 1608883200LL}}) {
        setenv("TZ", zone, 1);
        tzset();
        ImportReport report;
        const json out = json::parse(GenericParser::ParseSheetToString(feed.MakeFeed(), "d", 1, report));
        EXPECT_EQ(out["b-key"]["start"], seconds) << zone;
    }
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(Importers, CalcSheetsNestStopAtCyclesAndDepthAndNeverFollowAddresses)
{
    feed.replies["feedX/1"] = Fixture("calc_parent.json");
    feed.replies["feedX/2"] = Fixture("calc_child.json");
    ImportReport report;
    const json out = json::parse(GenericParser::ParseSheetToString(feed.MakeFeed(), "feedX", 1, report));
    EXPECT_EQ(out["p"]["child"]["c"]["value"], "7");
    // A sheet that refers back to itself gives null and is not fetched again; the request list
    // below shows sheet 1 only once.
    EXPECT_TRUE(out["p"]["self"].is_null());
    EXPECT_TRUE(out["p"]["bad"].is_null());
    EXPECT_EQ(feed.Asked(), (std::vector<std::string>{"feedX/1", "feedX/2"}));
    EXPECT_EQ(report.warnings.size(), 2u);

    ImportReport shallow;
    // With depth 1 the child sheet that resolved above, under the default of 4, now reads as null.
    const json limited = json::parse(GenericParser::ParseSheetToString(feed.MakeFeed(5, 1), "feedX", 1, shallow));
    EXPECT_TRUE(limited["p"]["child"].is_null());
}

TEST_F(Importers, MalformedIdsAreRefusedBeforeAnyRequest)
{
    // The sheet numbers 0 and 10000 are both out of range. A refusal gives an empty object and an
    // incomplete report, and the server sees no request.
    for (auto [id, sheet] : {std::pair{"../x", 1LL}, {"a b", 1LL}, {"ok", 0LL}, {"ok", 10000LL}}) {
        ImportReport report;
        EXPECT_EQ(GenericParser::ParseSheetToString(feed.MakeFeed(), id, sheet, report), "{}");
        EXPECT_FALSE(report.complete);
    }
    EXPECT_TRUE(feed.Asked().empty());
}

TEST_F(Importers, FireImportExitCodes)
{
    feed.replies["gen/3"] = Fixture("generic.json");
    std::ostringstream out, err;
    // Exit code 0 means the import succeeded. The settings directory does not exist, so the
    // address can come only from --base-url.
    EXPECT_EQ(devtools::RunFireImport({"sheet", "gen", "3", "--base-url", feed.Base()}, "/nonexistent", out, err), 0);
    EXPECT_EQ(json::parse(out.str())["a"]["name"], "second");
    std::ostringstream out2, err2;
    // Sheet 9 has no reply, so the fetch fails and the code is 1. Standard output still carries a
    // valid empty object, while the reason goes to the error stream.
    EXPECT_EQ(devtools::RunFireImport({"sheet", "gen", "9", "--base-url", feed.Base(), "--timeout", "1"}, "/nonexistent", out2, err2), 1);
    EXPECT_NE(err2.str().find("sheet 9 of gen"), std::string::npos);
    EXPECT_EQ(out2.str(), "{}\n");
    std::ostringstream out3, err3;
    // Code 2 covers calls that cannot start: no address here, then a missing sheet number, then an
    // unknown command.
    EXPECT_EQ(devtools::RunFireImport({"sheet", "gen", "3"}, "/nonexistent", out3, err3), 2);
    EXPECT_EQ(devtools::RunFireImport({"sheet", "gen", "--base-url", feed.Base()}, "/nonexistent", out3, err3), 2);
    EXPECT_EQ(devtools::RunFireImport({"spin", "gen", "1", "--base-url", feed.Base()}, "/nonexistent", out3, err3), 2);
    // The shipped settings name no address.
    EXPECT_EQ(devtools::RunFireImport({"gacha", "book"}, FIRE_CONTENT_DIR, out3, err3), 2);
}

} // namespace
