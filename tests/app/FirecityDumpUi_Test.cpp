/*
 * Runs the game binary through the shell and checks the text dumps of its user interface. Firecity
 * returns the output, Dumps cuts it into complete dumps, and the other helpers pick canvases,
 * labels or GUI blocks out of one dump, so the tests rest on the exact line format. The fixture
 * gives each test its own data directory. Whatever a run stores there is still present for the
 * next one, so tests that compare runs empty it in between.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The code remains -1 when the game could not be started or was ended by a signal.
struct RunOutput {
    int exitCode = -1;
    std::string output;
};

RunOutput Firecity(const std::string& environment, const std::string& args)
{
    RunOutput r;
    // The environment text stands before the command as NAME=value, so it applies to this one run;
    // an empty text leaves just a leading space.
    const std::string cmd = environment + " " + std::string(FIRECITY_BINARY) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) r.output += buf;
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A loopback port that nothing listens on: bound once to learn a free number, then closed.
int DeadPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system to pick a free port, and getsockname then tells which one it picked.
    a.sin_port = 0;
    socklen_t n = sizeof a;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
        if (s >= 0) ::close(s);
        // When no free number can be learned a fixed one is returned, so callers get a port to use
        // either way.
        return 9;
    }
    ::close(s);
    // The port is stored in network byte order. Without the conversion 8080 would read as 36895 on
    // a little-endian machine.
    return ntohs(a.sin_port);
}

// The dumps in the output, each from "== ui frame" to "== end ui".
std::vector<std::string> Dumps(const std::string& output)
{
    std::vector<std::string> dumps;
    std::istringstream lines(output);
    std::string current;
    bool in = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("== ui frame", 0) == 0) {
            in = true;
            // A new header discards what was gathered for a dump that never reached its end line,
            // so only complete dumps are returned.
            current.clear();
        }
        // Appending sits between the two marker tests, so both the header and the end line become
        // part of the dump.
        if (in) current += line + "\n";
        if (in && line == "== end ui") {
            dumps.push_back(current);
            in = false;
        }
    }
    return dumps;
}

// The canvas lines of a dump, top-most first.
std::vector<std::string> Canvases(const std::string& dump)
{
    std::vector<std::string> out;
    std::istringstream lines(dump);
    // The name starts after the seven characters of "canvas " and runs to the next space: "canvas
    // Header layer=UI" gives "Header".
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("canvas ", 0) == 0) out.push_back(line.substr(7, line.find(' ', 7) - 7));
    return out;
}

// Gives each test an empty data directory. The process id and the test name are both in its path,
// so tests running at once, in separate processes, do not share one.
class FirecityDumpUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() / ("firecity_dump_" + std::to_string(::getpid()) + "_" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left behind.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The quotes keep a path with spaces together as one shell argument.
    std::string Data() const { return "--data '" + dir_.string() + "'"; }
    std::filesystem::path dir_;
};

TEST_F(FirecityDumpUiTest, WithTheServerUnreachableTheLoginErrorPopupLiesOverTheSplash)
{
    // Nothing listens on this port, so the login cannot reach a server.
    const std::string env = "FIRECITY_SERVER_URL=http://127.0.0.1:" + std::to_string(DeadPort());
    const RunOutput r = Firecity(env, "--seconds 60 --dump-ui " + Data());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto dumps = Dumps(r.output);
    ASSERT_EQ(dumps.size(), 1u) << r.output;
    const auto canvases = Canvases(dumps[0]);
    // Two canvases are needed before the next lines may index them; the list is top-most first, so
    // the popup at 0 lies over the splash at 1.
    ASSERT_GE(canvases.size(), 2u) << dumps[0];
    EXPECT_EQ(canvases[0], "LoginErrorPopup") << dumps[0];
    EXPECT_EQ(canvases[1], "Splash") << dumps[0];
    EXPECT_NE(dumps[0].find("text=\"The game could not sign you in. Check your connection and start the game again.\""),
              std::string::npos)
        << dumps[0];
    EXPECT_NE(dumps[0].find("text=\"Error code: 4\""), std::string::npos) << dumps[0];
}

TEST_F(FirecityDumpUiTest, InPlayEveryHourlyDumpShowsNoBootScreen)
{
    // A run without dumps is the reference for the report lines compared at the end.
    const RunOutput plain = Firecity("", "--hours 2 " + Data());
    // The second run must also begin with an empty directory, or it would find the first run's
    // data and the two reports would not be comparable.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    const RunOutput r = Firecity("", "--hours 2 --dump-ui=hourly " + Data());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto dumps = Dumps(r.output);
    // Two hours give a dump after 01:00, one after 02:00 and a final one.
    ASSERT_EQ(dumps.size(), 3u) << "one after each report line and one at the end\n" << r.output;
    for (const std::string& dump : dumps)
        for (const char* name : {"Splash", "LoadingScreen", "LoginErrorPopup", "NewVersionPopup"})
            EXPECT_EQ(dump.find(name), std::string::npos) << name << "\n" << dump;

    // Keeps the part of a report line before its first " |", such as "day 0 01:00", so the figures
    // behind it are not compared.
    auto reports = [](const std::string& output) {
        std::vector<std::string> out;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("day ", 0) == 0) out.push_back(line.substr(0, line.find(" |")));
        return out;
    };
    EXPECT_EQ(reports(r.output), reports(plain.output));
    EXPECT_EQ(reports(r.output), (std::vector<std::string>{"day 0 01:00", "day 0 02:00"}));
}

// The lines of one canvas's block: from its "canvas <name> " line to the next canvas.
std::string CanvasBlock(const std::string& dump, const std::string& name)
{
    // The space after the name prevents a partial match: looking for "Main" does not find
    // "MainMenu".
    const size_t start = dump.find("canvas " + name + " ");
    if (start == std::string::npos) return {};
    const size_t end = dump.find("\ncanvas ", start);
    // The last canvas has no successor, so its block runs to the end of the dump.
    return dump.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The text of the label under `widget` in a block ("" when there is none).
std::string AmountOf(const std::string& block, const std::string& widget)
{
    // Each search starts where the one before it matched: the widget, the first Amount after it,
    // then the first text after that. A miss at any step gives an empty string.
    const size_t at = block.find("  " + widget + " [");
    if (at == std::string::npos) return {};
    const size_t amount = block.find("Amount [", at);
    const size_t quote = amount == std::string::npos ? amount : block.find("text=\"", amount);
    if (quote == std::string::npos) return {};
    // The opening text=" is six characters long. For text="50" the value starts at quote + 6, the
    // closing quote is found two further on, and the length comes to 2.
    return block.substr(quote + 6, block.find('"', quote + 6) - quote - 6);
}

TEST_F(FirecityDumpUiTest, InPlayEveryHourlyDumpShowsTheTopBarAndTheMainMenu)
{
    const RunOutput r = Firecity("", "--tutorials wait --hours 2 --dump-ui=hourly " + Data());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("[E]"), std::string::npos) << r.output;
    const auto dumps = Dumps(r.output);
    ASSERT_EQ(dumps.size(), 3u) << r.output;
    for (const std::string& dump : dumps) {
        const std::string header = CanvasBlock(dump, "Header");
        ASSERT_FALSE(header.empty()) << dump;
        // Finding the text at position 0 with rfind is a starts-with test, so the block's first
        // line must match in full, layer and order included.
        EXPECT_EQ(header.rfind("canvas Header layer=UI order=99\n", 0), 0u) << header;
        EXPECT_FALSE(AmountOf(header, "MoneyWidget").empty()) << header;
        // The gem count is pinned to 50 in each of the three dumps, while the money label only has
        // to show something.
        EXPECT_EQ(AmountOf(header, "GemsWidget"), "50") << header;
        EXPECT_EQ(header.find("TechWidget"), std::string::npos) << "no tech earned yet\n" << header;
        const std::string main = CanvasBlock(dump, "MainMenu");
        EXPECT_NE(main.find("menu(visible focus sort=10)"), std::string::npos) << dump;
        // The two spaces before a name and the bracket after it make the match cover the whole
        // name, so a longer name that ends in "MapButton" does not count.
        for (const char* button : {"MainStationButton", "ShopButton", "WorkshopButton", "CardsButton", "QuestsButton",
                                   "SettingsButton", "GameServiceButton", "MapButton"})
            EXPECT_NE(main.find(std::string("  ") + button + " ["), std::string::npos) << button << "\n" << main;
        for (const char* hidden : {"LabButton", "PrestigeButton"})
            EXPECT_EQ(main.find(std::string("  ") + hidden + " ["), std::string::npos) << "no tech, no prestige yet\n" << main;
        const size_t station = main.find("  MainStationButton [");
        ASSERT_NE(station, std::string::npos) << main;
        // The search for the label is limited to the lines between the station and shop buttons,
        // so a "1" on another button cannot satisfy it. This relies on the shop button following
        // the station button in the dump.
        const std::string stationButton = main.substr(station, main.find("  ShopButton [") - station);
        EXPECT_NE(stationButton.find("Label ["), std::string::npos) << main;
        EXPECT_NE(stationButton.find("text=\"1\""), std::string::npos) << "the first district's station\n" << main;
        EXPECT_TRUE(CanvasBlock(dump, "FireStationMenu").empty()) << dump;
        // Nobody taps, so the first tutorial waits on its first line, typed out in full.
        const std::string dialogue = CanvasBlock(dump, "DialogPopup");
        EXPECT_NE(dialogue.find("text=\"Welcome, Chief! The city needs a fire service, and it's yours to run.\""),
                  std::string::npos)
            << dump;
        EXPECT_NE(dialogue.find("text=\"Captain\""), std::string::npos) << dialogue;
    }
}

} // namespace

namespace {

// The report lines of a run, in order. The count of passers-by out walking is left out: they set off by
// the frames the login took over real loopback HTTP, which no pinned clock fixes.
std::vector<std::string> ReportLines(const std::string& output)
{
    std::vector<std::string> out;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // Keeps the opening "start day" line as well as the periodic "day" lines.
        if (line.rfind("start day ", 0) != 0 && line.rfind("day ", 0) != 0) continue;
        const size_t walking = line.find("| walking ");
        if (walking != std::string::npos) {
            // "| walking " is ten characters long, which puts figure on the first digit: "|
            // walking 12 |" becomes "| walking * |", whatever the number of digits.
            const size_t figure = walking + 10;
            line.replace(figure, line.find(' ', figure) - figure, "*");
        }
        out.push_back(line);
    }
    return out;
}

// The lines of the dump's GUI blocks, from its first "gui " line to the first canvas.
std::string GuiBlocks(const std::string& dump)
{
    // The newline in the search pins "gui " to the start of a line; the dump's own header line
    // always comes before it.
    const size_t start = dump.find("\ngui ");
    if (start == std::string::npos) return {};
    const size_t end = dump.find("\ncanvas ", start);
    // Starts one past the newline but keeps the length end - start, so the line break before the
    // canvas is included and the last GUI line stays whole.
    return dump.substr(start + 1, end == std::string::npos ? std::string::npos : end - start);
}

TEST_F(FirecityDumpUiTest, TheDebugEditorOptionOpensTheOverlayAboveEveryCanvas)
{
    // The expected texts are given in the order they appear in the dump; an empty list stands for
    // a run without the overlay.
    struct Case {
        const char* option;
        std::vector<const char*> expected;
    };
    const std::vector<Case> cases = {
        {"--debug-editor=CoreServer",
         {"gui GameEditorBar", "text=\"TestUI\"", "text=\"CoreServer\"", "text=\"InApp\"", "text=\"Player\"",
          "gui GameEditorMenu", "text=\"Echo\"", "text=\"Not sent\""}},
        {"--debug-editor=TestUI",
         {"text=\"GameSceneController\"", "text=\"TestUI2\"", "text=\"Toggle\"", "text=\"IntField\"",
          "text=\"FloatField\"", "text=\"TextField\"", "text=\"\u25B7 Collapsible\""}},
        {"--debug-editor=Player",
         // The field and the id label, both hidden.
         {"text=\"Register\"", "text=\"Relogin\"", "text=\"LocalUserId\"", "text=<hidden>", "text=<hidden>",
          "text=\"\u25B7 Resources\""}},
        {"", {}},
    };
    // On a pinned clock the overlay changes nothing of the report: the plain run's lines are the reference.
    std::vector<std::string> plainReport;
    // Walks the cases backwards so that the plain run, last in the list, fills plainReport before
    // the others are compared with it. A new case must therefore go before that entry.
    for (auto k = cases.rbegin(); k != cases.rend(); ++k) {
        SCOPED_TRACE(k->option);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        const RunOutput r =
            Firecity("", std::string("--tutorials wait --hours 1 --clock 1800000000 --dump-ui ") + k->option + " " +
                             Data());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(r.output.find("[E]"), std::string::npos) << r.output;
        const auto dumps = Dumps(r.output);
        ASSERT_EQ(dumps.size(), 1u) << r.output;
        const std::string blocks = GuiBlocks(dumps[0]);
        if (k->expected.empty()) {
            EXPECT_EQ(blocks, "") << dumps[0];
            plainReport = ReportLines(r.output);
            // One hour gives two report lines, the one at the start and the one after the hour.
            ASSERT_EQ(plainReport.size(), 2u) << r.output;
            continue;
        }
        EXPECT_EQ(ReportLines(r.output), plainReport);
        // The first line break ends the dump's header, so equal positions mean that a "gui " line
        // follows it directly.
        EXPECT_EQ(dumps[0].find("\ngui "), dumps[0].find('\n')) << "the GUI blocks come first\n" << dumps[0];
        size_t at = 0;
        for (const char* part : k->expected) {
            const size_t found = blocks.find(part, at);
            EXPECT_NE(found, std::string::npos) << part << "\n" << blocks;
            // Moving past each match enforces the order and makes repeated entries count
            // separately: the two hidden texts of the Player case need two occurrences. After a
            // miss the position stays, so the remaining texts are still checked.
            if (found != std::string::npos) at = found + 1;
        }
        EXPECT_EQ(blocks.find("ListPicker"), std::string::npos) << "no picker while the section is closed";
        // The bar holds the four panel buttons and nothing else.
        const std::string bar = blocks.substr(0, blocks.find("gui GameEditorMenu"));
        // The bar's text ends where the menu's block begins, so the menu's own buttons are not
        // counted.
        int buttons = 0;
        for (size_t b = bar.find("button ["); b != std::string::npos; b = bar.find("button [", b + 1)) ++buttons;
        EXPECT_EQ(buttons, 4) << bar;
        // The stored id is the account's credential: never in the dump.
        std::ifstream prefs(dir_ / "prefs.json");
        const std::string stored((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
        const size_t key = stored.find("\"lpid\"");
        ASSERT_NE(key, std::string::npos);
        const size_t open = stored.find("\"text\": \"", key);
        ASSERT_NE(open, std::string::npos);
        // Nine is the length of the searched text up to and including the opening quote of the
        // value; the id is what lies between there and the next quote.
        const std::string id = stored.substr(open + 9, stored.find('"', open + 9) - open - 9);
        // An empty id would be found at position 0 of the output and make the next check fail
        // without a leak.
        ASSERT_FALSE(id.empty());
        // The output holds both streams, so this covers the log lines as well as the dump.
        EXPECT_EQ(r.output.find(id), std::string::npos) << "the stored id leaked";
    }
}

} // namespace
