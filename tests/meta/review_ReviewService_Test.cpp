// The store-review prompt: asked through the two-choice popup until accepted, remembered for good in the
// "HasReviewedTheGame" preference, and never while a tutorial runs.
#include "meta/review/ReviewGameInstaller.h"

#include "kernel/GameSettings.h"
#include "meta/tutorials/ITutorialsService.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/StorePageOpener.h"
#include "ui/popups/BinaryChoicePopupController.h"
#include "ui/FireUISystem.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Runs the review service in a container beside a real Application whose preferences live in a
// temporary folder. A request reaches the popup double through the UI system; the double keeps the
// callbacks, and the test answers with Confirm or Cancel. The answer ends up in a preference that
// later requests read. Start and Stop enclose one run of the game, so calling them in turn on the
// same folder shows what survives a restart.
class Tutorials final : public meta::tutorials::Primary::ITutorialsService {
public:
    void Initialize() override {}
    void Dispose() override {}
    bool IsAnyTutorialRunning() const override { return running; }
    std::string FindTutorialToStart() override { return "Unknown"; }
    void CompleteCompletedTutorials() override {}
    void StartTutorial(const std::string&) override {}
    void FinishTutorial(const std::string&) override {}
    void OnGameplayEventTriggered(const std::string&) override {}
    bool running = false;
};

// The two-choice popup, answered by the test instead of by taps.
class RecordingChoice final : public ui::BinaryChoicePopupController {
public:
    struct Shown {
        std::string title;
        std::string message;
        bool showCancelButton = false;
    };
    // Records the texts and returns an empty sequence, so nothing is animated. A later prompt
    // replaces the callbacks of an unanswered one.
    platform::tween::Sequence ShowMenu(const std::string& titleText, const std::string& messageText,
                                       std::function<void()> onConfirmCallback, std::function<void()> onCancelCallback,
                                       bool showCancelButton) override
    {
        shown.push_back({titleText, messageText, showCancelButton});
        _confirm = std::move(onConfirmCallback);
        _cancel = std::move(onCancelCallback);
        return {};
    }
    void Confirm() { Answer(_confirm); }
    void Cancel() { Answer(_cancel); }

    std::vector<Shown> shown;

private:
    // Moves the chosen callback out and clears both before running it. One prompt can thus be
    // answered only once, and callbacks set by a prompt opened from inside the answer are not
    // wiped afterwards.
    void Answer(std::function<void()>& callback)
    {
        auto run = std::move(callback);
        _confirm = nullptr;
        _cancel = nullptr;
        if (run) run();
    }
    std::function<void()> _confirm;
    std::function<void()> _cancel;
};

class Review : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("fire_review_" + std::to_string(::getpid()));
        // Removes leftovers of an earlier process that had the same id, since a stored "True"
        // would suppress the prompt.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Start();
        // The opener is shared by the whole process, so pages opened in an earlier test are
        // forgotten here.
        platform::sdk::StorePageOpener::Shared()->Clear();
    }
    void TearDown() override
    {
        // The run ends before its data folder is deleted.
        Stop();
        std::filesystem::remove_all(folder);
    }
    // One run of the game on the data folder.
    void Start()
    {
        platform::engine::ApplicationOptions options;
        options.dataFolder = folder.string();
        // The application is created first and released last in Stop, so it outlives the container
        // and the service.
        app = std::make_unique<platform::engine::Application>(options);
        container = platform::di::Container::Create(nullptr, "review");
        ui = std::make_shared<ui::FireUISystem>();
        popup = std::make_shared<RecordingChoice>();
        ui->binaryChoicePopupController = popup;
        container->Bind<ui::FireUISystem>().FromInstance(ui);
        // The tutorials double belongs to the fixture and is bound again in each run, so its flag
        // carries over a restart.
        container->Bind<meta::tutorials::Primary::ITutorialsService>().FromInstance(std::static_pointer_cast<meta::tutorials::Primary::ITutorialsService>(tutorials));
        auto settings = std::make_shared<kernel::GameSettings>();
        settings->URL_GOOGLE_PLAY = "https://store.example/fire";
        container->Bind<kernel::GameSettings>().FromInstance(settings);
        meta::ReviewGameInstaller installer;
        container->Install(installer);
        ASSERT_TRUE(container->Build());
        review = container->Resolve<meta::IReviewService>();
    }
    void Stop()
    {
        // Skipped when no container is left, for instance when Stop is called a second time.
        if (container) container->Dispose();
        container.reset();
        review.reset();
        ui.reset();
        popup.reset();
        app.reset();
    }
    // Valid only between Start and Stop, because Stop releases the popup.
    RecordingChoice& Popup() { return *popup; }

    platform::engine::LogCapture log;
    std::filesystem::path folder;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::di::Container> container;
    std::shared_ptr<ui::FireUISystem> ui;
    std::shared_ptr<RecordingChoice> popup;
    std::shared_ptr<Tutorials> tutorials = std::make_shared<Tutorials>();
    std::shared_ptr<meta::IReviewService> review;
};

