// The cards: each mirrors its record and applies its bonus when owned, and pack openings run one at a
// time on the game clock, ending with the live models of the prizes.
#include "game/bonus/BonusController.h"
#include "game/bonus/IBonusSystem.h"
#include "game/models/FireDynamicModel.h"
#include "game/models/FireStaticModel.h"
#include "kernel/json/JsonSystem.h"
#include "meta/CardsGameInstaller.h"
#include "meta/cards/CardsDataService.h"
#include "meta/cards/CardsInstallers.h"
#include "meta/cards/CardModelFactory.h"
#include "meta/cards/CardsEventsListener.h"
#include "tests/game/ui_Recorders.h"
#include "tests/ui/game_Support.h"
#include "ui/cards/GachaPrizesMenuController.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/ErrorPopupController.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using coresystems::GachaPrizesModel;
using game::bonus::BonusController;

// Notes the id of a bonus at every application, in order, so a test can check which bonuses were
// applied and also how often.
struct CountingBonusListener final : game::bonus::IBonusEventsListener {
    std::vector<std::string> applied;
    void OnBonusApplied(BonusController& bonus) override { applied.push_back(bonus.Model().Template()->id); }
};

// Knows only the bonus records it is given, as the real system does.
struct FakeBonusSystem final : game::bonus::IBonusSystem {
    // One listener is shared by all the controllers made here, so applications of different
    // bonuses land in a single ordered list.
    std::shared_ptr<CountingBonusListener> listener = std::make_shared<CountingBonusListener>();
    std::vector<std::shared_ptr<BonusController>> made;
    // BONUS_MISSING is absent on purpose: the card NO_BONUS names it, and Create then answers null
    // for that card.
    std::vector<std::string> known{"BONUS_A", "BONUS_B"};
    const std::vector<std::shared_ptr<BonusController>>& Bonuses() const override { return made; }
    // An unknown id gives null and leaves `made` as it was. A known id gets a fresh record and a
    // controller whose model asks the given provider for its level, so the bonus follows the card
    // instead of holding a level of its own.
    std::shared_ptr<BonusController> Create(const std::string& id, std::shared_ptr<game::bonus::IBonusLevelProvider> provider) override
    {
        if (std::find(known.begin(), known.end(), id) == known.end()) return nullptr;
        auto record = std::make_shared<game::bonus::BonusStaticModel>();
        record->id = id;
        // The card's level picks the entry: level 1 gives .1, which the refresh test reads back
        // through CurrentBonus.
        record->bonus = {0.f, .1f, .2f, .3f};
        record->maxLevel = 5;
        auto bonus = std::make_shared<BonusController>(std::make_shared<game::bonus::BonusModel>(record, provider), nullptr, listener);
        made.push_back(bonus);
        return bonus;
    }
    // Removal is ignored, so `made` keeps its controllers after the cards let go of them.
    void Remove(const std::function<bool(const BonusController&)>&) override {}
};

// Answers spins when the test says so; a spin id in `refused` is refused at once, before any call.
struct Spins final : meta::IGachaSpinLauncher {
    // Both callbacks are kept beside the id so that a test can answer a spin many frames after it
    // was launched, or not at all.
    struct Launch {
        std::string id;
        meta::SpinPrizesCallback onSuccess;
        meta::SpinErrorCallback onError;
    };
    std::vector<Launch> launched;
    std::map<std::string, int32_t> refused;
    // Counts only the spins that got past the refusal check, while `launched` also holds the
    // refused ones.
    int requests = 0;
    // Stores the launch first and decides afterwards. A refused id gets its error inside this very
    // call, before the caller has control back; any other id gets no answer until the test invokes
    // a stored callback.
    void LaunchSpin(const std::string& id, meta::SpinPrizesCallback onSuccess, meta::SpinErrorCallback onError) override
    {
        launched.push_back({id, onSuccess, onError});
        if (auto it = refused.find(id); it != refused.end()) {
            onError(it->second);
            return;
        }
        ++requests;
    }
};

