/*
 * Drives a dialogue popup, assembled in code from bare game objects, through its service, and
 * checks what appears on screen and what the caller hears back. A test makes a text sheet the
 * shared one, asks the service for a line and then advances the application frame by frame,
 * because showing, typing and hiding unfold over simulated time. Taps are made by invoking the
 * background button, and a counter in the fixture records how often the dismiss callback ran. Most
 * expected figures follow from a show of about 0.6 s and typing at 30 characters a second.
 */
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/dialog/DialogPopup.h"
#include "ui/dialog/DialogService.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

using platform::engine::GameObject;
using platform::ui::CanvasGroup;
using ui::DialogData;

// Simulated time moves in sixtieths of a second, so 0.3 s is 18 frames and no test waits on a real
// clock.
constexpr float kFrame = 1.0f / 60.0f;

// The dialogue popup made in code: background, line with one panel, arrow, portrait and one character
// whose animator knows the five expressions, over the service. Texts come from the sheet "TUTORIAL".
class Dialog : public ::testing::Test {
protected:
    // The hierarchy and the popup's fields are filled in before the service is built over them.
    // The last test, which changes the speed and the panels afterwards, has to call Initialize
    // itself.
    void SetUp() override
    {
        auto* root = GameObject::Create("DialogPopup");
        popup = root->AddComponent<ui::DialogPopup>();
        popup->_charactersPerSecond = 30;
        popup->_backgroundContainer = Group("Background", root);
        line = Group("Line", root);
        popup->_lineContainer = line;
        auto* panelObject = GameObject::Create("SimplePanel", line->transform());
        panelObject->AddComponent<CanvasGroup>();
        panel = panelObject->AddComponent<ui::DialogMessageWidget>();
        title = GameObject::Create("Title", panelObject->transform())->AddComponent<platform::ui::Text>();
        message = GameObject::Create("Message", panelObject->transform())->AddComponent<platform::ui::Text>();
        panel->_titleLabel = title;
        panel->_messageLabel = message;
        popup->_messageWidgets = {{ui::eDialogType::SIMPLE, panel}};
        button = GameObject::Create("DialogBackgroundButton", root->transform())->AddComponent<platform::ui::Button>();
        popup->_backgroundButton = button;
        popup->_arrowCanvasGroup = Group("Arrow", root);
        portrait = Group("Portrait", root);
        popup->_renderTexture = portrait;
        popup->_emojis = {{":fire:", "emoji_fire"}, {":truck:", "emoji_truck"}};
        auto* displayerObject = GameObject::Create("CharacterDisplayer", root->transform());
        displayer = displayerObject->AddComponent<ui::DialogCharacterDisplayer>();
        camera = GameObject::Create("PortraitCamera", displayerObject->transform())->AddComponent<platform::engine::Camera>();
        displayer->_cameraRenderTexture = camera;
        auto* model = GameObject::Create("TutorialCharacter", displayerObject->transform());
        animator = model->AddComponent<platform::engine::Animator>();
        auto controller = std::make_shared<platform::engine::AnimatorController>();
        for (const char* state : {"Happy", "Angry", "Satisfied", "Surprised", "Serious"}) controller->AddState(state, 1.0f, true);
        animator->SetController(controller);
        face = GameObject::Create("Face", model->transform());
        ui::CharacterTypePair pair;
        pair.character.characterObject = model->handle();
        pair.character.characterAnimator = animator;
        pair.character.faces = {face->handle()};
        // The controller knows five states, but only two expressions are mapped to one. SERIOUS is
        // left out on purpose of this table, so asking for it gives the "no animator state"
        // warning even though a state called "Serious" exists.
        pair.character.animatorStates = {{ui::eCharacterExpression::HAPPY, "Happy"},
                                         {ui::eCharacterExpression::ANGRY, "Angry"}};
        displayer->_characters = {pair};
        popup->_characterDisplayer = displayer;
        service = std::make_unique<ui::DialogService>(popup);
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests within one process reuse the name, which works because TearDown deletes
        // the folder.
        folder = std::filesystem::temp_directory_path() / ("dialog_texts_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        // The service goes first, before the shared texts are switched back and their folder is
        // deleted.
        service.reset();
        // texts is null when a test never called Texts, and then there is nothing to restore here.
        // Otherwise the shared pointer must be put back before the fixture destroys texts, or the
        // next test would start with a dangling one.
        if (texts) platform::localization::Localization::SetShared(previous);
        std::filesystem::remove_all(folder);
    }

    static CanvasGroup* Group(const std::string& name, GameObject* parent)
    {
        return GameObject::Create(name, parent->transform())->AddComponent<CanvasGroup>();
    }
    void Step(float seconds)
    {
        // The small margin absorbs rounding in the summed frame times. For 0.3 s, 18 additions may
        // land just under 0.3, and without the margin a 19th frame would run.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) app.Step(kFrame);
    }
    // What a tap that reaches the full-screen button runs.
    void Tap() { button->InvokeClick(); }
    static DialogData Line(const std::string& key) { return DialogData(key, "DIALOGTEST"); }
    // The sheet "DIALOGTEST" with these texts, made the shared one until the test ends.
    void Texts(const std::string& json)
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the localisation below is given the folder.
        std::ofstream(folder / "DIALOGTEST.json") << json;
        texts = std::make_unique<platform::localization::Localization>(folder.string());
        // Call Texts once per test: a second call would save the first call's already destroyed
        // object as the one to restore.
        previous = platform::localization::Localization::Shared();
        platform::localization::Localization::SetShared(texts.get());
    }
    // Returns how many times the callback from Counting ran inside the action itself. A callback
    // that came on a later frame would not be counted, so a result of 1 also proves that the tap
    // dismisses at once.
    int Dismissals(const std::function<void()>& action)
    {
        const int before = dispatched;
        action();
        return dispatched - before;
    }
    std::function<void()> Counting()
    {
        return [this] { ++dispatched; };
    }

