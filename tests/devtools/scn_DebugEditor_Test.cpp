// The debug overlay in the real game, against the built-in local server: the echo call and the
// two account switches through the restart.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devtools/editor/CoreServerGameEditorMenu.h"
#include "devtools/editor/GameEditor.h"
#include "devtools/editor/TestUIGameEditorMenu.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Preferences.h"
#include "server/calls/CallEcho.h"
#include "platform/gui/GuiDriver.h"
#include "server/UserModel.h"
#include "server/gamedata/IGameStaticModel.h"
#include "game/scn_Boot.h"
#include "localserver/LocalServer.h"
#include "localserver/UserStore.h"

namespace {

using devtools::GameEditor;
using platform::gui::GuiDriver;
using platform::gui::GuiNodeKind;
using platform::gui::ImmediateGui;

// Boots the real game with its built-in server in a folder of its own, opens the debug overlay and
// drives it by pressing buttons and reading the nodes drawn in the last frame. A press acts on the
// overlay, the game is then stepped frame by frame, and the outcome is read from labels, from the
// game's container or from the server's database. The server answers over loopback, so waits go
// through StepUntil, which also lets real time pass. InAppScenario reuses all this and swaps the
// content folder before the boot.
class DebugEditorScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id plus test name gives each test its own folder, so parallel runs do not share
        // a database or a save.
        dir = std::filesystem::temp_directory_path() /
              ("scn_editor_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        game = std::make_unique<scntest::BootedGame>(dir, ContentRoot());
        ASSERT_TRUE(game->StepUntilPlaying());
        Show();
    }
    void TearDown() override
    {
        // The game goes first: its server works on files under dir, which the next line deletes.
        game.reset();
        std::filesystem::remove_all(dir);
    }
    // Called from SetUp, where virtual dispatch already reaches an override, and after dir is set
    // and emptied, so an override may build its content there.
    virtual std::string ContentRoot() { return FIRE_CONTENT_DIR; }
    void Show()
    {
        ASSERT_NE(GameEditor::instance(), nullptr);
        GameEditor::instance()->isShown = true;
        // lastFrame() holds what was drawn, so the open overlay can be read only after frames have
        // run.
        game->app->Step(1.0f / 60.0f);
        game->app->Step(1.0f / 60.0f);
    }
    const ImmediateGui& gui() const { return ImmediateGui::Of(*game->app); }
    std::string Label(std::string_view startsWith) const
    {
        // rfind with position 0 can match only at the start, so this is a prefix test: "ID: "
        // finds "ID: 42" and returns that whole text. The first match in draw order wins, and no
        // match gives an empty string.
        for (const auto& n : gui().lastFrame())
            if (n.kind == GuiNodeKind::Label && n.text.rfind(startsWith, 0) == 0) return n.text;
        return {};
    }
    bool HasLabel(std::string_view text) const { return gui().lastFrame().Find(text, GuiNodeKind::Label) != nullptr; }
    std::string StoredId() const
    {
        // Empty means either that no model is registered or that no id is stored. The container
        // itself is dereferenced unchecked, so the caller needs a game whose container exists.
        auto model = game->GameContainer()->TryResolve<server::gamedata::IGameStaticModel>();
        return model ? model->LocalUserId() : std::string();
    }
    int Users() const
    {
        sqlite3* db = nullptr;
        // Stays -1 when opening, preparing or stepping fails, so a failed read cannot pass for an
        // empty table.
        int count = -1;
        if (sqlite3_open_v2((dir / "localserver" / "fire.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM users", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                count = sqlite3_column_int(st, 0);
            sqlite3_finalize(st);
        }
        // Outside the if because SQLite usually hands back a handle even when opening fails, and
        // it still has to be closed; closing a null handle does nothing.
        sqlite3_close(db);
        return count;
    }
    // Frames (and a little real time for the loopback replies) until `done` holds.
    template <class F>
    bool StepUntil(F done, int frames = 1200)
    {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default 1200 frames are 20 seconds of game time and at least 1.2 seconds of real time.
        for (int i = 0; i < frames && !done(); ++i) {
            game->app->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more so that a condition met by the very last step still counts; done must
        // therefore bear repeated calls.
        return done();
    }

    // Constructed with the fixture, before SetUp boots the game, so it is in place for the boot's
    // messages too.
    platform::engine::LogCapture log;
    std::filesystem::path dir;
    std::unique_ptr<scntest::BootedGame> game;
};

TEST_F(DebugEditorScenario, EchoReachesTheServerAndComesBack)
{
    GuiDriver driver(*game->app);
    driver.Press("CoreServer");
    EXPECT_TRUE(HasLabel("Not sent"));
    driver.Press("Echo");
    EXPECT_TRUE(HasLabel("Sent, not replied"));
    // The reply needs real time to come back, so the label is polled rather than read after a
    // fixed number of frames.
    ASSERT_TRUE(StepUntil([&] { return HasLabel("echo success"); }));
    auto call = devtools::CoreServerGameEditorMenu::instance()->lastCall();
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->message, "Echo test string");
}

TEST_F(DebugEditorScenario, RegisterAndReloginRestartIntoTheAccountAsked)
{
    const std::string first = StoredId();
    ASSERT_FALSE(first.empty());
    GuiDriver driver(*game->app);
    driver.Press("Player");
    EXPECT_EQ(gui().lastFrame().Find("LocalUserId", GuiNodeKind::Field)->text, first);

    // The read below uses "unset" as its default, so an empty result proves that the key is
    // present with an empty value, not that it is missing.
    driver.Press("Register");
    // The press frame cleared the stored id (read from the preferences: the restart may be taking the
    // game scene's container down).
    EXPECT_EQ(game->app->Prefs().GetString("lpid", "unset"), "");
    EXPECT_TRUE(log.Contains("Sync Error event received"));
    // During the restart the id is first empty, then new. IsPlaying is tested first because
    // StoredId dereferences the container.
    ASSERT_TRUE(StepUntil([&] { return game->IsPlaying() && !StoredId().empty() && StoredId() != first; }));
    const std::string second = StoredId();
    EXPECT_EQ(Users(), 2);
    Show();
    driver.Press("Player");
    EXPECT_EQ(Label("ID: "), "ID: " + second);

    driver.SetText("LocalUserId", first);
    driver.Press("Relogin");
    EXPECT_EQ(StoredId(), first);
    // The stored id is already the old one at the press, so waiting on it would end at once. The
    // loaded user model shows that the restart really reached that account.
    ASSERT_TRUE(StepUntil([&] {
        if (!game->IsPlaying()) return false;
        auto user = game->GameContainer()->TryResolve<server::UserModel>();
        return user && user->id_user == first;
    }));
    // Still two: logging in again reused the first account instead of adding a third.
    EXPECT_EQ(Users(), 2);
}

TEST_F(DebugEditorScenario, TestPanelsKeepTheirValuesAndResetTheirOpenFlags)
{
    GuiDriver driver(*game->app);
    driver.Press("TestUI");
    EXPECT_TRUE(HasLabel("GameSceneController"));
    driver.SetText("IntField", "12");
    driver.Press("\u25B7 Collapsible");
    EXPECT_NE(gui().lastFrame().Find("ListPickerInt", GuiNodeKind::Label), nullptr);
    auto panel = devtools::TestUIGameEditorMenu::instance();
    EXPECT_EQ(panel->test6, "Value1");

    driver.Press("TestUI2");
    game->app->Step(1.0f / 60.0f);  // the push came mid-draw; the next pass draws the second panel
    EXPECT_EQ(GameEditor::instance()->currentMenuName(), "TestUI2");
    EXPECT_TRUE(HasLabel("Test Settings 2"));
    driver.Press("Back");
    EXPECT_EQ(GameEditor::instance()->currentMenuName(), "TestUI");
    EXPECT_FALSE(panel->collapsibleOpen);

    driver.Press("TestUI");  // closes it
    driver.Press("TestUI");
    EXPECT_EQ(panel->test2, 12);
    EXPECT_EQ(gui().lastFrame().Find("IntField", GuiNodeKind::Field)->text, "12");
    // ListPickerInt was drawn while the section was open, so its absence shows the section folded,
    // although the typed 12 survived.
    EXPECT_EQ(gui().lastFrame().Find("ListPickerInt", GuiNodeKind::Label), nullptr);
}

// The game's content with a fixture offer table in the server's game data: every entry of the real
// content is linked, and only the game-data bundle is written anew.
class InAppScenario : public DebugEditorScenario {
protected:
    // Runs inside the base SetUp, before the game is built. The tree lies under dir, and
    // remove_all deletes the links without following them, so the real content stays.
    std::string ContentRoot() override
    {
        namespace fs = std::filesystem;
        const fs::path real = FIRE_CONTENT_DIR;
        const fs::path root = dir / "content";
        fs::create_directories(root / "gamedata");
        // A link for gamedata would send the write below into the real content, so that folder is
        // a real one and holds just the new bundle.
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "gamedata") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        std::ifstream in(real / "gamedata" / "gamedata.json");
        // ordered_json keeps keys as written; the plain json type would sort them and put OFFER_A
        // first.
        nlohmann::ordered_json bundle = nlohmann::ordered_json::parse(in);
        // Out of alphabetical order, so the buttons show the table's own order. Both are free and give gems.
        bundle["gameData"]["inGames"] = nlohmann::ordered_json::parse(
            R"({"OFFER_B":{"id":"OFFER_B","code":"second","resource":"gems","amount":0,"result_resource":"gems","amount_result":5},)"
            R"("OFFER_A":{"id":"OFFER_A","code":"first","resource":"gems","amount":0,"result_resource":"gems","amount_result":5}})");
        // The temporary stream is flushed and closed at the end of this statement, before the game
        // opens the file.
        std::ofstream(root / "gamedata" / "gamedata.json") << bundle.dump();
        return root.string();
    }
    std::vector<std::string> OfferButtons() const
    {
        std::vector<std::string> out;
        for (const auto& n : gui().lastFrame())
            if (n.kind == GuiNodeKind::Button && n.text.find("(OFFER_") != std::string::npos) out.push_back(n.text);
        return out;
    }
    long long ServerGems() const
    {
        // Reads the server's own table, not the client's balance. -1 means no user or no server,
        // while a user without a gems entry counts as 0.
        auto user = game->GameContainer()->TryResolve<server::UserModel>();
        if (!user || !game->server->server) return -1;
        return localserver::UserStore::ResourceAmount(game->server->server->Db(), user->id_user, "gems").value_or(0);
    }
};

TEST_F(InAppScenario, AnOfferBoughtFromThePanelGoesThroughTheServerOnceAtATime)
{
    log.Clear();  // the boot's own reports are not this panel's
    GuiDriver driver(*game->app);
    driver.Press("InApp");
    driver.Press("\u25B7 InGames");
    EXPECT_TRUE(HasLabel("InGame success"));
    EXPECT_EQ(OfferButtons(), (std::vector<std::string>{"second(OFFER_B)", "first(OFFER_A)"}));
    const long long gems = ServerGems();
    ASSERT_GE(gems, 0);

    driver.Press("second(OFFER_B)");
    game->app->Step(1.0f / 60.0f);  // the label of the press's pass was drawn before the button
    EXPECT_TRUE(HasLabel("InGame in process"));
    // A press on the other offer before the answer starts nothing.
    driver.Press("first(OFFER_A)");
    ASSERT_TRUE(StepUntil([&] { return HasLabel("InGame success"); }));
    // Half a second of game time for a second purchase to show up: both offers give 5 gems, so two
    // would make +10.
    for (int i = 0; i < 30; ++i) game->app->Step(1.0f / 60.0f);
    EXPECT_EQ(ServerGems(), gems + 5);
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 0u) << ::testing::PrintToString(log.Texts(platform::engine::LogLevel::Error));
}

} // namespace