// Keeps the notifications as short texts, for checking their order across several openings, and
// the results themselves beside them.
struct Listener final : meta::ICardsEventsListener {
    std::vector<std::string> events;
    std::vector<meta::CardPackOpeningResult> results;
    bool throwOnFinish = false;
    void OnCardPackOpeningPreparationStarted(const std::string& id) override { events.push_back("started " + id); }
    void OnCardPackOpeningPreparationFinished(const meta::CardPackOpeningResult& r) override
    {
        // The event is written down before the throw, so a faulting finish still shows in `events`
        // but adds nothing to `results`.
        events.push_back("finished " + r.cardPackId);
        if (throwOnFinish) throw std::runtime_error("listener fault");
        results.push_back(r);
    }
    void OnCardPackOpeningPreparationFailed(const meta::CardPackOpeningResult& r) override
    {
        events.push_back("failed " + r.cardPackId + " " + std::to_string(r.errorCode));
        results.push_back(r);
    }
};

// Builds one entry of a spin's reply: the card id travels in `json` and the number of fragments
// won in `value`.
GachaPrizesModel Prize(const std::string& card, int32_t value)
{
    GachaPrizesModel prize;
    prize.type = "ITEMS";
    prize.json = card;
    prize.value = value;
    prize.extraValue = 99;  // the reply's own recycled counts are not the result's
    return prize;
}

// The default table has three entries while the last level is 5, so levels past the table's end
// rely on the clamped read.
std::shared_ptr<meta::CardStaticModel> Card(const std::string& id, const std::string& bonusId, std::vector<int32_t> table = {1, 4, 8})
{
    auto card = std::make_shared<meta::CardStaticModel>();
    card->id = id;
    card->bonusId = bonusId;
    card->maxLevel = 5;
    card->fragmentsToLevelUp = std::move(table);
    return card;
}

class Cards : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the other members and destroyed after them.
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    std::shared_ptr<game::FireStaticModel> staticModel = std::make_shared<game::FireStaticModel>();
    std::shared_ptr<game::FireDynamicModel> dynamicModel = std::make_shared<game::FireDynamicModel>();
    // The fakes are held by their concrete types so that tests can read what they recorded; the
    // container gets the same objects under their interfaces.
    std::shared_ptr<FakeBonusSystem> bonuses = std::make_shared<FakeBonusSystem>();
    std::shared_ptr<Spins> spins = std::make_shared<Spins>();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    std::shared_ptr<meta::ICardsService> service;

    // Fills the static cards and builds the container, but does not call Initialize. Each test
    // does that itself, because some must own cards before the service makes its first pass.
    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
        staticModel->cards.Set("A", Card("A", "BONUS_A"));
        staticModel->cards.Set("B", Card("B", "BONUS_B"));
        staticModel->cards.Set("NO_BONUS", Card("NO_BONUS", "BONUS_MISSING"));
        container->Install<meta::CardsModuleInstaller>();
        // The model factory and the data service are the real ones; only the bonus system, the
        // spin launcher and the events listener are replaced by recorders.
        container->Bind<meta::ICardModelFactory>().To<meta::CardModelFactory>().AsSingle();
        container->Bind<meta::ICardsDataService>().To<meta::CardsDataService>().AsSingle();
        container->Bind<game::FireStaticModel>().FromInstance(staticModel);
        container->Bind<game::FireDynamicModel>().FromInstance(dynamicModel);
        container->Bind<game::bonus::IBonusSystem>().FromInstance(std::static_pointer_cast<game::bonus::IBonusSystem>(bonuses));
        container->Bind<meta::IGachaSpinLauncher>().FromInstance(std::static_pointer_cast<meta::IGachaSpinLauncher>(spins));
        container->Bind<meta::ICardsEventsListener>().FromInstance(std::static_pointer_cast<meta::ICardsEventsListener>(listener));
        ASSERT_TRUE(container->Build());
        service = container->Resolve<meta::ICardsService>();
    }
    // Goes backwards through SetUp: the service is disposed and released while the container still
    // stands, and the application with its clock goes last.
    void TearDown() override
    {
        service->Dispose();
        service.reset();
        container->Dispose();
        app.reset();
    }
    // Writes the player's record straight into the dynamic model under the card's own id. The
    // service is not told, so the new level shows only after Initialize or RefreshCards.
    void Own(const std::string& id, int32_t level, int32_t tokens)
    {
        auto record = std::make_shared<meta::CardDynamicModel>();
        record->id = record->templateId = id;
        record->level = level;
        record->tokens = tokens;
        dynamicModel->cards.Set(id, record);
    }
    // A frame is a tenth of a second of game time, so five frames make one half-second poll. The
    // tests that wait for a poll run six, one to spare.
    void Frames(int n) { app->RunFrames(n, 0.1f); }
};