    // Members are destroyed in reverse order, so the application, declared first, outlives the
    // log, the texts and the service.
    platform::engine::Application app;
    platform::engine::LogCapture log;
    std::filesystem::path folder;
    std::unique_ptr<platform::localization::Localization> texts;
    platform::localization::Localization* previous = nullptr;
    int dispatched = 0;
    ui::DialogPopup* popup = nullptr;
    ui::DialogMessageWidget* panel = nullptr;
    CanvasGroup* line = nullptr;
    CanvasGroup* portrait = nullptr;
    platform::ui::Text* title = nullptr;
    platform::ui::Text* message = nullptr;
    platform::ui::Button* button = nullptr;
    ui::DialogCharacterDisplayer* displayer = nullptr;
    platform::engine::Camera* camera = nullptr;
    platform::engine::Animator* animator = nullptr;
    GameObject* face = nullptr;
    std::unique_ptr<ui::DialogService> service;
};

// Parentheses matter here: braces would make a two-character string from 60 and 'a'. Sixty
// characters at 30 a second give a typing time of 2 s.
const std::string kSixty(60, 'a');

TEST_F(Dialog, ALineTypesAtItsSpeedATapCompletesItAndTheNextDismissesIt)
{
    // The raw string is closed and reopened around kSixty, so the sheet holds the 60 letters
    // themselves as the value of "SIXTY".
    Texts(R"({"EN": {"CH_TUTORIAL_NAME": "Chief", "SIXTY": ")" + kSixty + R"("}})");
    service->ShowDialog(Line("SIXTY"), Counting());
    EXPECT_FALSE(service->IsVisible()) << "nothing runs inside the call";
    Step(0.3f);
    EXPECT_TRUE(service->IsVisible()) << "visible through the show";
    EXPECT_TRUE(popup->IsChangingVisibility());
    EXPECT_EQ(Dismissals([&] { Tap(); }), 0) << "taps are ignored while it shows";
    Step(0.3f + kFrame); // the panel is up (the sequence plays from the frame after the call): typing starts
    ASSERT_TRUE(popup->IsVisible());
    EXPECT_EQ(title->text, "Chief");
    Step(1.0f);
    EXPECT_NEAR(message->maxVisibleCharacters, 30, 1) << "60 characters at 30 a second";
    EXPECT_EQ(Dismissals([&] { Tap(); }), 0) << "the first tap completes the line";
    // A limit of -1 means the whole text is visible, which is how the tests tell a completed line
    // from one still typing.
    EXPECT_EQ(message->maxVisibleCharacters, -1);
    EXPECT_FALSE(panel->IsPlayingLine());
    EXPECT_EQ(Dismissals([&] { Tap(); }), 1);
    EXPECT_TRUE(popup->IsVisible()) << "dismissing is the caller's to act on";
}

