// The game's first tutorial played on the booted game as a player would: every tap goes through the driver
// and the real hit test, and after each step the dump, the input filter and the save say where it stands.
// A restart continues from what the save holds, and leaving the scene mid-tutorial leaves no lock behind.
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "kernel/KernelSettings.h"
#include "kernel/save/AESDataEncoder.h"
#include "kernel/save/SaveKeyConfig.h"
#include "meta/tutorials/ITutorialProgressService.h"
#include "meta/tutorials/TutorialsService.h"
#include "ui/prestige/PrestigeMenuController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "scene/TravelService.h"
#include "scene/camera/CameraInput.h"
#include "scene/camera/CameraService.h"
#include "platform/sdk/GameAnalyticsClient.h"
#include "server/analytics/FirebaseAnalyticsProvider.h"
#include "server/analytics/GameAnalyticsProvider.h"
#include "tests/ui/scn_InterfaceScenario.h"
#include "ui/framework/FilteredInputModule.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using scntest::Block;

class TutorialScenario : public scntest::InterfaceScenario {
protected:
    TutorialScenario() : InterfaceScenario("scn_tutorials")
    {
        tutorials = true;
    }

    void Run(float seconds) { game->app->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }
    std::string Dump() const { return platform::ui::DumpVisibleTree(); }

    meta::tutorials::Primary::TutorialsService& Runner() const
    {
        return dynamic_cast<meta::tutorials::Primary::TutorialsService&>(
            *c->Resolve<meta::tutorials::Primary::ITutorialsService>());
    }
    std::string Playing() const
    {
        auto& runner = Runner();
        return runner.IsAnyTutorialRunning() ? runner.CurrentTutorialId() : std::string("-");
    }
    std::optional<std::string> Filter() const { return c->Resolve<ui::FilteredInputModule>()->clickableObject; }
    double Money() const { return c->Resolve<game::currencies::ICurrenciesService>()->Money()->GetAmount(); }
    bool CameraTakesInput() const
    {
        auto camera = std::dynamic_pointer_cast<scene::CameraService>(c->Resolve<scene::ICameraService>());
        auto* controller = camera ? camera->Controller() : nullptr;
        return controller && controller->Input() && controller->Input()->IsEnabled();
    }
    // The game-analytics client's resource events so far.
    std::vector<std::string> ResourceEvents() const
    {
        std::vector<std::string> events;
        auto provider = c->Resolve<server::analytics::GameAnalyticsProvider>();
        if (!provider || !provider->Client()) return events;
        for (const std::string& call : provider->Client()->Log().Calls())
            if (call.starts_with("ResourceEvent ")) events.push_back(call);
        return events;
    }
    int Level(const std::string& id) const { return c->Resolve<game::generators::IGeneratorsSystem>()->Find(id)->Level(); }

