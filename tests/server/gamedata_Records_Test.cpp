/*
 * Checks the smaller game data records one by one: parsed enums, quests, seasons and their
 * rewards, inbox texts, statistics, slots and cached rankings. Many tests build a record by hand
 * and read it inside and outside its bounds, where a fallback value is expected instead of a
 * failure. Tests of observable fields collect what subscribers hear in a vector, so the values and
 * the number of calls are both checked. The expiry test gives the ranking cache a clock that reads
 * a local variable, so no time has to pass.
 */
#include "tests/server/gamedata_Support.h"

#include "kernel/messaging/MessageBus.h"
#include "kernel/messaging/MessageBusController.h"
#include "platform/localization/Localization.h"
#include "server/gamedata/EventQuestCompleted.h"
#include "server/gamedata/InBoxModel.h"
#include "server/gamedata/LevelingStaticModel.h"
#include "server/gamedata/Quest.h"
#include "server/gamedata/Season.h"
#include "server/gamedata/SeasonReward.h"
#include "server/gamedata/Slot.h"
#include "server/gamedata/StatisticsDynamicModel.h"
#include "server/gamedata/ranking/RankingController.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace server::gamedata;
using platform::engine::LogCapture;

namespace {

// The enum value is compared as a number, so one struct serves three enums, and renumbering an
// enumerator breaks these cases.
struct EnumCase {
    const char* text;
    int expected;
};

class ContextTest : public ::testing::TestWithParam<EnumCase> {};
TEST_P(ContextTest, ReadsIgnoringCase) { EXPECT_EQ(static_cast<int>(ParseContext(GetParam().text)), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Texts, ContextTest,
                         ::testing::Values(EnumCase{"local", 2}, EnumCase{"Local", 2}, EnumCase{"GLOBAL", 1},
                                           EnumCase{"unknown", 0}, EnumCase{"", 0}));

class SeasonModeTest : public ::testing::TestWithParam<EnumCase> {};
TEST_P(SeasonModeTest, ReadsIgnoringCase) { EXPECT_EQ(static_cast<int>(ParseSeasonMode(GetParam().text)), GetParam().expected); }
// A text that matches no mode reads as 0, the same as Synchronous, so the result does not tell the
// two apart.
INSTANTIATE_TEST_SUITE_P(Texts, SeasonModeTest,
                         ::testing::Values(EnumCase{"asynchronous", 1}, EnumCase{"Synchronous", 0}, EnumCase{"weird", 0}));

class SeasonPeriodTest : public ::testing::TestWithParam<EnumCase> {};
TEST_P(SeasonPeriodTest, ReadsIgnoringCase) { EXPECT_EQ(static_cast<int>(ParseSeasonPeriod(GetParam().text)), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Texts, SeasonPeriodTest,
                         ::testing::Values(EnumCase{"Weekly", 1}, EnumCase{"monthly", 2}, EnumCase{"never", 0}));

// The lists differ in length: two reward resources but one amount, one check and one context, and
// no parameters or progress. One index can therefore be valid for one list and out of range for
// another.
std::shared_ptr<Quest> MakeQuest()
{
    auto t = std::make_shared<QuestStaticModel>();
    t->id = "kill";
    t->reward_resource = {"gold", "gems"};
    t->reward_amount = {10};
    t->goal_check = {"count"};
    t->goal_context = {"Local"};
    t->reward_gacha = "none";
    return std::make_shared<Quest>(t, std::make_shared<QuestDynamicModel>());
}

TEST(QuestTest, IndexedReadsAnswerDefaultsOutsideTheLists)
{
    auto q = MakeQuest();
    EXPECT_EQ(q->GetResourceRewardId(-1), "none");
    EXPECT_EQ(q->GetResourceRewardId(2), "none");
    EXPECT_EQ(q->GetResourceRewardId(1), "gems");
    // Each list is bounded by its own length: index 1 finds gems among the ids, but the amounts
    // end at index 0, so the amount reads 0.
    EXPECT_EQ(q->GetResourceRewardAmount(1), 0);
    EXPECT_EQ(q->GetParameter(0), "");
    EXPECT_EQ(q->GetCheckType(1), "none");
    EXPECT_EQ(q->GetContext(0), EContext::LOCAL);
    EXPECT_EQ(q->GetProgress(0), 0.0f);
    EXPECT_EQ(q->DefinitionKey(), "kill_DEFINITION");
}

TEST(QuestTest, MissingDefinitionReadsAsEmpty)
{
    // With neither a template nor a progress record, the readers must test for null before they
    // look at a list.
    Quest q(nullptr, nullptr);
    EXPECT_EQ(q.Id(), "");
    EXPECT_EQ(q.RewardsCount(), 0);
    EXPECT_EQ(q.GetResourceRewardId(0), "none");
    EXPECT_FALSE(q.HasRewardGacha());
}

TEST(QuestTest, RewardGachaOnlyForARealId)
{
    auto q = MakeQuest();
    EXPECT_FALSE(q->HasRewardGacha());
    // The template is changed after the quest was built and the answer follows it, so the value is
    // read on each call. Both the empty text and the word none mean that there is no gacha.
    q->Template->reward_gacha = "";
    EXPECT_FALSE(q->HasRewardGacha());
    q->Template->reward_gacha = "g1";
    EXPECT_TRUE(q->HasRewardGacha());
}

TEST(QuestTest, CompletionEventGoesOutOnceSubscribedEvenWhenAlreadyCompleted)
{
    auto bus = std::make_shared<kernel::MessageBusController>(std::make_shared<kernel::MessageBus>());
    std::vector<std::string> completed;
    bus->Subscribe<EventQuestCompleted>(
        kernel::MessageHandler::Lambda<EventQuestCompleted>([&](EventQuestCompleted& e) { completed.push_back(e.IdQuestCompleted); }));
    QuestDynamicModel record;
    record.id = "q1";
    record.set_is_completed(true);
    record.InitSubscriptions(bus);
    // The record was completed before it knew the bus, and the first call still sends its event.
    // The repeated call must not subscribe again, or q1 would arrive twice here and twice for each
    // later completion.
    record.InitSubscriptions(bus);
    EXPECT_EQ(completed, std::vector<std::string>{"q1"});
    record.set_is_completed(false);
    // Going back to false sends nothing, but the new change to true sends the event again.
    // Listeners must therefore expect the same quest id more than once.
    record.set_is_completed(true);
    EXPECT_EQ(completed, (std::vector<std::string>{"q1", "q1"}));
}

TEST(QuestTest, ClaimSubscribersHearOnlyChanges)
{
    QuestDynamicModel record;
    std::vector<bool> heard;
    // The current value, false, is delivered on subscribing. The first true is a change and is
    // heard, and the second equals the value held and is not.
    record.SubscribeToClaimed([&](bool v) { heard.push_back(v); });
    record.set_is_claimed(true);
    record.set_is_claimed(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

// Subscriptions belong to the record object, not to its id. When a reply puts a new quest object
// under the same id, whoever subscribed to the former one hears nothing more and has to subscribe
// to the new one.
TEST(QuestTest, ReplyOntoAnotherRecordLeavesFormerSubscribersUntold)
{
    auto json = gamedata_test::NewJson();
    QuestDynamicModel former;
    std::vector<bool> heard;
    former.SubscribeToCompletion([&](bool v) { heard.push_back(v); });
    QuestDynamicModel replacement;
    json->PopulateObject(R"({"is_completed":true})", replacement);
    EXPECT_TRUE(replacement.is_completed());
    EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST(SeasonTest, ReadsItsTemplate)
{
    auto t = std::make_shared<SeasonStaticModel>();
    t->mode = "asynchronous";
    t->start = "Weekly";
    t->ranking_names = {"world"};
    Season s;
    s.AssociateWith(t);
    EXPECT_EQ(s.Mode(), ESeasonMode::Asynchronous);
    EXPECT_EQ(s.Period(), ESeasonPeriod::WEEKLY);
    EXPECT_EQ(s.GetRankingName(-1), "");
    EXPECT_EQ(s.GetRankingName(1), "");
    EXPECT_EQ(s.GetRankingName(0), "world");
    // The template lists no ignored days, so day 3 is not ignored.
    EXPECT_FALSE(s.IsWeekDayIgnored(3));
}

TEST(SeasonTest, RewardsMayRepeatAndAreFoundByIdentity)
{
    Season s;
    auto reward = std::make_shared<SeasonReward>();
    s.AddReward(reward);
    s.AddReward(reward);
    // Null is dropped, while the same reward added twice counts twice, so three calls leave a
    // count of 2.
    s.AddReward(nullptr);
    EXPECT_EQ(s.RewardCount(), 2);
    EXPECT_TRUE(s.HasReward(reward));
    // The search compares pointers, so another reward with equal content is not found.
    EXPECT_FALSE(s.HasReward(std::make_shared<SeasonReward>()));
    EXPECT_FALSE(s.HasReward(nullptr));
}

TEST(SeasonTest, RewardIndexedReads)
{
    auto t = std::make_shared<SeasonRewardStaticModel>();
    t->resources = {"gold", "gems"};
    t->amounts = {1, 2};
    t->item_amounts = {5};
    SeasonReward r;
    r.AssociateWith(t);
    EXPECT_EQ(r.GetItemAmount(1), 0);
    // The fallbacks differ by list: a resource name outside its list reads none, an item name
    // reads as empty text, and amounts read 0.
    EXPECT_EQ(r.GetResourceName(2), "none");
    EXPECT_EQ(r.GetItemName(0), "");
    EXPECT_EQ(r.GetResourceAmount(1), 2);
}

TEST(InboxTest, MessageTypeIgnoresBlanksAndCase)
{
    Message m;
    // The blanks around the word are ignored when the type is read; a word that matches no type
    // gives NONE.
    m.type = " gacha ";
    EXPECT_EQ(m.GetType(), Message::MessageType::GACHA);
    m.type = "letter";
    EXPECT_EQ(m.GetType(), Message::MessageType::NONE);
}

class TextTypeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TempFolder has already made this folder; for create_directories an existing one is no
        // error.
        std::filesystem::create_directories(folder.path);
        // The unnamed stream is closed at the end of the statement, so the text is on disk before
        // a test builds its Localization.
        std::ofstream(folder.path / "MESSAGES.json") << R"({"EN":{"HELLO":"Hello"}})";
        std::ofstream(folder.path / "UI.json") << R"({"EN":{"BYE":"Bye"}})";
    }
    gamedata_test::TempFolder folder;
};

TEST_F(TextTypeTest, TranslatedKeysAndPlainTranslations)
{
    platform::localization::Localization loc(folder.path.string());
    TextType t;
    t.translate = true;
    t.key = "HELLO";
    EXPECT_EQ(t.GetText(&loc), "Hello");
    // A bare key such as HELLO is looked up in MESSAGES. With slashes, the first part names the
    // file and the second the key, so this reads BYE from UI and leaves the third part unused.
    t.key = "UI/BYE/ignored";
    EXPECT_EQ(t.GetText(&loc), "Bye");
    t.key = "";
    LogCapture log;
    EXPECT_EQ(t.GetText(&loc), "");
    EXPECT_TRUE(log.Contains(
        "#InBox# The translation key of the title is empty or null, but the 'translate' field is set to true."));
    TextType plain;
    // With translate off, the text comes from the record's own translations for the language, and
    // without an entry it is empty.
    plain.translations.insert_or_assign("EN", "hi");
    EXPECT_EQ(plain.GetText(&loc), "hi");
    TextType none;
    EXPECT_EQ(none.GetText(&loc), "");
}

TEST(OtherRecordsTest, StatisticTextFallsBackToTheNumber)
{
    StatisticsDynamicModel s;
    s.int_value = -12;
    EXPECT_EQ(s.GetStringValue(), std::optional<std::string>("-12"));
    // A string value wins over the number once it is set; until then the number is written out as
    // text.
    s.string_value = "gold";
    EXPECT_EQ(s.GetStringValue(), std::optional<std::string>("gold"));
}

TEST(OtherRecordsTest, CurveIsACopy)
{
    LevelingStaticModel l;
    l.SetCurve(std::vector<float>{0.f, 1.f});
    auto copy = l.Curve();
    copy->push_back(2.f);
    EXPECT_EQ(l.Curve()->size(), 2u);
    // A curve that was never set answers nullopt, which callers must tell from a curve without
    // points.
    EXPECT_EQ(LevelingStaticModel().Curve(), std::nullopt);
}

TEST(OtherRecordsTest, EmptySlotIsNotTheNullSlot)
{
    Slot s;
    EXPECT_EQ(s.position, -1);
    EXPECT_EQ(s.itemId, "");
    // No item and position -1 do not make a slot the null slot, so code must ask IsNullSlot and
    // not judge by those fields.
    EXPECT_FALSE(s.IsNullSlot());
    EXPECT_TRUE(Slot::NullSlot()->IsNullSlot());
}

TEST(RankingTest, ExpiresAfterTheDurationAndRefreshRestampsOnlyDeliveredIds)
{
    double now = 0;
    RankingController cache;
    // The clock is set before the first delivery because rankings are stamped when they arrive. It
    // captures now by reference, so assigning to the variable moves the time.
    cache.SetClock([&] { return now; });
    auto json = gamedata_test::NewJson();
    json->PopulateObject(R"({"rankings":{"A":{"ranking":[{"id_user":"u1","nick":"n","ranking_score":5}],"position":1},"B":{}}})", cache);
    auto b = cache.GetRanking("B");
    now = 1799;
    EXPECT_FALSE(cache.IsRankingExpired("A"));
    // A is stamped again at 1799 and B keeps its stamp of 0. At 1800 B has reached the full
    // duration and is expired, while A is 1 old.
    json->PopulateObject(R"({"rankings":{"A":{"position":2}}})", cache);
    EXPECT_EQ(cache.GetRanking("A")->GetPosition(), 2);
    // The second delivery had no ranking list and replaced A whole, so the entry of u1 is gone.
    EXPECT_EQ(cache.GetRanking("A")->GetRankingItem(0), nullptr);
    EXPECT_EQ(cache.GetRanking("B"), b);
    now = 1800;
    EXPECT_TRUE(cache.IsRankingExpired("B"));
    EXPECT_FALSE(cache.IsRankingExpired("A"));
    // An id that was never delivered counts as expired, so a caller that asks this first will
    // fetch it.
    EXPECT_TRUE(cache.IsRankingExpired("never"));
    EXPECT_EQ(cache.GetRanking("never"), nullptr);
}

TEST(RankingTest, RefreshWithoutACallFactoryCallsTheErrorCallback)
{
    RankingController cache;
    LogCapture log;
    int errors = 0, oks = 0;
    // No call can be made without a factory, so the error callback runs before RefreshRanking
    // returns, and the ranking stays expired.
    cache.RefreshRanking("A", [&] { ++oks; }, [&] { ++errors; });
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(oks, 0);
    EXPECT_TRUE(cache.IsRankingExpired("A"));
}

} // namespace