TEST_F(Review, TheFirstRequestWritesFalseAndAsksWithTheReviewTexts)
{
    review->AskForReview();
    // "False" is written when the prompt is shown, before any answer, and is stored as text, not
    // as a boolean.
    EXPECT_EQ(app->Prefs().GetString("HasReviewedTheGame"), "False");
    ASSERT_EQ(Popup().shown.size(), 1u);
    EXPECT_EQ(Popup().shown[0].title, "UI_REVIEW_TITLE");
    EXPECT_EQ(Popup().shown[0].message, "UI_REVIEW_DESCRIPTION_1");
    EXPECT_TRUE(Popup().shown[0].showCancelButton);
}

TEST_F(Review, DuringATutorialNothingIsAskedOrKept)
{
    // A request during a tutorial is dropped, not queued: after the tutorial ends, one new request
    // gives one prompt and not two.
    tutorials->running = true;
    review->AskForReview();
    EXPECT_TRUE(Popup().shown.empty());
    tutorials->running = false;
    review->AskForReview();
    EXPECT_EQ(Popup().shown.size(), 1u) << "the dropped request is not replayed, the new one asks";
}

TEST_F(Review, AnAcceptedPromptOpensTheStoreAndIsRememberedAfterARestart)
{
    review->AskForReview();
    Popup().Confirm();
    EXPECT_EQ(app->Prefs().GetString("HasReviewedTheGame"), "True");
    EXPECT_EQ(platform::sdk::StorePageOpener::Shared()->Opened(), std::vector<std::string>{"https://store.example/fire"});
    // Stop and Start keep the folder but build a new application and a new popup. The empty list
    // below therefore belongs to the second run, and the refusal can only come from the stored
    // preference.
    Stop();
    Start();
    review->AskForReview();
    EXPECT_TRUE(Popup().shown.empty());
    EXPECT_TRUE(log.Contains("#Review# User has already reviewed the game. Ignoring review request."));
}

TEST_F(Review, ARejectedPromptAsksAgainAndAForeignTextReadsFalse)
{
    review->AskForReview();
    // Cancelling leaves "False" in place, so the next request asks again.
    Popup().Cancel();
    EXPECT_EQ(app->Prefs().GetString("HasReviewedTheGame"), "False");
    review->AskForReview();
    EXPECT_EQ(Popup().shown.size(), 2u);
    // Neither "True" nor "False": the service logs the text, treats it as not reviewed and asks a
    // third time.
    app->Prefs().SetString("HasReviewedTheGame", "yes");
    review->AskForReview();
    EXPECT_EQ(Popup().shown.size(), 3u);
    EXPECT_TRUE(log.Contains("#Review# HasReviewedTheGame holds \"yes\", not True or False; read as False"));
}

} // namespace