    // The tutorials part of the local save as the file holds it now.
    nlohmann::json SavedTutorials() const
    {
        std::ifstream in(folder / "Save" / "LocalSave.json", std::ios::binary);
        platform::crypto::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto keys = kernel::SaveKeyConfig::Load(FIRE_CONTENT_DIR);
        kernel::AESDataEncoder encoder(keys->keyText, keys->salt);
        auto plain = encoder.DecodeData(bytes);
        if (!plain) return nlohmann::json();
        return nlohmann::json::parse(*plain).value("tutorial", nlohmann::json());
    }
    int SavedStep(const std::string& id) const
    {
        const nlohmann::json part = SavedTutorials();
        return part.contains("tutorialsSteps") ? part["tutorialsSteps"].value(id, 0) : 0;
    }
    bool SavedCompleted(const std::string& id) const
    {
        const nlohmann::json part = SavedTutorials();
        if (!part.contains("completedTutorials")) return false;
        for (const auto& each : part["completedTutorials"])
            if (each == id) return true;
        return false;
    }
    // The line of the dialogue's message in the dump, empty without one.
    std::string MessageLine() const
    {
        const std::string block = Block(Dump(), "DialogPopup");
        const size_t at = block.find("Message [");
        return at == std::string::npos ? std::string() : block.substr(at, block.find('\n', at) - at);
    }
    void WaitForTheLine()
    {
        for (int i = 0; i < 180 && Block(Dump(), "DialogPopup").find("dialog(visible)") == std::string::npos; ++i)
            game->app->Step(1.0f / 60.0f);
        // The line takes taps once its panel has come in.
        Run(0.3f);
    }
    // Two taps on the line once it is up: the first ends the typing, the second dismisses it.
    void ReadLine(const std::string& start)
    {
        WaitForTheLine();
        ASSERT_EQ(Filter(), std::optional<std::string>("DialogBackgroundButton"));
        driver->Tap("DialogBackgroundButton");
        Run(0.1f);
        EXPECT_NE(MessageLine().find("text=\"" + start), std::string::npos) << MessageLine();
        EXPECT_EQ(MessageLine().find(" chars="), std::string::npos) << "typed out: " << MessageLine();
        driver->Tap("DialogBackgroundButton");
        Run(0.6f);
    }
    void Hold(const std::string& name)
    {
        driver->Press(name);
        game->app->Step(1.0f / 60.0f);
        driver->Release();
        Run(0.2f);
    }
    // Plays INTRO's two first lines, up to the station button.
    void ToTheStationButton()
    {
        ReadLine("Welcome, Chief! The city needs a fire service, and it's yours to run.");
        ReadLine("Fires break out all over town ");
        Run(0.6f);
        ASSERT_EQ(Filter(), std::optional<std::string>("MainStationButton"));
    }
    // Boots again on the same folder, as a restart does.
    void Restart()
    {
        Quit();
        game = std::make_unique<scntest::BootedGame>(folder, std::function<std::int32_t(std::int32_t)>{}, std::nullopt, true);
        ASSERT_TRUE(game->StepUntilPlaying());
        c = game->GameContainer();
        ui = c->Resolve<ui::FireUISystem>();
        driver = std::make_unique<platform::ui::UiDriver>(*game->app);
        Run(0.5f);
    }
};

