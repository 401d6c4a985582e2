// The quests screen, its cards and the two quest widgets of the main screen, over quest groups held in
// memory and a static model made in code.

#include "game/currencies/IResourcesEffectsService.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/gamedata/QuestGroupStaticModel.h"
#include "server/gamedata/QuestStaticModel.h"
#include "tests/ui/alerts_QuestFakes.h"
#include "tests/ui/game_Support.h"
#include "ui/popups/BinaryChoicePopup.h"
#include "ui/quests/QuestCompletedWidget.h"
#include "ui/quests/QuestsMenu.h"
#include "ui/quests/QuestsMenuController.h"
#include "ui/quests/RecommendedQuestWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using game::currencies::ResourceFx;
using platform::engine::GameObject;
using platform::engine::Handle;
using Label = gameuitest::MiniInterface;

// Writes each credit and explosion as one string in call order, so a test compares the whole
// sequence at once and an empty list proves that nothing was played.
class RecordingEffects final : public game::currencies::IResourcesEffectsService {
public:
    std::vector<std::string> calls;
    void Initialize() override {}
    void Dispose() override {}
    void AddCurrencyAnimated(ResourceFx::eResourceType type, double amount, glm::vec2, const std::string& item) override
    {
        // The enum is written as its number and the amount is cut to a whole one: type 3 with 50.0
        // for "Quests" becomes "add:3:50:Quests". The position is left out, so tests do not depend
        // on the layout.
        calls.push_back("add:" + std::to_string(static_cast<int>(type)) + ":" + std::to_string(static_cast<int>(amount)) +
                        ":" + item);
    }
    void ShowCurrencyExplosion(ResourceFx::eResourceType type) override
    {
        calls.push_back("explosion:" + std::to_string(static_cast<int>(type)));
    }
    void CompleteRunning() override {}
};

// A quest system whose active group is set by the test; its refresh keeps it.
class Quests final : public meta::FireQuestSystem {
public:
    void RefreshActiveQuestGroup() override {}
};

// What a test states about one quest. `rewards` and `amounts` go into the definition as parallel
// lists, and the length of `progress` decides how many goals the quest gets; `visual` is the
// progress text, such as "1/4".
struct QuestSpec {
    std::string id;
    bool completed = false;
    std::vector<std::string> rewards;
    std::vector<int32_t> amounts;
    std::vector<float> progress;
    std::vector<std::string> visual;
};