TEST_F(Dialog, UntouchedTheLineEndsTypingAfterItsDuration)
{
    Texts(R"({"EN": {"SIXTY": ")" + kSixty + R"("}})");
    int finished = 0;
    popup->onLineFinishedDisplaying.Add([&] { ++finished; });
    service->ShowDialog(Line("SIXTY"), Counting());
    // The show takes 0.6 s and the typing 2 s, so the end is due at about 2.6 s. The checks sit on
    // both sides of it, at 2.5 s and 2.7 s.
    Step(0.6f + 1.9f);
    EXPECT_EQ(finished, 0);
    Step(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(message->maxVisibleCharacters, -1);
}

TEST_F(Dialog, ASecondLineWhileVisibleFadesOnlyTheLineAndALaterShowReplacesTheCallback)
{
    Texts(R"({"EN": {"ONE": "one", "TWO": "two {0}", "CH_TUTORIAL_NAME": "Chief"}})");
    service->ShowDialog(Line("ONE"), Counting());
    Step(1.0f);
    ASSERT_TRUE(popup->IsVisible());
    // The background's height is noted before the second show, so that the check below can tell a
    // background that stayed put from one that started its rise again.
    auto* background = popup->_backgroundContainer.get();
    const float backgroundY = platform::ui::RectTransform::Of(*background->gameObject()).anchoredPosition().y;
    int second = 0;
    DialogData two = Line("TWO");
    two.format = "7";
    service->ShowDialog(two, [&] { ++second; });
    Step(0.1f);
    EXPECT_TRUE(popup->IsChangingVisibility());
    EXPECT_LT(line->alpha, 1.0f);
    EXPECT_EQ(background->alpha, 1.0f) << "the panel stays";
    EXPECT_EQ(platform::ui::RectTransform::Of(*background->gameObject()).anchoredPosition().y, backgroundY);
    Step(0.4f);
    EXPECT_EQ(line->alpha, 1.0f);
    EXPECT_EQ(message->text, "two 7");
    // "two 7" has five characters and types in about 0.17 s, so after this second the line is
    // complete and a single tap dismisses it.
    Step(1.0f);
    Tap();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(dispatched, 0) << "the first line's callback was replaced";
}

TEST_F(Dialog, TextsFormatAndEmojis)
{
    Texts(R"({"EN": {"CH_TUTORIAL_NAME": "Chief :fire:", "PLAIN": "no {0} here :truck::fire:"}})");
    service->ShowDialog(Line("PLAIN"), {});
    Step(0.65f);
    EXPECT_EQ(title->text, "Chief <sprite name=\"emoji_fire\">");
    const std::string expected = "no {0} here <sprite name=\"emoji_truck\"><sprite name=\"emoji_fire\">";
    EXPECT_EQ(message->text, expected) << "an empty format leaves the line as localised";
    // The markup counts in the typing: 30 a second over the whole text.
    Step(static_cast<float>(expected.size()) / 30.0f / 2.0f);
    // The expected text is 65 characters long with its markup, so half of it takes about 1.08 s.
    // Typing had already begun shortly before the 0.65 s mark, and the tolerance of 2 covers that
    // head start.
    EXPECT_NEAR(message->maxVisibleCharacters, static_cast<int>(expected.size()) / 2, 2);
}

TEST_F(Dialog, TheShippedTutorialCharacterNamesItself)
{
    platform::localization::Localization shipped(std::string(FIRE_CONTENT_DIR) + "/localization");
    // texts stays null in this test, so TearDown will not restore the shared pointer. The test
    // does it itself on its last line, before the local object goes out of scope. The checks in
    // between are EXPECT, not ASSERT, because an early return would skip that line.
    previous = platform::localization::Localization::Shared();
    platform::localization::Localization::SetShared(&shipped);
    service->ShowDialog(DialogData("TUTORIAL_INTRO_01", "TUTORIAL"), {});
    Step(0.65f);
    EXPECT_EQ(title->text, platform::localization::Localization::Shared()->Get("CH_TUTORIAL_NAME", "TUTORIAL"));
    EXPECT_NE(title->text, "CH_TUTORIAL_NAME");
    EXPECT_NE(message->text.find("<sprite name=\"emoji_fire\">"), std::string::npos) << message->text;
    platform::localization::Localization::SetShared(previous);
}

TEST_F(Dialog, TheHideRaisesCloseThenFinishesAndAShowDuringItStartsAgain)
{
    Texts(R"({"EN": {"ONE": "one"}})");
    service->ShowDialog(Line("ONE"), Counting());
    Step(1.0f);
    std::vector<std::string> order;
    popup->onClose.Add([&] { order.push_back("close"); });
    service->HideDialog([&] { order.push_back("finished"); });
    Step(0.2f);
    EXPECT_TRUE(service->IsVisible()) << "visible through the hide";
    EXPECT_TRUE(popup->IsHiding());
    EXPECT_EQ(Dismissals([&] { Tap(); }), 0);
    Step(0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"close", "finished"}));
    EXPECT_FALSE(service->IsVisible());
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    // The onClose handler is still attached. The empty list checked at the end therefore shows
    // that the interrupted hide raised no close either, besides dropping its own callback.
    order.clear();
    service->ShowDialog(Line("ONE"), Counting());
    Step(1.0f);
    service->HideDialog([&] { order.push_back("dropped"); });
    Step(0.1f);
    service->ShowDialog(Line("ONE"), Counting());
    Step(0.1f);
    EXPECT_FALSE(popup->IsHiding());
    EXPECT_TRUE(popup->IsChangingVisibility());
    const float y = platform::ui::RectTransform::Of(*popup->_backgroundContainer->gameObject()).anchoredPosition().y;
    EXPECT_LT(y, 0.0f) << "the show restarts from hidden: the background rises again from below";
    EXPECT_GT(y, -100.0f);
    Step(1.0f);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_TRUE(order.empty()) << "the interrupted hide's callback is dropped";
}

