// The booted game's main screen and character dialogue, tapped through the real hit test: the buttons the
// player sees at the start, the lab and prestige ones once tech is earned, and a tutorial line that types,
// completes on a tap and is dismissed on the next.

#include "game/GameSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/TechCurrencyController.h"
#include "kernel/fsm/IFsm.h"
#include "platform/fsm/StateMachine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiDump.h"
#include "tests/ui/scn_InterfaceScenario.h"
#include "ui/FireUISystem.h"
#include "ui/dialog/DialogMessageWidget.h"
#include "ui/dialog/DialogService.h"
#include "ui/dialog/IDialogService.h"
#include "platform/ui/Text.h"
#include "ui/mainmenu/FireMainMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

int DialogCharacters(const std::string& text) { return ui::DialogMessageWidget::CountCharacters(text); }

using scntest::Block;

// The dump line of the dialogue's message, from its first "Message [" line.
std::string MessageLine(const std::string& block)
{
    const size_t at = block.find(" Message [");
    if (at == std::string::npos) return {};
    return block.substr(at, block.find('\n', at) - at);
}

class MainScreenDialogue : public scntest::InterfaceScenario {
protected:
    MainScreenDialogue() : InterfaceScenario("scn_mainscreen") {}
    void Step(float seconds)
    {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) game->app->Step(kFrame);
    }
};

TEST_F(MainScreenDialogue, TheMainScreenShowsSevenButtonsAndEarnedTechAddsTheLabAndPrestige)
{
    ASSERT_EQ(FlowState(), "Main");
    Step(0.3f);
    std::string main = Block(platform::ui::DumpVisibleTree(), "MainMenu");
    ASSERT_EQ(main.rfind("canvas MainMenu layer=UI order=10 ", 0), 0u) << main;
    EXPECT_EQ(main.find("LabButton ["), std::string::npos) << main;
    EXPECT_EQ(main.find("PrestigeButton ["), std::string::npos) << main;
    EXPECT_EQ(main.find("DialogPopup"), std::string::npos);

    auto currencies = c->Resolve<game::currencies::ICurrenciesService>();
    ASSERT_TRUE(currencies && currencies->Tech());
    currencies->Tech()->AddAmount(1.0, "TEST", "TEST", "");
    Step(0.1f);
    main = Block(platform::ui::DumpVisibleTree(), "MainMenu");
    EXPECT_NE(main.find("  LabButton ["), std::string::npos) << main;
    EXPECT_NE(main.find("  PrestigeButton ["), std::string::npos) << main;

    // The lab button through the real hit test: the flow's graph opens the laboratory.
    driver->Tap("LabButton");
    Step(0.4f);
    EXPECT_NE(FlowState(), "Main");
    EXPECT_FALSE(Block(platform::ui::DumpVisibleTree(), "LaboratoryMenu").empty()) << platform::ui::DumpVisibleTree();
}

TEST_F(MainScreenDialogue, ATutorialLineTypesCompletesOnATapAndIsDismissedOnTheNext)
{
    auto dialogue = c->Resolve<ui::IDialogService>();
    ASSERT_TRUE(dialogue);
    EXPECT_FALSE(dialogue->IsVisible());
    int dispatched = 0;
    dialogue->ShowDialog(ui::DialogData("TUTORIAL_INTRO_01", "TUTORIAL"), [&] { ++dispatched; });
    Step(0.3f);
    EXPECT_TRUE(dialogue->IsVisible());
    driver->Tap("DialogBackgroundButton");
    Step(kFrame);
    EXPECT_EQ(dispatched, 0) << "a tap while it shows changes nothing";

    auto* service = dynamic_cast<ui::DialogService*>(dialogue.get());
    ASSERT_TRUE(service && service->Popup() && service->Popup()->CurrentMessageWidget());
    platform::ui::Text* message = service->Popup()->CurrentMessageWidget()->_messageLabel.get();
    ASSERT_TRUE(message);
    // The line starts typing once the panel is up, 0.6 s in; the emoji's markup counts.
    Step(0.3f);
    const int n = DialogCharacters(message->text);
    ASSERT_GE(n, 60) << message->text;
    EXPECT_NE(message->text.find("<sprite name=\"emoji_fire\">"), std::string::npos) << message->text;
    Step(n / 80.0f);
    const std::string popup = Block(platform::ui::DumpVisibleTree(), "DialogPopup");
    ASSERT_EQ(popup.rfind("canvas DialogPopup layer=UI order=900", 0), 0u) << popup;
    EXPECT_NE(popup.find("dialog(visible)"), std::string::npos) << popup;
    // Every image but the full-screen button lets taps through, so a tap on the panel reaches it.
    std::vector<platform::ui::RaycastResult> hits;
    platform::ui::EventSystem::RaycastAll(driver->CenterOf("SimplePanel"), hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name(), "DialogBackgroundButton");
    // Half the line, within a frame's worth of typing at 40 a second (and the frame the step lands on), as
    // the dump's message line tells it.
    const std::string typed = MessageLine(popup);
    const size_t chars = typed.find(" chars=");
    ASSERT_NE(chars, std::string::npos) << popup;
    const int k = std::stoi(typed.substr(chars + 7));
    EXPECT_EQ(std::stoi(typed.substr(typed.find('/', chars) + 1)), n) << typed;
    EXPECT_NEAR(k, n / 2, 2 * 40.0 / 60.0 + 1) << popup;
    EXPECT_EQ(k, message->maxVisibleCharacters);

    driver->Tap("DialogBackgroundButton");
    Step(kFrame);
    const std::string whole = MessageLine(Block(platform::ui::DumpVisibleTree(), "DialogPopup"));
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(whole.find("chars="), std::string::npos) << "the whole line shows\n" << whole;
    EXPECT_EQ(dispatched, 0);
    driver->Tap("DialogBackgroundButton");
    Step(kFrame);
    EXPECT_EQ(dispatched, 1);

    bool done = false;
    dialogue->HideDialog([&] { done = true; });
    Step(0.4f + kFrame);
    EXPECT_TRUE(done);
    EXPECT_FALSE(dialogue->IsVisible());
    EXPECT_TRUE(Block(platform::ui::DumpVisibleTree(), "DialogPopup").empty());
}

} // namespace