TEST_F(TutorialScenario, IntroTapByTapThenTheNextTutorialStartsWithinTwoSeconds)
{
    // The start-up tasks start it before play resumes: the first playing frame already has it.
    EXPECT_EQ(Playing(), "INTRO");
    WaitForTheLine();
    std::string dump = Dump();
    ASSERT_NE(Block(dump, "DialogPopup").find("dialog(visible)"), std::string::npos) << dump;
    EXPECT_NE(Block(dump, "DialogPopup").find("text=\"Captain\""), std::string::npos) << Block(dump, "DialogPopup");
    EXPECT_FALSE(CameraTakesInput()) << "the line holds the city still";

    ToTheStationButton();
    EXPECT_EQ(SavedStep("INTRO"), 1);
    Run(0.6f);
    dump = Dump();
    EXPECT_NE(Block(dump, "ScreenPointer").find("pointer(on MainStationButton)"), std::string::npos) << dump;
    // The button sits left of the centre near the bottom: the arrow points up-left at it from its lower left
    // quarter, offset by half the arrow, turned by 45 degrees.
    auto* button = platform::engine::GameObject::Find("MainStationButton");
    auto* pointer = platform::engine::GameObject::Find("ScreenPointer");
    ASSERT_TRUE(button && pointer);
    const auto* rect = button->GetComponent<platform::ui::RectTransform>();
    const glm::vec2 centre(rect->anchoredPosition().x, -960.0f + rect->anchoredPosition().y);
    ASSERT_LT(centre.x, 0.0f);
    ASSERT_LT(centre.y, 0.0f);
    const glm::vec2 arrow = pointer->GetComponent<platform::ui::RectTransform>()->anchoredPosition();
    EXPECT_NEAR(arrow.x, centre.x + 60.0f, 1.0f);
    EXPECT_NEAR(arrow.y, centre.y + 60.0f, 1.0f);
    auto* arrowTransform = pointer->transform()->Find("Arrow");
    ASSERT_TRUE(arrowTransform);
    auto* icon = arrowTransform->gameObject();
    EXPECT_NEAR(icon->transform()->localEulerAngles().z, 45.0f, 0.01f);
    EXPECT_TRUE(icon->GetComponent<platform::engine::Animator>()->GetBool("IsVisible"));

    // Another button takes no tap.
    driver->Tap("ShopButton");
    Run(0.6f);
    EXPECT_TRUE(Block(Dump(), "ShopMenu").empty()) << Dump();
    EXPECT_EQ(FlowState(), "Main");

    // The city's income stops meanwhile, so the money moves by the top-up alone; the screens and the tutorial
    // go on.
    auto system = c->Resolve<game::GameSystem>();
    system->SetIsPlaying(false);
    const double money = Money();
    // Money is never reported as it moves; switched on here, the gift's item type and id reach the service.
    auto moneyCurrency = c->Resolve<game::currencies::ICurrenciesService>()->Money();
    moneyCurrency->SetSendAnalytics(true);
    const size_t resourceEventsBefore = ResourceEvents().size();
    driver->Tap("MainStationButton");
    Run(0.6f);
    moneyCurrency->SetSendAnalytics(false);
    dump = Dump();
    EXPECT_NE(Block(dump, "FireStationMenu").find("menu(visible focus sort=100)"), std::string::npos) << dump;
    EXPECT_EQ(SavedStep("INTRO"), 2);
    EXPECT_NEAR(Money() - money, 10.0, 1e-6) << "the gift: a new player can already pay the first truck";
    // The tutorial's gift, told apart from the city's income.
    const std::vector<std::string> events = ResourceEvents();
    ASSERT_GE(events.size(), resourceEventsBefore);
    EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<std::ptrdiff_t>(resourceEventsBefore), events.end()),
              (std::vector<std::string>{"ResourceEvent Source Money 10 TUTORIAL TUTORIAL"}));
    system->SetIsPlaying(true);

    ReadLine("Your first truck ");
    Run(0.6f);
    EXPECT_EQ(Filter(), std::optional<std::string>("INTRO_TruckUnlock"));
    EXPECT_NE(Block(Dump(), "ScreenPointer").find("pointer(on INTRO_TruckUnlock)"), std::string::npos) << Dump();
    Hold("INTRO_TruckUnlock");
    EXPECT_EQ(Level("D01_TRUCK_01"), 1);
    EXPECT_EQ(SavedStep("INTRO"), 3);

    Run(0.6f);
    EXPECT_EQ(Filter(), std::optional<std::string>("CloseButton"));
    driver->Tap("CloseButton");
    Run(0.8f);
    EXPECT_TRUE(Block(Dump(), "FireStationMenu").empty()) << Dump();
    ReadLine("Well done! Your truck will now head out to every fire in the district.");
    EXPECT_EQ(Playing(), "-");
    EXPECT_TRUE(c->Resolve<meta::tutorials::Secondary::ITutorialProgressService>()->IsCompleted("INTRO"));
    EXPECT_EQ(SavedStep("INTRO"), 4);
    EXPECT_EQ(Filter(), std::nullopt);
    EXPECT_TRUE(CameraTakesInput()) << "the last line lets the city move again";
    // The app-analytics adapter keeps the names of the design events: the steps, the start after the first
    // and the finish, once by the last step and once more by the graph's finish.
    std::vector<std::string> sent;
    for (const std::string& line : c->Resolve<server::analytics::FirebaseAnalyticsProvider>()->Received())
        for (const char* name : {"01", "02", "03", "04", "Start", "Finish"})
            if (line == std::string("SendEvent(DesignEvent): event ") + name) sent.push_back(name);
    EXPECT_EQ(sent, (std::vector<std::string>{"01", "Start", "02", "03", "04", "Finish", "Finish"}));

    // The flow's next check, at most a second later, starts the square tutorial.
    Run(2.0f);
    EXPECT_EQ(Playing(), "UPGRADE_SQUARE");
    EXPECT_EQ(Filter(), std::optional<std::string>("DialogBackgroundButton"));
}