TEST_F(Cards, ACardNeverHeldGetsAFreshRecordAndNoBonusWhileOwnedOnesApplyTheirsAtEveryRefresh)
{
    // Owned before Initialize, so that B already has its level when its card is made and refreshed
    // for the first time.
    Own("B", 2, 3);
    service->Initialize();
    // The record is looked up in the dynamic model, not in the service: making the card must also
    // have stored a zeroed record for a player who had none.
    auto fresh = dynamicModel->cards.Get("A");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->templateId, "A");
    EXPECT_EQ(fresh->level, 0);
    EXPECT_EQ(fresh->tokens, 0);
    EXPECT_EQ(service->Find("A")->Model->level, 0);
    EXPECT_EQ(service->Find("B")->Model->level, 2);
    EXPECT_EQ(service->Find("B")->Model->fragments, 3);
    // Made cards are refreshed as they are made and all again at the end: an owned card applies twice.
    EXPECT_EQ(bonuses->listener->applied, (std::vector<std::string>{"BONUS_B", "BONUS_B"}));
    EXPECT_TRUE(log.Contains("#Cards# Created card A"));

    // A bonus id without a record: the card exists, has no bonus, and owning it applies nothing.
    Own("NO_BONUS", 1, 0);
    Own("A", 1, 0);
    service->RefreshCards();
    ASSERT_TRUE(service->Find("NO_BONUS"));
    EXPECT_FALSE(service->Find("NO_BONUS")->Bonus);
    // One refresh adds one application for each owned card that has a bonus, A before B. NO_BONUS
    // is owned too, yet leaves no trace in the list.
    EXPECT_EQ(bonuses->listener->applied, (std::vector<std::string>{"BONUS_B", "BONUS_B", "BONUS_A", "BONUS_B"}));
    EXPECT_FLOAT_EQ(service->Find("A")->Bonus->Model().CurrentBonus(), .1f);

    EXPECT_FALSE(service->Find("NOT_A_CARD"));
    // The lambda is wrapped in CardFilter to select the overload that takes a predicate instead of
    // an id. Levels 1, 2 and 1 pass the test, so all three cards come back.
    const auto owned = service->Find(meta::CardFilter([](const meta::CardController& c) { return c.Model->level > 0; }));
    ASSERT_EQ(owned.size(), 3u);
    EXPECT_EQ(owned[0]->id, "A");
    EXPECT_EQ(owned[2]->id, "NO_BONUS");
    // TearDown disposes the service once more, so Dispose has to bear being called twice, and
    // after the first call no card may be found.
    service->Dispose();
    EXPECT_FALSE(service->Find("A"));
}