// Shared ground for the tests below: SetUp makes the application, the interface and the static
// groups, while the screen itself exists only after BuildScreen. The notice and recommended-line
// tests never call it and build their own widgets.
class QuestsScreen : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::unique_ptr<gameuitest::MiniInterface> face;
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    std::shared_ptr<Quests> quests = std::make_shared<Quests>();
    std::shared_ptr<server::gamedata::GameStaticModel> statics = std::make_shared<server::gamedata::GameStaticModel>();
    std::shared_ptr<RecordingEffects> effects = std::make_shared<RecordingEffects>();
    std::shared_ptr<ui::QuestsMenuController> controller;
    // Not owned here, and null until BuildScreen has run; CardNames dereferences it unchecked.
    ui::QuestsMenu* menu = nullptr;

    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
        face = std::make_unique<gameuitest::MiniInterface>();
        face->WithLoadingPopup();
        face->WithChoicePopup();
        // The position inside these lists decides the card order: Q_A and Q_C are first in their
        // groups, Q_B is second. Q_LOOSE, used below, is deliberately in neither.
        StaticGroup("G1", {"Q_A", "Q_B"});
        StaticGroup("G2", {"Q_C"});
    }
    void TearDown() override
    {
        // Null when the test did not build the screen. The controller holds a raw pointer to the
        // interface's system, so it is disposed and released before `face`; the application was
        // made first and goes last.
        if (controller) controller->Dispose();
        controller.reset();
        face.reset();
        container->Dispose();
        app.reset();
    }
    void StaticGroup(const std::string& id, std::vector<std::string> ids)
    {
        auto group = std::make_shared<server::gamedata::QuestGroupStaticModel>();
        group->id = id;
        group->quests = std::move(ids);
        statics->SetQuestGroup(id, group);
    }
    std::shared_ptr<meta::QuestController> Quest(const QuestSpec& spec)
    {
        auto definition = std::make_shared<server::gamedata::QuestStaticModel>();
        definition->id = spec.id;
        definition->reward_resource = spec.rewards;
        definition->reward_amount = spec.amounts;
        // One identical goal for each progress value, so the definition and the record agree in
        // length: {0.5f} gives one goal, {} gives a quest with no goals at all.
        for (size_t i = 0; i < spec.progress.size(); ++i) {
            definition->goal_check.push_back("CHECK_STATISTIC");
            definition->goal_context.push_back("GLOBAL");
            definition->goal_parameter.push_back("FIRES");
            definition->goal_value.push_back(1);
        }
        auto model = std::make_shared<server::gamedata::QuestDynamicModel>();
        // The record's id differs from the template's on purpose. The notice reports "rec_Q_A",
        // while cards are named after the template, "Quest_Q_A", so mixing up the two ids fails a
        // test.
        model->id = "rec_" + spec.id;
        model->template_id = spec.id;
        model->progress = spec.progress;
        model->visual_progress = spec.visual;
        model->set_is_completed(spec.completed);
        auto quest = std::make_shared<meta::QuestController>();
        quest->Initialize(model, definition);
        return quest;
    }
    // The active group, holding the quests in the order given.
    void Active(const std::vector<QuestSpec>& specs)
    {
        auto group = std::make_shared<meta::QuestGroupController>();
        // Keyed by the record's id, so a spec id given twice leaves one entry, holding the later
        // quest.
        for (const auto& spec : specs) group->GetQuests()["rec_" + spec.id] = Quest(spec);
        // Puts a new group in place of the old one. Tests that do this while the screen is open
        // call Refresh on the menu afterwards to get the new cards.
        quests->ActiveQuestGroup = group;
    }
    void BuildScreen()
    {
        menu = face->Menu<ui::QuestsMenu>("QuestsMenu");
        auto* root = menu->transform();
        auto* scroll = GameObject::Create("QuestsScroll", root);
        menu->_scrollRect = Handle<platform::ui::ScrollRect>::From(scroll->AddComponent<platform::ui::ScrollRect>());
        auto* cards = GameObject::Create("QuestsContainer", scroll->transform());
        menu->_container = Handle<platform::engine::Transform>::From(cards->transform());
        auto* card = GameObject::Create("QuestCard", cards->transform());
        auto* widget = card->AddComponent<ui::QuestInfoWidget>();
        widget->_descriptionLabel = Label::Label("Description", card->transform());
        widget->_progressLabel = Label::Label("ProgressLabel", card->transform());
        widget->_rewardLabel = Label::Label("RewardLabel", card->transform());
        widget->_rewardIcon = GameObject::Create("RewardIcon", card->transform())->AddComponent<platform::ui::Image>();
        // A recognisable starting sprite: a card that still shows it after a refresh had no icon
        // set for its reward.
        widget->_rewardIcon->spriteName = "template_icon";
        widget->_progressBar = GameObject::Create("ProgressBar", card->transform())->AddComponent<platform::ui::Slider>();
        widget->_claimButton = Label::Button("ClaimButton", card->transform());
        widget->_moneyIcon = "icon_money";
        widget->_gemsIcon = "icon_gems";
        widget->_partsIcon = "icon_parts";
        widget->_techIcon = "icon_tech";
        // This card is the template that the menu's cards are made from. It sits inactive in the
        // same container as they do, and Cards() must not count it.
        card->SetActive(false);
        menu->_questWidget = Handle<ui::QuestInfoWidget>::From(widget);
        menu->_noQuestText = Handle<GameObject>::From(GameObject::Create("NoQuestText", root));

        controller = std::make_shared<ui::QuestsMenuController>();
        controller->InjectDependencies(quests, effects);
        container->Bind<ui::IQuestsMenuEventsListener>().FromInstance(
            std::static_pointer_cast<ui::IQuestsMenuEventsListener>(controller));
        container->Bind<meta::FireQuestSystem>().FromInstance(std::static_pointer_cast<meta::FireQuestSystem>(quests));
        // A failed assertion here returns from BuildScreen only. The calling test would carry on
        // with a controller that has no menu and was never initialized.
        ASSERT_TRUE(container->Build());
        menu->_diContainer = container;
        menu->_questSystem = quests;
        menu->_staticModel = statics;
        controller->menu = Handle<ui::QuestsMenu>::From(menu);
        // A raw pointer into `face`, which is why TearDown lets go of the controller first.
        controller->uiSystem = face->system.get();
        controller->Initialize();
    }
    // Each frame lasts 0.1 s, so Frames(5) is half a second of animation time.
    void Frames(int n) { app->RunFrames(n, 0.1f); }
    std::vector<std::string> CardNames() const
    {
        std::vector<std::string> names;
        for (auto* card : menu->Cards()) names.push_back(card->gameObject()->name());
        return names;
    }
};

