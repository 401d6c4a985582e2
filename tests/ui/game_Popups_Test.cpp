/*
 * Checks that the popups show the right texts and buttons and answer their caller once the hide is
 * over, not at the click. The fixture provides the choice and loading popups, and the error and
 * message popups are assembled inside their own tests. A test shows a popup through its
 * controller, calls Settle to let the transition finish, clicks a button, and settles again before
 * it expects the callback. Callbacks and the HelpDesk double write to a trace or bump a counter,
 * which exposes early, repeated or misordered answers.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "server/support/IHelpProviderService.h"
#include "tests/ui/framework_Support.h"
#include "tests/ui/game_Support.h"
#include "ui/popups/BinaryChoicePopupController.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/ErrorPopupController.h"
#include "ui/popups/LoadingPopupController.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/MessagePopupController.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using Trace = std::vector<std::string>;

// Each entry point writes its own word, so opening the conversation instead of the questions page
// would show in the trace.
class HelpDesk final : public server::support::IHelpSystem {
public:
    explicit HelpDesk(Trace& t) : trace(t) {}
    void ShowConversation() override { trace.push_back("conversation"); }
    void ShowFAQS() override { trace.push_back("questions page"); }
    Trace& trace;
};

class PopupsTest : public frameworktest::FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        face = std::make_unique<gameuitest::MiniInterface>();
        choice = face->WithChoicePopup();
        loading = face->WithLoadingPopup();
    }
    void TearDown() override
    {
        face.reset();
        FrameworkFixture::TearDown();
    }
    std::string Text(const char* key) const { return texts->Get(key, "UI"); }
    // Eight frames are enough for a show or a hide to finish; checks made before this call see the
    // popup mid-transition.
    void Settle() { Frames(8); }

    std::unique_ptr<gameuitest::MiniInterface> face;
    ui::BinaryChoicePopup* choice = nullptr;
    ui::LoadingPopup* loading = nullptr;
    Trace trace;
};

TEST_F(PopupsTest, TheChoicePopupFillsItsDefaultsAndAnswersOnceHidden)
{
    struct Case {
        const char* name;
        std::string title;
        bool cancel;
        std::string shownTitle;
        const char* confirmKey;
    };
    // An empty title falls back to the warning text, and the confirm label depends on the cancel
    // button: UI_ACCEPT when it stands alone, UI_YES when there is a choice.
    const Case cases[] = {
        {"no title, one button", "", false, Text("UI_WARNING_LIGHT"), "UI_ACCEPT"},
        {"a title and two buttons", "Leave?", true, "Leave?", "UI_YES"},
    };
    auto& controller = *face->system->binaryChoicePopupController;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        controller.ShowMenu(c.title, "Body", [&] { trace.push_back("confirm"); }, [&] { trace.push_back("cancel"); },
                            c.cancel);
        Settle();
        EXPECT_TRUE(controller.IsVisible());
        EXPECT_EQ(choice->_titleLabel->text, c.shownTitle);
        EXPECT_EQ(choice->_messageLabel->text, "Body");
        EXPECT_EQ(choice->_confirmLabel->text, Text(c.confirmKey));
        EXPECT_EQ(choice->_cancelButton->gameObject()->activeSelf(), c.cancel);

        choice->_confirmButton->onClick.Invoke();
        // Answering after the hide means the callback finds the stack already free of this popup.
        EXPECT_TRUE(trace.empty()) << "nothing before the hide";
        Settle();
        EXPECT_EQ(trace, (Trace{"confirm"}));
        EXPECT_FALSE(controller.IsVisible());
        EXPECT_EQ(face->system->CurrentMenuInStack(), nullptr);
    }

    // Cancel, and a confirm without a callback just closes.
    controller.ShowMenu("", "Body", nullptr, [&] { trace.push_back("cancel"); }, true);
    Settle();
    choice->_cancelButton->onClick.Invoke();
    Settle();
    EXPECT_EQ(trace.back(), "cancel");
    controller.ShowMenu("", "Body");
    Settle();
    choice->_confirmButton->onClick.Invoke();
    Settle();
    EXPECT_FALSE(controller.IsVisible());
}

TEST_F(PopupsTest, TheLoadingPopupStepsEveryFifthFrameAt30AndTheBackKeyLeavesItUp)
{
    auto& controller = *face->system->loadingPopupController;
    int opened = 0;
    controller.ShowMenu("", "", [&] { ++opened; });
    // The texts are in place before any frame has run, and empty arguments select the defaults.
    EXPECT_EQ(loading->_title->text, Text("UI_LOADING"));
    EXPECT_EQ(loading->_description->text, Text("UI_WAITING_SERVER_TITLE"));
    EXPECT_EQ(opened, 0);
    Settle();
    EXPECT_EQ(opened, 1) << "OnOpen once the show is over";

    const float frame = 1.0f / 30.0f;
    platform::engine::Transform* dot = loading->_loadingDot.get();
    // Starts from the identity rotation (w = 1), so the angles below are measured from zero.
    dot->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The popup is still up, so this second call replaces its texts and sets the indicator's clock
    // back to zero.
    controller.ShowMenu("Buying", "Talking to the shop");
    EXPECT_EQ(loading->_title->text, "Buying");
    EXPECT_FLOAT_EQ(loading->TimeAnim(), 0.0f) << "a new show starts the indicator over";
    std::vector<int> steps;
    float last = 0.0f;
    for (int i = 1; i <= 15; ++i) {
        // Ticking the popup directly moves the indicator by exact 1/30 s steps, without running
        // the rest of the interface.
        loading->Tick(frame);
        const float z = glm::degrees(glm::eulerAngles(dot->localRotation()).z);
        // A change of more than one degree counts as a step, which keeps rounding noise out of the
        // list.
        if (std::abs(z - last) > 1.0f) steps.push_back(i);
        last = z;
    }
    EXPECT_EQ(steps, (std::vector<int>{5, 10, 15}));
    // Three steps of -45 degrees. The angle stays within -180 to 180, so it does not wrap.
    EXPECT_NEAR(last, -135.0f, 0.1f);

    platform::engine::Input::Current().QueueKeyDown(platform::engine::KeyCode::Escape);
    Frames(1, 0.01f);
    face->system->Tick(0.01f);
    platform::engine::Input::Current().QueueKeyUp(platform::engine::KeyCode::Escape);
    Settle();
    EXPECT_TRUE(controller.IsVisible()) << "nothing the player does closes it";
    // The key press is swallowed completely: not even a close event reaches the flow. The popup
    // goes away when its controller hides it.
    EXPECT_TRUE(face->flow.events.empty());
    controller.HideMenu();
    Settle();
    EXPECT_FALSE(controller.IsVisible());
}

TEST_F(PopupsTest, TheErrorPopupRunsItsCallbackThenOpensTheHelpCentreOnlyOnceHidden)
{
    auto* popup = face->Menu<ui::ErrorPopup>("ErrorPopup");
    popup->_okButton = gameuitest::MiniInterface::Button("ErrorOkButton", popup->transform());
    popup->_helpButton = gameuitest::MiniInterface::Button("ErrorHelpButton", popup->transform());
    face->Control(face->system->errorPopupController, popup);
    auto& controller = *face->system->errorPopupController;
    controller._helpSystem = std::make_shared<HelpDesk>(trace);

    controller.Show([&] { trace.push_back("closed"); });
    Settle();
    // The help button closes the popup as well, so the caller's callback comes first and the
    // questions page after it.
    popup->_helpButton->onClick.Invoke();
    EXPECT_TRUE(trace.empty());
    Settle();
    EXPECT_EQ(trace, (Trace{"closed", "questions page"}));
    EXPECT_FALSE(controller.IsVisible());

    trace.clear();
    // The second showing checks that nothing is carried over: neither the earlier callback nor the
    // earlier request for help may run again.
    controller.Show([&] { trace.push_back("closed again"); });
    Settle();
    popup->_okButton->onClick.Invoke();
    Settle();
    EXPECT_EQ(trace, (Trace{"closed again"})) << "only the last callback, and no help page after OK";
}

TEST_F(PopupsTest, TheMessagePopupAnswersOnceAfterItsHide)
{
    auto* popup = face->Menu<ui::MessagePopup>("MessagePopup");
    popup->_okButton = gameuitest::MiniInterface::Button("MessageOkButton", popup->transform());
    face->Control(face->system->messagePopupController, popup);
    auto& controller = *face->system->messagePopupController;
    int closed = 0;
    controller.Show([&] { ++closed; });
    Settle();
    popup->_okButton->onClick.Invoke();
    // The click by itself must not answer; the count moves from 0 to 1 once the hide has finished.
    EXPECT_EQ(closed, 0);
    Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(face->system->CurrentMenuInStack(), nullptr);
}

} // namespace