// Only the bindings are examined. The container is never built, so the games's records and the
// other dependencies of these services need not be present.
TEST(CardsGameInstaller, BindsTheModuleAndTheGamesPortsAsSingles)
{
    auto container = platform::di::Container::Create();
    container->Install<meta::CardsGameInstaller>();
    EXPECT_TRUE(container->HasBinding<meta::ICardsService>());
    EXPECT_TRUE(container->HasBinding<meta::ICardPacksOpenerService>());
    EXPECT_TRUE(container->HasBinding<meta::ICardModelFactory>());
    EXPECT_TRUE(container->HasBinding<meta::ICardsDataService>());
    EXPECT_TRUE(container->HasBinding<meta::ICardsEventsListener>());
    EXPECT_TRUE(container->HasBinding<meta::IGachaSpinLauncher>());
    // The exact count catches a binding added without a check of its own; a seventh one has to be
    // entered here as well.
    EXPECT_EQ(container->BindingCount(), 6u);
}

TEST(CardModel, TheFragmentTableIsReadClampedAndACopyKeepsTheState)
{
    auto record = Card("A", "BONUS_A", {3, 7});
    meta::CardModel card(record);
    card.level = 3;
    // Level 3 lies past a table of two entries, so the last one, 7, is asked again. At the other
    // end, level -2 reads the first entry, 3.
    EXPECT_EQ(card.FragmentsRequiredForNextLevel(), 7);
    EXPECT_EQ(card.GetRequiredFragmentsForLevel(-2), 3);
    card.fragments = 5;
    meta::CardModel copy(card);
    EXPECT_EQ(copy.id(), "A");
    EXPECT_EQ(copy.level, 3);
    EXPECT_EQ(copy.fragments, 5);
    // Comparing shared pointers compares identity: the copy has level and fragments of its own but
    // points at the same static record.
    EXPECT_EQ(copy.staticModel(), record);
    // The last level comes from the record's maxLevel, not from the length of the table, which is
    // 2 here.
    EXPECT_EQ(copy.MaxLevel(), 5);
    EXPECT_EQ(meta::CardModel(Card("E", "", {})).GetRequiredFragmentsForLevel(0), 0);
}

// Covers how `prices` overrides `fragmentsToLevelUp` on loading. Halves go to the even neighbour,
// so 1.5 and 2.5 both become 2, while 0.5 becomes 0 and 3.5 becomes 4. Rows after the first are
// ignored. An empty `prices` still replaces the table: the 9 given beside it is gone.
TEST(CardStaticModel, PricesReplaceTheTableWithTheFirstRowRoundedHalfToEven)
{
    struct Case {
        const char* json;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {R"({"id":"A","fragmentsToLevelUp":[9],"prices":[[1.5,2.5,10.2]]})", {2, 2, 10}},
        {R"({"id":"A","prices":[[0.5,3.5],[100,200,300]]})", {0, 4}},
        {R"({"id":"A","fragmentsToLevelUp":[9],"prices":[]})", {}},
    };
    kernel::JsonSystem json(nullptr);
    for (const Case& c : cases) {
        // A new record for each case, so that no table is carried over from the case before.
        meta::CardStaticModel record;
        json.PopulateObject(c.json, platform::json::TypeOf<meta::CardStaticModel>(), &record);
        EXPECT_EQ(record.fragmentsToLevelUp, c.expected) << c.json;
    }
}

