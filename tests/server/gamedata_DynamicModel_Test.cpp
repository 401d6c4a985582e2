/*
 * Checks how the player's dynamic model takes in server replies given as JSON text, and how its
 * lookups, counts, removals and serialisers answer afterwards. The fixture gives each test a fresh
 * model, and Reply fills that same model again and again, so a test can send several replies and
 * see what was replaced, merged or left alone. Pointers taken before a later change are compared
 * with those read after it, which tells a new record from one filled in place.
 */
#include "tests/server/gamedata_Support.h"

#include "server/gamedata/GameDynamicModel.h"

#include <gtest/gtest.h>

using namespace server::gamedata;

namespace {

class DynamicModelTest : public ::testing::Test {
protected:
    void Reply(const std::string& dynamicData) { json->PopulateObject(dynamicData, model); }

    std::shared_ptr<kernel::IJsonSystem> json = gamedata_test::NewJson();
    GameDynamicModel model;
};

TEST_F(DynamicModelTest, ReplyReplacesDeliveredRecordsAndKeepsTheRest)
{
    Reply(R"({"quests":{"q1":{"id":"q1","template_id":"t1","progress":[1,2]},"q2":{"id":"q2"}}})");
    auto former = model.GetQuest("q1");
    // This q1 carries only progress. A delivered quest becomes a new object and is not merged with
    // the old one, so template_id falls back from t1 to empty, while q2, absent from this reply,
    // stays.
    Reply(R"({"quests":{"q1":{"progress":[5]},"q3":{"id":"q3"}}})");
    auto now = model.GetQuest("q1");
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, former);
    EXPECT_EQ(now->progress, std::vector<float>{5});
    EXPECT_EQ(now->template_id, "");
    EXPECT_EQ(model.Quests(), (std::vector<std::string>{"q1", "q2", "q3"}));
}