TEST_F(TutorialScenario, ARestartAtTheSecondStepPlaysIntroAgainFromItsFirstLine)
{
    ToTheStationButton();
    driver->Tap("MainStationButton");
    Run(0.6f);
    ASSERT_EQ(SavedStep("INTRO"), 2);
    Restart();
    EXPECT_EQ(Playing(), "INTRO");
    ToTheStationButton();
    driver->Tap("MainStationButton");
    Run(0.6f);
    ReadLine("Your first truck ");
    Run(0.6f);
    Hold("INTRO_TruckUnlock");
    Run(0.6f);
    driver->Tap("CloseButton");
    Run(0.8f);
    ReadLine("Well done! Your truck will now head out to every fire in the district.");
    EXPECT_TRUE(SavedCompleted("INTRO"));
}

TEST_F(TutorialScenario, ARestartAfterTheTruckWasBoughtStartsTheSquareTutorialInstead)
{
    ToTheStationButton();
    driver->Tap("MainStationButton");
    Run(0.6f);
    ReadLine("Your first truck ");
    Run(0.6f);
    Hold("INTRO_TruckUnlock");
    ASSERT_EQ(SavedStep("INTRO"), 3);
    Restart();
    EXPECT_EQ(Playing(), "UPGRADE_SQUARE");
    EXPECT_FALSE(SavedCompleted("INTRO")) << "its goal holds, so it is not found again, but it never finished";
}

TEST_F(TutorialScenario, ARestartAfterIntroFinishedNeverStartsItAgain)
{
    ToTheStationButton();
    driver->Tap("MainStationButton");
    Run(0.6f);
    ReadLine("Your first truck ");
    Run(0.6f);
    Hold("INTRO_TruckUnlock");
    Run(0.6f);
    driver->Tap("CloseButton");
    Run(0.8f);
    ReadLine("Well done! Your truck will now head out to every fire in the district.");
    ASSERT_TRUE(SavedCompleted("INTRO"));
    Restart();
    EXPECT_NE(Playing(), "INTRO");
    Run(3.0f);
    EXPECT_NE(Playing(), "INTRO");
    EXPECT_TRUE(SavedCompleted("INTRO"));
}

// Leaving the scene for a prestige journey while INTRO holds the input on the station button: the new city's
// input is not left filtered to it.
TEST_F(TutorialScenario, APrestigeJourneyDuringIntroLeavesTheInputUnfiltered)
{
    ToTheStationButton();
    ASSERT_EQ(Filter(), std::optional<std::string>("MainStationButton"));
    auto boot = game->app->Scenes().GetSceneByName("Boot");
    platform::di::Contexts::Current().SceneContainer(boot)->Resolve<kernel::KernelSettings>()->maxInactivityDuration =
        std::numeric_limits<float>::infinity();
    // The real game flow runs the prestige: the scenarios' recording stand-in would only note it.
    c->Resolve<game::GameSystem>()->SetFlows(nullptr, nullptr);
    c->Resolve<game::currencies::ICurrenciesService>()->Money()->AddAmount(5e10, "TEST", "TEST", "");
    ui->prestigeMenuController->OnPrestigeButtonClick();
    auto travel = c->Resolve<scene::TravelService>();
    ASSERT_TRUE(travel->IsTraveling());
    for (int i = 0; i < 60 * 30 && travel->IsTraveling(); ++i) game->app->Step(1.0f / 60.0f);
    ASSERT_FALSE(travel->IsTraveling());
    Run(1.0f);
    c = game->GameContainer();
    ASSERT_TRUE(c);
    // A tutorial due in the new city may have started its own line; nothing is left of INTRO's lock.
    const std::optional<std::string> filter = Filter();
    if (c->Resolve<meta::tutorials::Primary::ITutorialsService>()->IsAnyTutorialRunning()) {
        EXPECT_TRUE(!filter || *filter == "DialogBackgroundButton") << Playing() << " " << *filter;
    } else {
        EXPECT_EQ(filter, std::nullopt);
    }
    EXPECT_NE(Playing(), "INTRO");
}

} // namespace