TEST_F(Cards, APackNamingOneCardTwiceGivesTwoEntriesOfItsLiveModelAndOneSum)
{
    service->Initialize();
    auto task = service->OpenCardsPackAsync("BASIC");
    // With nothing in flight the spin is launched inside OpenCardsPackAsync itself; no frame has
    // run yet.
    ASSERT_EQ(spins->launched.size(), 1u);
    EXPECT_TRUE(log.Contains("#Cards# Launching spin BASIC"));
    // GHOST is no card of the static model. A is named twice, with 2 and 3 fragments, and B once.
    spins->launched[0].onSuccess({Prize("A", 2), Prize("GHOST", 5), Prize("A", 3), Prize("B", 1)});
    // The reply is picked up at the opener's next half-second poll, so the task needs frames to
    // end even though the answer has been given.
    Frames(6);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    const meta::CardPackOpeningResult& result = task.Result();
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.errorCode, 0);
    ASSERT_EQ(result.cards.size(), 4u);
    EXPECT_EQ(result.cards[0], service->Find("A")->Model);
    EXPECT_EQ(result.cards[2], result.cards[0]);
    // An unknown card keeps its place as a null entry, so `cards` still lines up with the prizes
    // by index. It has no part in the sums below, and whoever reads `cards` must expect nulls.
    EXPECT_FALSE(result.cards[1]);
    EXPECT_EQ(result.cardFragments, (std::map<std::string, int32_t>{{"A", 5}, {"B", 1}}));
    // Every real card won has an entry here even when it is zero, and the 99 that Prize puts in
    // the reply does not come through.
    EXPECT_EQ(result.extraValue, (std::map<std::string, int32_t>{{"A", 0}, {"B", 0}}));
    EXPECT_EQ(result.extraGems, (std::map<std::string, int32_t>{{"A", 0}, {"B", 0}}));
    EXPECT_EQ(listener->events, (std::vector<std::string>{"started BASIC", "finished BASIC"}));
    // The live models keep their values until the next refresh.
    EXPECT_EQ(service->Find("A")->Model->level, 0);
}

TEST_F(Cards, TheSecondOfTwoOpeningsLaunchesAtTheFirstPollAfterTheFirstResult)
{
    service->Initialize();
    auto first = service->OpenCardsPackAsync("ONE");
    auto second = service->OpenCardsPackAsync("TWO");
    // Twenty frames are two seconds, long enough for several polls. As the first opening has no
    // reply yet, the second must still be waiting after them.
    Frames(20);
    ASSERT_EQ(spins->launched.size(), 1u);
    spins->launched[0].onSuccess({Prize("A", 1)});
    // The first sees its reply at its next half-second poll; the second, polling on the same beat, launches
    // at its first look after that, never before the first has delivered.
    int frames = 0;
    // Capped at ten frames, so an opening that never completes fails the assertion below and does
    // not hang the test.
    while (!first.IsDone() && frames < 10) {
        EXPECT_EQ(spins->launched.size(), 1u);
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_LE(frames, 5);
    Frames(5);
    ASSERT_EQ(spins->launched.size(), 2u);
    // `started TWO` comes after `finished ONE`: a queued opening announces itself when its turn
    // comes, not when it is asked for.
    EXPECT_EQ(listener->events, (std::vector<std::string>{"started ONE", "finished ONE", "started TWO"}));
    EXPECT_EQ(spins->launched[1].id, "TWO");
    spins->launched[1].onError(2);
    Frames(6);
    // A spin that fails is still a task that completes normally; the failure is carried in the
    // result and reported to the listener.
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"started ONE", "finished ONE", "started TWO", "failed TWO 2"}));
}

TEST_F(Cards, ARefusedSpinFailsWithItsCodeAndAFaultInsideLeavesTheOpenerFree)
{
    service->Initialize();
    // The error arrives before LaunchSpin has returned, so the opener must accept an answer while
    // it is still launching.
    spins->refused["NO_SUCH_SPIN"] = 703;
    auto refused = service->OpenCardsPackAsync("NO_SUCH_SPIN");
    Frames(6);
    ASSERT_TRUE(refused.IsCompletedSuccessfully());
    EXPECT_FALSE(refused.Result().success);
    EXPECT_EQ(refused.Result().errorCode, 703);
    EXPECT_TRUE(refused.Result().cards.empty());
    EXPECT_EQ(spins->requests, 0);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"started NO_SUCH_SPIN", "failed NO_SUCH_SPIN 703"}));
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "Cards pack opening failed with error 703"));

    // The throw comes from the listener during delivery. It has to end in the task, which becomes
    // faulted and throws again from Result, and not escape into the frame loop.
    listener->throwOnFinish = true;
    auto faulted = service->OpenCardsPackAsync("ONE");
    // back() is needed, as the refused spin was recorded too and holds index 0.
    spins->launched.back().onSuccess({Prize("A", 1)});
    Frames(6);
    ASSERT_TRUE(faulted.IsFaulted());
    EXPECT_THROW(faulted.Result(), std::runtime_error);

    listener->throwOnFinish = false;
    auto next = service->OpenCardsPackAsync("TWO");
    ASSERT_EQ(spins->launched.back().id, "TWO");  // launched at once: nothing is in flight
    // A reply without prizes is still a success, only with nothing in it.
    spins->launched.back().onSuccess({});
    Frames(6);
    ASSERT_TRUE(next.IsCompletedSuccessfully());
    EXPECT_TRUE(next.Result().success);
}