TEST_F(DynamicModelTest, OneDeliveredSaleKeepsTheOthers)
{
    Reply(R"({"incrementalSales":{"s1":{"id":"s1"},"s2":{"id":"s2"}}})");
    Reply(R"({"incrementalSales":{"s2":{"id":"s2","times_purchased":3}}})");
    EXPECT_EQ(model.IncrementalSales(), (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(model.GetIncrementalSale("s2")->times_purchased, 3);
}

TEST_F(DynamicModelTest, InboxIsFilledInPlaceSoItsSubscribersKeepHearing)
{
    Reply(R"({"inbox":{"message_count":3}})");
    auto inbox = model.GetInbox();
    ASSERT_NE(inbox, nullptr);
    std::vector<int32_t> heard;
    // Subscribing calls back at once with the current count, 3. The next reply brings 2, and the
    // one after it repeats 2 and is not heard, which gives {3, 2}.
    inbox->SubscribeToClaimed([&](int32_t n) { heard.push_back(n); });
    Reply(R"({"inbox":{"message_count":2,"messages":{"m1":{"id":"m1","type":"gacha"}}}})");
    // Without a messages key the stored messages are left alone, so m1 still counts below.
    Reply(R"({"inbox":{"message_count":2}})");
    EXPECT_EQ(model.GetInbox(), inbox);
    EXPECT_EQ(heard, (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(inbox->messages.size(), 1u);
}

TEST_F(DynamicModelTest, FriendsListsAreMadeOnFirstDelivery)
{
    EXPECT_EQ(model.friends, nullptr);
    Reply(R"({"friends":{"friends":{"ann":{"Nick":"ann","Level":4}},"friendsCount":1},"suggested_friends":{"friendsCount":2}})");
    ASSERT_NE(model.friends, nullptr);
    EXPECT_EQ(model.friends->GetFriendByNick("ann")->Level, 4);
    EXPECT_EQ(model.friends->GetFriendByNick("bob"), nullptr);
    EXPECT_EQ(model.suggested_friends->friendsCount(), 2);
}

TEST_F(DynamicModelTest, FreshModelHoldsOnlyTheMainCharacter)
{
    EXPECT_TRUE(model.Characters().empty());
    // The main character is counted although the id list is empty, so the count and the size of
    // Characters() may differ by one.
    EXPECT_EQ(model.GetCharacterCount(), 1);
    ASSERT_NE(model.GetMainCharacter(), nullptr);
    EXPECT_EQ(model.GetMainCharacter()->id, "");
    EXPECT_EQ(model.main_player(), model.GetMainCharacter());
}

TEST_F(DynamicModelTest, ProgressAndInventoryLookups)
{
    Reply(R"({"progress":{"ch1":{"id":"ch1","currentLevel":4}},
              "inventories":{"i1":{"id":"i1","templateId":"bag"},"i2":{"id":"i2","templateId":"bag"}}})");
    EXPECT_EQ(model.GetProgressLevel("ch1"), 4);
    // An id without a progress record answers -1 instead of a level.
    EXPECT_EQ(model.GetProgressLevel("ch9"), -1);
    // Both inventories use the template bag, and the first one delivered is the answer.
    EXPECT_EQ(model.GetInventoryByTemplateId("bag")->id, "i1");
    EXPECT_EQ(model.GetInventoryByTemplateId("box"), nullptr);
}

TEST_F(DynamicModelTest, ClearEmptiesMapsButKeepsInboxAndMainPlayerId)
{
    Reply(R"({"main_player_id":"hero","characters":{"hero":{"id":"hero"}},"items":{"a":{}},"inbox":{}})");
    model.Clear();
    // main_player_id still says hero, but the record it names went with the map, so a caller must
    // be ready for null after Clear.
    EXPECT_EQ(model.GetMainCharacter(), nullptr);
    EXPECT_EQ(model.GetCharacterCount(), 0);
    EXPECT_EQ(model.GetItemCount(), 0);
    EXPECT_EQ(model.main_player_id, "hero");
    EXPECT_NE(model.GetInbox(), nullptr);
}

TEST_F(DynamicModelTest, RemovingAnAbsentIdChangesNothing)
{
    Reply(R"({"quests":{"q1":{"id":"q1"}}})");
    model.RemoveQuest("q9");
    EXPECT_EQ(model.GetQuestsCount(), 1);
    model.RemoveQuest("q1");
    EXPECT_EQ(model.GetQuestsCount(), 0);
}

TEST_F(DynamicModelTest, AssigningAMapMergesOntoExistingRecordsKeepingIdentity)
{
    // Replies work without this call, since they are populated from outside the model.
    model.SetJsonSystem(json);
    Reply(R"({"items":{"a":{"id":"a","level":1,"quantity":5}}})");
    auto existing = model.GetItem("a");
    RecordMap<ItemDynamicModel>::Map given;
    auto changed = std::make_shared<ItemDynamicModel>();
    changed->id = "a";
    changed->level = 3;
    given.insert_or_assign("a", changed);
    given.insert_or_assign("b", std::make_shared<ItemDynamicModel>());
    model.AssignItems(given);
    // Unlike a reply, the assignment writes onto the object already held, so earlier pointers to a
    // see level 3. The unknown id b is added after it.
    EXPECT_EQ(model.GetItem("a"), existing);
    EXPECT_EQ(existing->level, 3);
    EXPECT_EQ(model.Items(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(DynamicModelTest, ObservableCharacterLevelHearsReplyOntoTheSameRecord)
{
    auto main = model.GetMainCharacter();
    std::vector<int32_t> heard;
    main->Level().Subscribe([&](const int32_t& v) { heard.push_back(v); });
    // The text goes straight onto the character, so the observable with its subscriber stays the
    // same: it hears 0 on subscribing and then 7.
    json->PopulateObject(R"({"level":7,"xp":12})", *main);
    EXPECT_EQ(heard, (std::vector<int32_t>{0, 7}));
    EXPECT_NE(json->SerializeObject(*main).find("\"level\":7"), std::string::npos);
    EXPECT_NE(json->SerializeObject(*main).find("\"xp\":12"), std::string::npos);
}

TEST_F(DynamicModelTest, SerialisersWriteOneMap)
{
    Reply(R"({"progress":{"ch1":{"id":"ch1","currentLevel":2}}})");
    // The comparison is by exact text, so the order of the fields and the absence of others are
    // part of what is expected.
    EXPECT_EQ(model.GetSerializedProgressData(), R"({"ch1":{"id":"ch1","currentLevel":2}})");
}

} // namespace
