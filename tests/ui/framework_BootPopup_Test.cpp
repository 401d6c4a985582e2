/*
 * Boots the application from its content folder against a server running in the same process, and
 * checks what the player sees and can press once registration is refused. SetUp does the whole
 * boot and steps frames until the log reports the popup as shown, so the test begins with the
 * popup already up. It then inspects a text dump of the visible tree, casts a ray at the splash
 * and taps the button, and reads the result from the shared store page opener.
 */
#include "game/FireTypes.h"
#include "localserver/LocalServer.h"
#include "platform/di/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/StorePageOpener.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiDump.h"
#include "server/calls/BuiltinServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// The real boot against the built-in server, which answers the registration with 12: a newer app is
// required, so the new-version popup comes up over the splash.
class BootNewVersionScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Capturing starts before the application exists, because the wait below finds out from
        // the log that the popup is up.
        log = std::make_unique<platform::engine::LogCapture>();
        platform::engine::ApplicationOptions options;
        options.contentRoot = FIRE_CONTENT_DIR;
        options.consoleLog = false;
        options.seed = 7;
        // The process id keeps test processes running side by side out of each other's data. The
        // folder is emptied first, since an id can come round again.
        dataFolder = std::filesystem::temp_directory_path() / ("boot_new_version_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataFolder);
        options.dataFolder = dataFolder.string();
        app = std::make_unique<platform::engine::Application>(options);
        fire::RegisterAllTypes(app->Types());
        // The server takes its paths from the application's facts, so the application has to be
        // created first.
        server = std::make_unique<server::BuiltinServer>(server::StartBuiltinServerIfConfigured(
            FIRE_CONTENT_DIR, app->Facts().persistentDataPath, app->Facts().developmentBuild));
        ASSERT_TRUE(server->server);
        // The fault must be in place before the Boot scene loads, as the boot is what sends the
        // registration.
        server->server->InjectFault("User/Register", localserver::Fault::WithResult(2, 12, 100));
        // The opener is shared across the process, so pages recorded by an earlier test are
        // dropped here.
        platform::sdk::StorePageOpener::Shared()->Clear();
        platform::di::Contexts::Current().EnsureProjectContext();
        ASSERT_TRUE(app->Scenes().LoadScene("Boot").IsValid());
        // The wait is bounded: 3000 steps are 50 s of game time and, with the sleeps, at least 6 s
        // of real time. The loop also ends when the limit is reached, hence the second check after
        // it.
        for (int i = 0; i < 3000 && !Logged("#UI# Element NewVersionPopup finished showing."); ++i) {
            app->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(Logged("#UI# Element NewVersionPopup finished showing.")) << ::testing::PrintToString(log->Texts());
    }
    void TearDown() override
    {
        // The application goes before the server it talks to, and the log capture outlives both.
        // The folder is removed last, with an error code so that a failed removal does not throw.
        app->Quit();
        app.reset();
        server.reset();
        log.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }
    bool Logged(const std::string& line) const
    {
        // Compares whole lines, so a message with anything added before or after it does not
        // count.
        for (const std::string& l : log->Texts())
            if (l == line) return true;
        return false;
    }

    std::unique_ptr<platform::engine::LogCapture> log;
    std::filesystem::path dataFolder;
    std::unique_ptr<platform::engine::Application> app;
    std::unique_ptr<server::BuiltinServer> server;
};

TEST_F(BootNewVersionScenario, ThePopupIsDrawnOverTheSplashAndItsDownloadButtonOpensTheStorePage)
{
    const std::string dump = platform::ui::DumpVisibleTree();
    const auto popup = dump.find("canvas NewVersionPopup layer=UI order=1100 menu(visible focus sort=1100)");
    const auto splash = dump.find("canvas Splash layer=UI order=1000");
    ASSERT_NE(popup, std::string::npos) << dump;
    ASSERT_NE(splash, std::string::npos) << dump;
    // The dump lists the top-most canvas first, so the popup with order 1100 must be found at a
    // smaller offset than the splash with order 1000.
    EXPECT_LT(popup, splash) << "top-most first\n" << dump;
    // The search starts at the popup's own offset, which skips a button of that name in a canvas
    // listed earlier.
    const auto button = dump.find("DownloadButton [", popup);
    ASSERT_NE(button, std::string::npos) << dump;
    const std::string buttonLine = dump.substr(button, dump.find('\n', button) - button);
    EXPECT_NE(buttonLine.find(" button"), std::string::npos) << buttonLine;
    EXPECT_NE(dump.find("text=\"" + std::string("Update") + "\""), std::string::npos) << "the label is localised\n" << dump;
    EXPECT_EQ(dump.find("LoginErrorPopup"), std::string::npos) << "a hidden popup is not drawn\n" << dump;
    // The label may be absent from the dump, which is fine; if it is listed, its line must show no
    // text.
    if (const auto id = dump.find("UserIdLabel ["); id != std::string::npos) {
        const std::string idLine = dump.substr(id, dump.find('\n', id) - id);
        EXPECT_EQ(idLine.find("text=\""), std::string::npos) << "the player id never reaches the dump: " << idLine;
    }

    // The popup's full-screen background is hit before anything of the splash.
    platform::ui::UiDriver driver(*app, 1.0f / 60.0f);
    std::vector<platform::ui::RaycastResult> hits;
    // The tip band of the splash (its label may be between tips, so the band is found from the splash).
    auto* splashObject = platform::engine::GameObject::Find("Splash");
    ASSERT_TRUE(splashObject);
    auto* tip = splashObject->transform()->Find("TipArea/TipLabel");
    ASSERT_TRUE(tip);
    // The ray goes through the middle of a splash label that the popup covers, so the first hit
    // tells which of the two canvases receives the touch.
    platform::ui::EventSystem::RaycastAll(platform::ui::RectTransform::Of(*tip->gameObject()).WorldBounds().center(), hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name(), "Background");
    EXPECT_EQ(hits.front().gameObject->transform()->parent()->gameObject()->name(), "NewVersionPopup");

    driver.Tap("DownloadButton");
    for (int i = 0; i < 3; ++i) app->Step(1.0f / 60.0f);
    // The whole list is compared, so a second page opened by the same tap would fail as well.
    EXPECT_EQ(platform::sdk::StorePageOpener::Shared()->Opened(),
              (std::vector<std::string>{"https://store.firecity.example/app"}));
}

} // namespace
