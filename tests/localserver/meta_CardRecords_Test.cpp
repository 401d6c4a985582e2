// The users' card records: stored per user, read back in the client's form, and delivered at registration
// and login (an empty map for a user who holds none, so nothing of another account lingers on the device).
#include "tests/localserver/generic_Support.h"

#include "localserver/CardStore.h"
#include "localserver/FrameworkStore.h"
#include "meta/cards/CardStaticModel.h"

namespace {

using namespace generictest;
using nlohmann::json;

// The set-up comes unchanged from the shared fixture, so each test makes its own users and then
// seeds cards straight into the database, bypassing the routes.
class CardRecords : public GenericRoutes {};

TEST_F(CardRecords, LoginAndRegistrationDeliverOnlyTheUsersOwnCards)
{
    auto [al, alS] = NewUser("al");
    auto [bo, boS] = NewUser("bo");
    (void)alS;
    (void)boS;
    auto& db = server->Db();
    localserver::CardStore::Put(db, al, {"MONEY_PRINTER", "MONEY_PRINTER", 2, 3});
    localserver::CardStore::Put(db, al, {"PARTS_PRINTER", "PARTS_PRINTER", 1, 0});

    const auto login = Post("User/Login", {{"id_user", al}, {"version", 1.0}}, "");
    ASSERT_EQ(login.Codes(), Ok());
    const auto& cards = login.body["dynamicData"]["cards"];
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards.begin().key(), "MONEY_PRINTER") << "in the order first stored";
    // Both sides keep insertion order and compare it too, so this fixes the order of the four
    // fields as well as their values.
    EXPECT_EQ(cards["MONEY_PRINTER"], (nlohmann::ordered_json{{"id", "MONEY_PRINTER"}, {"templateId", "MONEY_PRINTER"}, {"level", 2}, {"tokens", 3}}));

    const auto other = Post("User/Login", {{"id_user", bo}, {"version", 1.0}}, "");
    ASSERT_EQ(other.Codes(), Ok());
    // Presence is asserted before the lookup because indexing a const json with an absent key is
    // undefined, and because an omitted map would not tell the client that the user holds nothing.
    ASSERT_TRUE(other.body["dynamicData"].contains("cards"));
    EXPECT_TRUE(other.body["dynamicData"]["cards"].empty());

    const auto registered = Post("User/Register", {{"device", "new-device"}, {"version", 1.0}}, "");
    ASSERT_EQ(registered.Codes(), Ok());
    ASSERT_TRUE(registered.body["dynamicData"].contains("cards"));
    EXPECT_TRUE(registered.body["dynamicData"]["cards"].empty());
}

TEST_F(CardRecords, AMissingOrUnreadableRecordReadsAsAFreshCardAndIsLeftOutOfTheList)
{
    auto [al, alS] = NewUser("al");
    (void)alS;
    auto& db = server->Db();
    // With no record to read, the card is built from the requested id, which also serves as its
    // template id, at level 0 with no tokens.
    const auto fresh = localserver::CardStore::Get(db, al, "MONEY_PRINTER");
    EXPECT_EQ(fresh.id, "MONEY_PRINTER");
    EXPECT_EQ(fresh.templateId, "MONEY_PRINTER");
    EXPECT_EQ(fresh.level, 0);
    EXPECT_EQ(fresh.tokens, 0);
    EXPECT_TRUE(localserver::FrameworkStore::List(db, al, "cards").empty()) << "reading stores nothing";

    // The text goes in beneath CardStore, under the same "cards" list, to plant a record that
    // cannot be parsed. Get then falls back to level 0, while Records skips it and returns the one
    // readable card.
    localserver::FrameworkStore::Put(db, al, "cards", "BROKEN", "not json");
    localserver::CardStore::Put(db, al, {"PARTS_PRINTER", "PARTS_PRINTER", 4, 1});
    EXPECT_EQ(localserver::CardStore::Get(db, al, "BROKEN").level, 0);
    const json records = localserver::CardStore::Records(db, al);
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(records["PARTS_PRINTER"]["level"], 4);
    // The id list narrows the result to cards that are held. An id without a record is dropped,
    // not filled in with a fresh card as Get would do.
    EXPECT_EQ(localserver::CardStore::Records(db, al, {"PARTS_PRINTER", "NOT_HELD"}).size(), 1u);
}

TEST_F(CardRecords, AWinLevelsTheStoredCardByTheSharedRuleAndAnUnknownCardStoresNothing)
{
    auto [al, alS] = NewUser("al");
    auto [bo, boS] = NewUser("bo");
    (void)alS;
    (void)boS;
    auto& db = server->Db();
    meta::CardStaticModel record;
    record.id = "MONEY_PRINTER";
    record.maxLevel = 2;
    // The entry at the current level is the price of the next one: 1 fragment for level 1, 4 for
    // level 2. With maxLevel 2 the 8 is never spent. The first win of 3 therefore pays 1 and
    // leaves 2 tokens, and all 3 count as taken.
    record.fragmentsToLevelUp = {1, 4, 8};

    auto first = localserver::CardStore::Win(db, al, "MONEY_PRINTER", 3, &record);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->card.level, 1);
    EXPECT_EQ(first->card.tokens, 2);
    EXPECT_EQ(first->taken, 3);
    // 2 held + 4 won: level 2, the last, takes 4 of the 6 and the 2 won beyond it are recycled.
    auto second = localserver::CardStore::Win(db, al, "MONEY_PRINTER", 4, &record);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->card.level, 2);
    EXPECT_EQ(second->card.tokens, 0);
    // Taken counts only the newly won fragments the card absorbed: 4 won less 2 recycled. The 2
    // tokens already held are not counted again.
    EXPECT_EQ(second->taken, 2);
    EXPECT_EQ(second->recycled, 2);
    EXPECT_EQ(localserver::CardStore::Get(db, al, "MONEY_PRINTER").level, 2);
    EXPECT_TRUE(localserver::CardStore::Records(db, bo).empty()) << "another user's cards are untouched";

    // A null record stands for a card without static data: the result is empty and no row is
    // written, so al still has one card.
    EXPECT_FALSE(localserver::CardStore::Win(db, al, "GHOST", 3, nullptr));
    EXPECT_EQ(localserver::CardStore::Records(db, al).size(), 1u);
}

} // namespace