TEST_F(QuestsScreen, WithoutAnActiveGroupOnlyTheNoQuestTextShows)
{
    BuildScreen();
    controller->ShowMenu();
    Frames(5);
    EXPECT_TRUE(menu->_noQuestText->activeSelf());
    EXPECT_TRUE(menu->Cards().empty());

    Active({{"Q_A", false, {"money"}, {10}, {0.5f}, {"1/2"}}});
    // Refreshes the open menu directly, with no frames run, so the text and the cards must change
    // within the call.
    menu->Refresh();
    EXPECT_FALSE(menu->_noQuestText->activeSelf());
    EXPECT_EQ(CardNames(), std::vector<std::string>{"Quest_Q_A"});
}

TEST_F(QuestsScreen, CardsFollowTheStaticGroupsAndShowTheirRewardAndProgress)
{
    // Q_LOOSE is listed first so that its last place can come only from the ordering. Its "x/3"
    // has no readable number before the slash and is expected to show as "0/3".
    Active({{"Q_LOOSE", false, {"tech"}, {7}, {0.0f}, {"x/3"}},
            {"Q_C", true, {"gems"}, {1500000}, {1.0f}, {"3/3"}},
            {"Q_B", false, {"parts"}, {2}, {0.5f}, {"1500/3000"}},
            {"Q_A", false, {"money"}, {500}, {0.25f}, {"1/4"}}});
    BuildScreen();
    controller->ShowMenu();
    Frames(5);
    // Q_C and Q_A are first in their groups (in the active group's order), Q_B second; a quest in no group last.
    ASSERT_EQ(CardNames(), (std::vector<std::string>{"Quest_Q_C", "Quest_Q_A", "Quest_Q_B", "Quest_Q_LOOSE"}));
    struct Row {
        const char* reward;
        const char* icon;
        const char* progress;
        float bar;
        bool claimable;
    };
    // One row per card in the expected order, covering the four known resources. Amounts and
    // progress get thousands separators, so 1500000 reads "+1,500,000" and "1500/3000" reads
    // "1,500/3,000"; only the completed Q_C can be claimed.
    const std::vector<Row> rows = {{"+1,500,000", "icon_gems", "3/3", 1.0f, true},
                                   {"+500", "icon_money", "1/4", 0.25f, false},
                                   {"+2", "icon_parts", "1,500/3,000", 0.5f, false},
                                   {"+7", "icon_tech", "0/3", 0.0f, false}};
    const auto cards = menu->Cards();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Adds the card's name to a failure message, since the checks below are the same for every
        // row.
        SCOPED_TRACE(CardNames()[i]);
        EXPECT_EQ(cards[i]->_rewardLabel->text, rows[i].reward);
        EXPECT_EQ(cards[i]->_rewardIcon->spriteName, rows[i].icon);
        EXPECT_EQ(cards[i]->_progressLabel->text, rows[i].progress);
        EXPECT_FLOAT_EQ(cards[i]->_progressBar->value(), rows[i].bar);
        EXPECT_EQ(cards[i]->ClaimButton()->Interactable(), rows[i].claimable);
    }
}