// The prizes screen's controller, recording what it is handed.
class RecordingPrizes final : public ui::GachaPrizesMenuController {
public:
    // Replaces the real method without calling it, so the handover is only recorded and the screen
    // gets no data.
    void SetData(const meta::CardPackOpeningResult& result) override
    {
        data = result;
        ++setDataCalls;
    }
    // Empty until the first handover, which keeps "never called" apart from "called with an empty
    // result".
    std::optional<meta::CardPackOpeningResult> data;
    int setDataCalls = 0;
};

TEST_F(Cards, TheListenerHandsThePrizesOverOnlyOnceTheLoadingPopupIsDown)
{
    gameuitest::MiniInterface face;
    face.WithLoadingPopup();
    face.Control(face.system->errorPopupController, face.Menu<ui::ErrorPopup>("ErrorPopup"));
    auto recording = std::make_shared<RecordingPrizes>();
    // The recorder takes its place in the system before the listener is given that system, so that
    // the handover reaches it.
    face.system->gachaPrizesMenuController = recording;
    auto* header = uirec::GiveHeader(*face.system);
    meta::CardsEventsListener cardsListener;
    cardsListener.InjectDependencies(face.system);
    auto& prizes = *recording;

    face.system->loadingPopupController->ShowMenu();
    Frames(10);
    // The popup must really be up at this point, otherwise the checks on waiting for it would
    // prove nothing.
    ASSERT_TRUE(face.system->loadingPopupController->IsVisible());
    auto result = meta::CardPackOpeningResult::Success("BASIC");
    result.AddFragments("A", 3);
    cardsListener.OnCardPackOpeningPreparationFinished(result);
    // The gems in the header are refreshed at once; only the prizes and the menu event wait for
    // the popup.
    EXPECT_EQ(header->Count("RefreshGems"), 1);
    EXPECT_EQ(prizes.setDataCalls, 0) << "not while the popup is going down";
    EXPECT_TRUE(face.flow.events.empty());
    // One second lets the popup go down. After it the data is handed over once and the menu event
    // is sent once.
    Frames(10);
    EXPECT_FALSE(face.system->loadingPopupController->IsVisible());
    EXPECT_EQ(prizes.setDataCalls, 1);
    ASSERT_TRUE(prizes.data);
    EXPECT_EQ(prizes.data->cardFragments.at("A"), 3);
    EXPECT_EQ(face.flow.events, std::vector<std::string>{"SHOW_GACHA_PRIZES_MENU"});

    face.system->loadingPopupController->ShowMenu();
    Frames(10);
    // The failure path waits in the same way: the error popup shows only after the loading popup
    // has gone, and the counts of handovers, flow events and gem refreshes stay as the success
    // left them.
    cardsListener.OnCardPackOpeningPreparationFailed(meta::CardPackOpeningResult::Failure("BASIC", 704));
    EXPECT_FALSE(face.system->errorPopupController->IsVisible());
    Frames(10);
    EXPECT_FALSE(face.system->loadingPopupController->IsVisible());
    EXPECT_TRUE(face.system->errorPopupController->IsVisible());
    EXPECT_EQ(prizes.setDataCalls, 1);
    EXPECT_EQ(face.flow.events.size(), 1u);
    EXPECT_EQ(header->Count("RefreshGems"), 1);
}

} // namespace