TEST_F(Dialog, ThePortraitAndTheExpressions)
{
    Texts(R"({"EN": {"ONE": "one"}})");
    service->ShowDialog(Line("ONE"), {});
    Step(1.0f);
    EXPECT_FALSE(portrait->gameObject()->activeSelf()) << "no portrait unless asked";
    EXPECT_FALSE(camera->enabled());

    DialogData withPortrait("ONE", "DIALOGTEST", true, glm::vec2(10, 20), ui::eDialogType::SIMPLE,
                            ui::eDialogCharacterType::TUTORIAL, ui::eCharacterExpression::ANGRY);
    service->ShowDialog(withPortrait, {});
    Step(0.6f);
    EXPECT_TRUE(portrait->gameObject()->activeSelf());
    EXPECT_TRUE(camera->enabled());
    auto& rect = platform::ui::RectTransform::Of(*portrait->gameObject());
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(10, 20));
    EXPECT_EQ(animator->currentStateHash(), platform::engine::Animator::NameToHash("Angry"));

    // Already visible: moved over 0.2 s. The same expression: the animator is not asked again.
    face->SetActive(true);
    withPortrait.renderTextureOffset = glm::vec2(110, 20);
    service->ShowDialog(withPortrait, {});
    // At 0.3 s the portrait is still between x = 10 and x = 110, so its 0.2 s move does not begin
    // with the call. By 0.55 s it has arrived.
    Step(0.3f);
    EXPECT_GT(rect.anchoredPosition().x, 10.0f);
    EXPECT_LT(rect.anchoredPosition().x, 110.0f);
    Step(0.25f);
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(110, 20));
    EXPECT_TRUE(face->activeSelf()) << "the same expression twice plays nothing new";

    // Clearing the log makes sure the warning checked below comes from this show and not from an
    // earlier one.
    log.Clear();
    withPortrait.faceType = ui::eCharacterExpression::SERIOUS;
    service->ShowDialog(withPortrait, {});
    Step(0.5f);
    EXPECT_FALSE(face->activeSelf()) << "a new expression turns the faces off";
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Warning, "no animator state"));
}

TEST_F(Dialog, BadSettingsShowWholeLinesAndAMissingPanelStillLetsTheCallerGoOn)
{
    Texts(R"({"EN": {"ONE": "one line"}})");
    // With a speed of zero no typing time can be worked out. The popup reports it in Initialize
    // and then shows lines whole, so the limit is already -1 when the line appears.
    popup->_charactersPerSecond = 0;
    popup->Initialize();
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "characters per second"));
    service->ShowDialog(Line("ONE"), Counting());
    Step(0.7f);
    EXPECT_EQ(message->maxVisibleCharacters, -1);
    Step(0.3f);
    EXPECT_EQ(Dismissals([&] { Tap(); }), 1) << "a whole line is complete: the first tap dismisses it";

    // A speaker the displayer has no model for shows none, and says so.
    displayer->_characters.clear();
    log.Clear();
    service->ShowDialog(Line("ONE"), {});
    Step(0.7f);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Warning, "no character"));
    EXPECT_TRUE(popup->IsVisible()) << "the line still shows";

    popup->_messageWidgets.clear();
    popup->Initialize();
    // Cleared after Initialize, so the "no panel" error must come from the show. It is checked
    // before any frame runs, which means it is logged inside the call.
    log.Clear();
    service->ShowDialog(Line("ONE"), Counting());
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "no panel"));
    Step(1.0f);
    // With no panel there is no line to complete, so the first tap goes straight to the callback
    // and the caller is not left waiting.
    EXPECT_EQ(Dismissals([&] { Tap(); }), 1);
}

} // namespace