TEST_F(QuestsScreen, AClaimedTechRewardExplodesAndFliesWithItsAmount)
{
    Active({{"Q_A", true, {"tech"}, {50}, {1.0f}, {"1/1"}}});
    BuildScreen();
    controller->ShowMenu();
    Frames(5);
    ASSERT_EQ(menu->Cards().size(), 1u);
    menu->Cards()[0]->ClaimButton()->onClick.Invoke();
    // Checked before the group is emptied below, while begin() still refers to the quest. It must
    // be the very same object, not an equal copy.
    EXPECT_EQ(controller->CurrentQuest(), quests->ActiveQuestGroup->GetQuests().begin()->second);
    Frames(5);
    EXPECT_TRUE(face->system->loadingPopupController->IsVisible());

    // The claim went through: the quest left the group.
    quests->ActiveQuestGroup->GetQuests().clear();
    // The test plays the claim's reply itself. The group is already empty here, so the amount of
    // 50 has to come from the quest the controller kept at the click.
    controller->OnQuestClaimedSuccess();
    EXPECT_EQ(effects->calls, (std::vector<std::string>{"explosion:3", "add:3:50:Quests"}));
    EXPECT_TRUE(menu->Cards().empty()) << "refreshed at once";
    Frames(5);
    // Unlike the cards, which went at once, the loading popup needs frames to close.
    EXPECT_FALSE(face->system->loadingPopupController->IsVisible());
}

TEST_F(QuestsScreen, AFailedClaimKeepsTheQuestAndShowsTheErrorOnceTheLoadingPopupIsDown)
{
    Active({{"Q_A", true, {"money"}, {50}, {1.0f}, {"1/1"}}});
    BuildScreen();
    controller->ShowMenu();
    Frames(5);
    menu->Cards()[0]->ClaimButton()->onClick.Invoke();
    Frames(5);
    controller->OnQuestClaimedError();
    EXPECT_EQ(CardNames(), std::vector<std::string>{"Quest_Q_A"});
    // No frame has run since the error arrived, so the loading popup is still up and the error has
    // to wait behind it.
    EXPECT_FALSE(face->system->binaryChoicePopupController->IsVisible()) << "not before the loading popup is down";
    // One second, enough for the loading popup to close and the error popup to open after it.
    Frames(10);
    EXPECT_FALSE(face->system->loadingPopupController->IsVisible());
    auto* popup = face->system->binaryChoicePopupController->GetMenu();
    EXPECT_TRUE(face->system->binaryChoicePopupController->IsVisible());
    EXPECT_EQ(popup->_messageLabel->text, "UI_CLAIM_QUEST_ERROR");
    // The player has nothing to choose here, so the two-button popup shows without its cancel
    // button.
    EXPECT_FALSE(popup->_cancelButton->gameObject()->activeSelf());
    EXPECT_TRUE(effects->calls.empty());
}

TEST_F(QuestsScreen, AQuestWithoutRewardOrGoalShowsNothingAndItsClaimCreditsNothing)
{
    // Completed but with every list empty: the claim button still works, the labels stay blank,
    // the bar stays at zero and the icon keeps the template's sprite.
    Active({{"Q_A", true, {}, {}, {}, {}}});
    BuildScreen();
    controller->ShowMenu();
    Frames(5);
    auto* card = menu->Cards().at(0);
    EXPECT_EQ(card->_rewardLabel->text, "");
    EXPECT_EQ(card->_rewardIcon->spriteName, "template_icon");
    EXPECT_EQ(card->_progressLabel->text, "");
    EXPECT_FLOAT_EQ(card->_progressBar->value(), 0.0f);
    card->ClaimButton()->onClick.Invoke();
    Frames(5);
    controller->OnQuestClaimedSuccess();
    EXPECT_TRUE(effects->calls.empty());

    // A resource the screen does not know is not played either.
    Active({{"Q_B", true, {"stars"}, {5}, {1.0f}, {"1/1"}}});
    // Replaces the card of Q_A, so index 0 below is the quest that rewards "stars".
    menu->Refresh();
    menu->Cards().at(0)->ClaimButton()->onClick.Invoke();
    controller->OnQuestClaimedSuccess();
    EXPECT_TRUE(effects->calls.empty());
}

// Follows one widget through its whole life: a notice that runs out, a repeat that is refused, a
// second quest, and a tap that cuts it short. The quests are handed over directly, without an
// active group.
TEST_F(QuestsScreen, TheNoticeAnnouncesEachQuestOnceAndOneAtATime)
{
    auto* object = GameObject::Create("QuestCompletedNotice", face->system->transform());
    object->AddComponent<platform::ui::CanvasGroup>();
    auto* notice = object->AddComponent<ui::QuestCompletedWidget>();
    notice->SetUISystem(face->system.get());
    notice->Initialize();
    notice->SubscribeToEvents();
    // Starts hidden, so the active checks below show that the widget itself switches its object on
    // and off.
    object->SetActive(false);
    const auto first = Quest({"Q_A", true, {}, {}, {}, {}});
    const auto second = Quest({"Q_B", true, {}, {}, {}, {}});

    notice->ShowNotification(first);
    notice->ShowNotification(second);
    EXPECT_EQ(notice->Announced(), std::vector<std::string>{"rec_Q_A"}) << "the second waits for a later call";
    // At 0.3 s the notice is past its 0.2 s opening and within the 1.5 s hold.
    Frames(3);
    EXPECT_TRUE(object->activeSelf());
    // Brings the total to 2.3 s, past the 1.9 s the notice lasts.
    Frames(20);  // 0.2 + 1.5 + 0.2 s
    EXPECT_FALSE(notice->IsRunning());
    EXPECT_FALSE(object->activeSelf());
    notice->ShowNotification(first);
    EXPECT_FALSE(notice->IsRunning()) << "never twice";
    // The earlier call for this quest was turned away without marking it as announced, so it can
    // still be shown now.
    notice->ShowNotification(second);
    EXPECT_EQ(notice->Announced(), (std::vector<std::string>{"rec_Q_A", "rec_Q_B"}));
    // Again 0.3 s in, so the tap below interrupts a notice that is still running.
    Frames(3);

    // A tap ends the notice and opens the quests screen.
    notice->onClick.Invoke();
    EXPECT_FALSE(notice->IsRunning());
    EXPECT_FALSE(object->activeSelf());
    // Exactly one event: the first notice, which ran out untapped, sent none.
    EXPECT_EQ(face->flow.events, std::vector<std::string>{"QUESTS_BUTTON_CLICKED"});
    notice->Dispose();
}

TEST_F(QuestsScreen, TheRecommendedLineShowsTheFirstCompletedQuestElseTheFirst)
{
    auto* object = GameObject::Create("RecommendedQuest", face->system->transform());
    auto* line = object->AddComponent<ui::RecommendedQuestWidget>();
    line->_descriptionLabel = Label::Label("Description", object->transform());
    line->_progressLabel = Label::Label("ProgressLabel", object->transform());
    line->_progressBar = GameObject::Create("ProgressBar", object->transform())->AddComponent<platform::ui::Slider>();
    line->_fillImage = GameObject::Create("Fill", object->transform())->AddComponent<platform::ui::Image>();
    line->InjectDependencies(quests, statics);

    // Q_A comes before Q_B in the static group, so picking Q_B shows that being completed
    // outweighs the order.
    Active({{"Q_B", true, {"money"}, {1}, {1.0f}, {"2/2"}}, {"Q_A", false, {"money"}, {1}, {0.4f}, {"2/5"}}});
    line->Refresh();
    EXPECT_EQ(line->SelectQuestGroupToShow()->GetDynamicModel()->template_id, "Q_B");
    EXPECT_FLOAT_EQ(line->_progressBar->value(), 1.0f);
    EXPECT_EQ(line->_fillImage->color, line->_completedBarColor);
    // A completed quest shows the header's key in place of its "2/2".
    EXPECT_EQ(line->_progressLabel->text, "UI_QUEST_COMPLETED_HEADER");

    // With neither quest completed the static order decides: Q_B is first in the active group, yet
    // Q_A is chosen because G1 lists it first.
    Active({{"Q_B", false, {"money"}, {1}, {0.1f}, {"1/10"}}, {"Q_A", false, {"money"}, {1}, {0.4f}, {"2000/5000"}}});
    line->Refresh();
    EXPECT_EQ(line->SelectQuestGroupToShow()->GetDynamicModel()->template_id, "Q_A");
    EXPECT_FLOAT_EQ(line->_progressBar->value(), 0.4f);
    EXPECT_EQ(line->_fillImage->color, line->_inProgressBarColor);
    // No separators are added here, unlike on the cards, where "1500/3000" becomes "1,500/3,000".
    EXPECT_EQ(line->_progressLabel->text, "2000/5000") << "as the quest writes it";
    EXPECT_TRUE(object->activeSelf()) << "the main screen decides when it shows";

    // With no group left there is nothing to select, and here the widget does hide its own object.
    quests->ActiveQuestGroup.reset();
    line->Refresh();
    EXPECT_FALSE(object->activeSelf());
}

} // namespace
