// The game's service calls: routes, the exact "data" each sends, and how replies land on them.
#include "calls_Support.h"

#include "coresystems/gacha/EventGachaCallSuccessful.h"
#include "server/calls/BuildingCalls.h"
#include "server/calls/CatalogueCreators.h"
#include "server/calls/ChestCalls.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/calls/ItemCalls.h"
#include "server/calls/UserSocialCalls.h"

#include <algorithm>
#include <type_traits>

using namespace callstest;

namespace {

// The tail that the data of each case is expected to end with. It holds neither braces nor a
// leading comma: the test adds the braces, and the case's own part brings the comma that joins the
// two.
const std::string kStandard = R"("version":0.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":-3)";

// Returns the value of the first field named "data" in a recorded request. Without such a field
// the answer is a word that no expected JSON equals, so the comparison fails and its message shows
// what went wrong.
std::string DataOf(const platform::net::FakeHttpClient::Recorded& r)
{
    for (const auto& f : r.fields)
        if (f.name == "data") return f.value;
    return "<missing>";
}

// Sales store kept in memory. A test fills ids, lets a call work on the store, then reads removed
// and clears to see what the call did and in which order.
class FakeSalesStore final : public server::IIncrementalSalesStore {
public:
    // Hands out a copy, so a caller can walk the list while RemoveIncrementalSale erases from ids.
    std::vector<std::string> IncrementalSaleIds() const override { return ids; }
    void RemoveIncrementalSale(const std::string& id) override
    {
        // Logged before the erase and whether or not the id is present, so repeated or unknown ids
        // show up too. With ids {s1, s2}, removing s1 leaves {s2} and puts s1 in removed.
        removed.push_back(id);
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
    // Only counts. The ids stay as they are, so removing sales and clearing the warehouse can be
    // checked apart from each other.
    void ClearIncrementalSalesWarehouse() override { ++clears; }
    std::vector<std::string> ids;
    std::vector<std::string> removed;
    int clears = 0;
};

// The calls world with every service call's creator installed beside the engine's own.
class CatalogueWorld : public CallsWorld {
public:
    CatalogueWorld()
    {
        // The expected data of the wire cases carries this value as "session":"S", so the two have
        // to change together.
        settings->setSession("S");
        sales = std::make_shared<FakeSalesStore>();
        calls = platform::di::Container::Create(container, "catalogue");
        server::RegisterCatalogueCreators(*calls);
        // Bound under the interface, while sales keeps the concrete type. Both point at one
        // object, which is how a test can set ids and read the counters of the store the calls
        // use.
        calls->Bind<server::IIncrementalSalesStore>().FromInstance(
            std::static_pointer_cast<server::IIncrementalSalesStore>(sales));
        // ASSERT_TRUE returns from the function and cannot be used in a constructor, so a failed
        // build is recorded here and the test still runs on.
        EXPECT_TRUE(calls->Build());
    }
    // A derived destructor runs before the base is torn down, so this container is disposed while
    // the CallsWorld members, among them the container it was created from, still exist.
    ~CatalogueWorld() { calls->Dispose(); }

    // Gets a new T from the CallFactory of the world's own container, not from calls directly, so
    // each test also goes through the creator lookup. A null result is recorded as a failure under
    // the type's name and is still returned.
    template <class T>
    std::shared_ptr<T> Make()
    {
        auto made = container->Resolve<server::CallFactory>()->Create<T>();
        EXPECT_NE(made, nullptr) << kernel::TypeName<T>();
        return made;
    }

    // Sends the call with the queued reply and answers the one request it made.
    const platform::net::FakeHttpClient::Recorded& Send(server::CallBase& call, const std::string& reply)
    {
        // Queued before the call starts, so the reply is already waiting when the frames below
        // send the request.
        fake->QueueReply(200, reply);
        // Counted just before Call, so the check below sees this call's requests alone. Tests that
        // send two calls through one world rely on it: the second send expects one request more
        // than before, not one in total.
        const std::size_t before = fake->requests().size();
        call.Call(Ok(), Fail());
        Frames(3);
        EXPECT_EQ(fake->requests().size(), before + 1);
        return fake->requests().back();
    }

    std::shared_ptr<platform::di::Container> calls;
    std::shared_ptr<FakeSalesStore> sales;
};

struct WireCase {
    // Ends up in the GoogleTest test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string name;
    // A function instead of a finished call, because the table is built before any test has a
    // world. Each test passes its own world and gets a call made there.
    std::function<std::shared_ptr<server::CallBase>(CatalogueWorld&)> make;
    std::string route;   // address suffix after "index.php/"
    std::string data;    // the call's own part of "data"; the standard parameters follow it
};

// Builds the table of requests. The data is compared as text, so key order, key case and quoting
// all count: "time":"9" and "time":9 are different results. A call with several request shapes
// gets a row for each, as FillWarehouse does.
std::vector<WireCase> WireCases()
{
    using namespace server;
    // Takes the call type through an empty std::type_identity value, since a lambda's argument can
    // carry a type only by deduction. The inner lambda captures nothing and uses T only as a type,
    // so it can outlive this function inside the table.
    auto building = [](auto tag) {
        using T = typename decltype(tag)::type;
        return [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
            auto c = w.Make<T>();
            c->Id("B1");
            c->Time(1700000000);
            return c;
        };
    };
    auto plain = [](auto tag) {
        using T = typename decltype(tag)::type;
        return [](CatalogueWorld& w) -> std::shared_ptr<CallBase> { return w.Make<T>(); };
    };
    // Same pattern for the five chest calls. They share one data string and differ by route alone;
    // the free chest goes to FreeChestsService instead of ChestsService.
    auto chest = [](auto tag) {
        using T = typename decltype(tag)::type;
        return [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
            auto c = w.Make<T>();
            c->Id("C1");
            c->Time(12);
            return c;
        };
    };
    // Shared data parts, each ending in the comma that kStandard needs. Building calls write "Id"
    // and "Time" with capitals, chest calls in lower case. The times are set as numbers but
    // expected in quotes, so 12 becomes "12".
    const std::string b = R"("session":"S","Id":"B1","Time":"1700000000",)";
    const std::string ch = R"("session":"S","id":"C1","time":"12",)";
    const std::string s = R"("session":"S",)";
    return {
        {"Create", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallCreate>();
             c->StaticId("farm");
             c->Id("B1");
             c->Time(5);
             return c;
         }, "BuildingService/Create", R"("session":"S","templateId":"farm","Id":"B1","Time":"5",)"},
        {"CreateMainBuilding", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             // Only the time is set, and the expected data has neither a templateId nor an Id.
             auto c = w.Make<CallCreateMainBuilding>();
             c->Time(5);
             return c;
         }, "BuildingService/CreateMainBuilding", R"("session":"S","Time":"5",)"},
        {"CreateInstantly", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             // Sends the same data as Create, so the route is all that tells the two requests
             // apart.
             auto c = w.Make<CallCreateInstantly>();
             c->StaticId("farm");
             c->Id("B1");
             c->Time(5);
             return c;
         }, "BuildingService/CreateInstantly", R"("session":"S","templateId":"farm","Id":"B1","Time":"5",)"},
        {"LevelUp", building(std::type_identity<CallLevelUp>{}), "BuildingService/LevelUp", b},
        {"LevelUpInstantly", building(std::type_identity<CallLevelUpInstantly>{}), "BuildingService/LevelUpInstantly", b},
        {"CancelLevelUp", building(std::type_identity<CallCancelLevelUp>{}), "BuildingService/CancelLevelUp", b},
        {"FinishLevelUp", building(std::type_identity<CallFinishLevelUp>{}), "BuildingService/FinishLevelUp", b},
        {"FinishLevelUpInstantly", building(std::type_identity<CallFinishLevelUpInstantly>{}),
         "BuildingService/FinishLevelUpInstantly", b},
        {"Produce", building(std::type_identity<CallProduce>{}), "BuildingService/Produce", b},
        {"Collect", building(std::type_identity<CallCollect>{}), "BuildingService/Collect", b},
        {"Boost", building(std::type_identity<CallBoost>{}), "BuildingService/Boost", b},
        {"CharacterEvolve", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             // Unlike the building calls, this one writes its id and time keys in lower case.
             auto c = w.Make<CallCharacterEvolve>();
             c->Id("K1");
             c->Time(7);
             return c;
         }, "CharacterService/EvolveCharacter", R"("session":"S","id":"K1","time":"7",)"},
        {"StartOpen", chest(std::type_identity<CallStartOpen>{}), "ChestsService/StartOpen", ch},
        {"FinishOpen", chest(std::type_identity<CallFinishOpen>{}), "ChestsService/FinishOpen", ch},
        {"FinishOpenFree", chest(std::type_identity<CallFinishOpenFree>{}), "FreeChestsService/FinishOpen", ch},
        {"FinishOpenInstantly", chest(std::type_identity<CallFinishOpenInstantly>{}), "ChestsService/FinishOpenInstantly", ch},
        {"OpenInstantly", chest(std::type_identity<CallOpenInstantly>{}), "ChestsService/OpenInstantly", ch},
        {"SpinLaunch", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallSpinLaunch>();
             c->spin("sp1");
             c->variant("v2");
             return c;
         }, "Spin/Launch", R"("session":"S","spin":"sp1","variant":"v2",)"},
        {"Move", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallMove>();
             c->SourceInventoryId("A");
             c->SoruceSlotID(3);
             c->TargetInventoryId("B");
             // Slot 0 is a real slot and must reach the data as "0"; a call that took zero for
             // "not set" would drop the key and fail here.
             c->TargetSlotID(0);
             c->Time(9);
             return c;
         }, "InventoryService/Move",
         R"("session":"S","dynamicInventoryId":"A","sourceSlotId":"3","targetInventoryId":"B","targetSlotId":"0","time":"9",)"},
        {"Swap", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             // No target inventory and no time are set, and neither key is expected. The source
             // inventory alone goes out, as dynamicInventoryId.
             auto c = w.Make<CallSwap>();
             c->SourceInventoryId("A");
             c->SoruceSlotID(1);
             c->TargetSlotID(2);
             return c;
         }, "InventoryService/Swap", R"("session":"S","dynamicInventoryId":"A","sourceSlotId":"1","targetSlotId":"2",)"},
        {"Remove", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallRemove>();
             c->SourceInventoryId("A");
             c->ItemId("i1");
             // Expected in quotes here, while the craft call below sends its quantity as a bare
             // number.
             c->Quantity(4);
             return c;
         }, "InventoryService/Remove", R"("session":"S","dynamicInventoryId":"A","dynamicItemId":"i1","quantity":"4",)"},
        {"ImproveItem", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallImproveItem>();
             c->Time(3);
             // Set as DynamicItemId but sent under the key "Id", after "Time". The craft call
             // sends the value of its setter of the same name as "dynamic_id".
             c->DynamicItemId("i1");
             return c;
         }, "ItemService/ImproveItem", R"("session":"S","Time":"3","Id":"i1",)"},
        {"CraftItem", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallCraftItem>();
             c->Time(3);
             c->DynamicItemId("d1");
             c->StaticItemId("sword");
             c->Quantity(4);
             c->TargetInventory("inv");
             return c;
         }, "Item/Craft", R"("session":"S","Time":"3","dynamic_id":"d1","item":"sword","quantity":4,"craft_inventory":"inv",)"},
        {"InBoxRefresh", plain(std::type_identity<CallInBoxRefresh>{}), "InBox/Refresh", s},
        {"InBoxClaim", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallInBoxClaim>();
             c->MessageId("m1");
             return c;
         }, "InBox/Claim", R"("session":"S","message_id":"m1",)"},
        {"InBoxDelete", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallInBoxDelete>();
             c->MessageId("m1");
             return c;
         }, "InBox/Delete", R"("session":"S","message_id":"m1",)"},
        {"QuestsRefresh", plain(std::type_identity<CallQuestsRefresh>{}), "Quests/Refresh", s},
        {"QuestsClaim", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallQuestsClaim>();
             c->QuestGroup("g1");
             c->QuestId("q1");
             return c;
         }, "Quests/Claim", R"("session":"S","quest_group":"g1","quest_id":"q1",)"},
        {"ProgressSet", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             // Here the call's own parameters come before "session", as in the InGame,
             // ConvertResource and FillWarehouse rows. In the other rows the session comes first.
             auto c = w.Make<CallProgressSet>();
             c->chapter("ch1");
             c->currentLevel(2);
             return c;
         }, "Progress/Set", R"("chapter":"ch1","current_level":2,"session":"S",)"},
        {"InGame", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallInGame>();
             c->inGame("offer1");
             return c;
         }, "Buy/InGame", R"("inGame":"offer1","session":"S",)"},
        {"PurchaseIncrementalSale", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallPurchaseIncrementalSale>();
             c->incrementalSaleId("is1");
             return c;
         }, "IncrementalSales/Purchase", R"("session":"S","incrementalSaleId":"is1",)"},
        {"RefreshIncrementalSales", plain(std::type_identity<CallRefreshIncrementalSales>{}), "IncrementalSales/Refresh", s},
        {"ChangeAvatar", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallChangeAvatar>();
             c->Avatar("a3");
             return c;
         }, "User/ChangeAvatar", R"("session":"S","avatar":"a3",)"},
        {"ConvertResource", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallUserConvertResource>();
             c->resource("wood");
             c->amount(30);
             return c;
         }, "User/ConvertResource", R"("resource":"wood","amount":30,"session":"S",)"},
        {"FillWarehouseResourceOnly", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             // The percentage is left unset, and the key must then be absent, not sent as zero.
             // The next row sets it and expects the key between resource and session.
             auto c = w.Make<CallUserFillWarehouse>();
             c->resource("wood");
             return c;
         }, "User/FillWarehouse", R"("resource":"wood","session":"S",)"},
        {"FillWarehouse", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallUserFillWarehouse>();
             c->resource("wood");
             // One half is exact in binary, so the float prints as 0.5 with no stray digits to
             // upset the text comparison.
             c->percentage(0.5f);
             return c;
         }, "User/FillWarehouse", R"("resource":"wood","percentage":0.5,"session":"S",)"},
        {"RefreshRanking", plain(std::type_identity<CallRefreshRanking>{}), "User/RefreshRanking", s},
        {"GameDataRefresh", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallGameDataRefresh>();
             c->id_user("u1");
             return c;
         }, "GameData/Refresh", R"("session":"S","id_user":"u1",)"},
        {"AddMessage", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallAddMessage>();
             c->channel("es");
             c->message("hola");
             return c;
         }, "ChatService/AddMessage", R"("session":"S","channel":"es","message":"hola",)"},
        {"GetHistory", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallGetHistory>();
             c->channel("es");
             return c;
         }, "ChatService/GetHistory", R"("session":"S","channel":"es",)"},
        {"Invite", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallInvite>();
             c->FullNick("ana#1");
             return c;
         }, "Friends/Invite", R"("session":"S","nick":"ana#1",)"},
        {"AcceptKeepsTheSecondMessageId", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             // The message id is set twice on purpose. The later value wins, so m2 is sent and m1
             // is gone; setting the nick in between changes nothing.
             auto c = w.Make<CallAccept>();
             c->MessageId("m1");
             c->FullNick("ana#1");
             c->MessageId("m2");
             return c;
         }, "Friends/Accept", R"("session":"S","message_id":"m2","nick":"ana#1",)"},
        {"CancelKeepsTheFirstNick", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             // The opposite rule to the message id in the row above: the first nick is kept, so
             // ana#1 is sent and bob#2 is ignored.
             auto c = w.Make<CallCancel>();
             c->MessageId("m1");
             c->FullNick("ana#1");
             c->FullNick("bob#2");
             return c;
         }, "Friends/Cancel", R"("session":"S","message_id":"m1","nick":"ana#1",)"},
        {"FriendsRefresh", plain(std::type_identity<friends::CallRefresh>{}), "Friends/Refresh", s},
        {"FriendsRemove", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             // The namespace matters, because the unqualified CallRemove is the inventory call.
             // This one posts to Friends/Delete and sends its nicks as a JSON array of strings.
             auto c = w.Make<friends::CallRemove>();
             c->FriendsNicks({"ana#1", "bob#2"});
             return c;
         }, "Friends/Delete", R"("session":"S","nicks":["ana#1","bob#2"],)"},
        {"SendGift", [](CatalogueWorld& w) -> std::shared_ptr<CallBase> {
             auto c = w.Make<CallSendGift>();
             c->FullNick("ana#1");
             return c;
         }, "Friends/SendGift", R"("session":"S","nick":"ana#1",)"},
    };
}

// Needs no state of its own: each row builds a fresh CatalogueWorld inside the test, so no queued
// reply or recorded request passes from one row to the next.
class CatalogueWire : public ::testing::TestWithParam<WireCase> {};

} // namespace

TEST_P(CatalogueWire, SendsItsRouteAndExactData)
{
    const WireCase& wc = GetParam();
    CatalogueWorld world;
    auto call = wc.make(world);
    // Stops the row before the call is dereferenced below.
    ASSERT_NE(call, nullptr);
    // A reply with result 1 and errorCode 99 counts as success, which the trace check at the end
    // confirms. The other tests use the same pair for their successful replies.
    const auto& post = world.Send(*call, R"({"result":1,"errorCode":99})");
    EXPECT_EQ(post.url, "http://fake.test/index.php/" + wc.route);
    // Joins braces, the row's part and the standard tail. For RefreshRanking this gives
    // {"session":"S","version":0.1, and so on up to "time_zone_diff":-3}.
    EXPECT_EQ(DataOf(post), "{" + wc.data + kStandard + "}");
    // The first trace entry has to be the success one, so a call that reports failure first does
    // not pass on its request alone.
    EXPECT_EQ(world.trace.front(), "OnCallBaseOk");
}

// Uses the row's name as the test suffix, so a failure names the call, as in
// CatalogueWire.SendsItsRouteAndExactData/LevelUp, instead of a row index.
INSTANTIATE_TEST_SUITE_P(AllCalls, CatalogueWire, ::testing::ValuesIn(WireCases()),
                         [](const auto& info) { return info.param.name; });

TEST(CatalogueReplies, CollectKeepsProductionValueAndPlayerAndIgnoresUnknownKeys)
{
    CatalogueWorld world;
    auto collect = world.Make<server::CallCollect>();
    // Starts at a value the reply does not contain, so a callback that never ran shows as -1 and
    // cannot be mistaken for a parsed 40 or a default 0.
    std::int32_t seen = -1;
    world.fake->QueueReply(200, R"({"result":1,"errorCode":99,"productionValue":40,"player":{"nick":"ana"},"zzz":1})");
    collect->Call([&](server::CallBase& c) { seen = static_cast<server::CallCollect&>(c).productionValue; });
    world.Frames(3);
    EXPECT_EQ(seen, 40);
    // Stops the test if no player was parsed, since the next line reads through it.
    ASSERT_TRUE(collect->player);
    EXPECT_EQ(collect->player->GetNick(), "ana");
}

TEST(CatalogueReplies, ChestPrizesArriveOnTheCallAndOnTheBusBeforeTheCallback)
{
    CatalogueWorld world;
    using Event = coresystems::EventGachaCallSuccessful;
    // Event and callback write to one list, so its order shows which came first, and the number in
    // each entry shows how many prizes were there at that moment.
    std::vector<std::string> order;
    // Whether the event can travel on the bus is settled at compile time from its base class. The
    // same condition picks the expected list at the end, so the two have to stay alike.
    if constexpr (std::is_base_of_v<kernel::IMessageBusEvent, Event>) {
        world.bus->SubscribeToGlobalBus<Event>(kernel::MessageHandler::Lambda<Event>(
            [&](Event& e) { order.push_back("event " + std::to_string(e.prizes.size())); }));
    }
    auto finish = world.Make<server::CallFinishOpen>();
    finish->Id("C1");
    world.fake->QueueReply(
        200, R"({"result":1,"errorCode":99,"prizes":[{"type":"gems","value":5},{"type":"coins","value":7}]})");
    finish->Call([&](server::CallBase& c) {
        const auto& prizes = static_cast<server::CallFinishOpen&>(c).prizes;
        // Missing prizes are written as "callback 0", which fails the comparison without reading
        // an empty optional.
        order.push_back("callback " + std::to_string(prizes ? prizes->size() : 0));
    });
    world.Frames(3);
    ASSERT_TRUE(finish->prizes.has_value());
    // The second prize is checked, which shows that the reply's order is kept.
    EXPECT_EQ((*finish->prizes)[1].value, 7);
    if constexpr (std::is_base_of_v<kernel::IMessageBusEvent, Event>)
        EXPECT_EQ(order, (std::vector<std::string>{"event 2", "callback 2"}));
    else
        EXPECT_EQ(order, (std::vector<std::string>{"callback 2"}));
}

TEST(CatalogueReplies, AFailedSpinAnnouncesNoPrizes)
{
    CatalogueWorld world;
    using Event = coresystems::EventGachaCallSuccessful;
    int events = 0;
    if constexpr (std::is_base_of_v<kernel::IMessageBusEvent, Event>) {
        world.bus->SubscribeToGlobalBus<Event>(kernel::MessageHandler::Lambda<Event>([&](Event&) { ++events; }));
    }
    auto spin = world.Make<server::CallSpinLaunch>();
    // Result 2 with errorCode 7 is the failing reply. The call must leave prizes empty, not as an
    // empty list, and must publish nothing.
    world.Send(*spin, R"({"result":2,"errorCode":7})");
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(spin->prizes.has_value());
}

TEST(CatalogueReplies, NoIncrementalSalesRemovesEverySaleAndClearsTheWarehouse)
{
    CatalogueWorld world;
    // Two sales, so the check below also covers the order of removal and shows that the walk does
    // not stop after the first one.
    world.sales->ids = {"s1", "s2"};
    auto refresh = world.Make<server::CallRefreshIncrementalSales>();
    world.Send(*refresh, R"({"result":1,"errorCode":99,"noIncrementalSales":true})");
    EXPECT_EQ(world.sales->removed, (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(world.sales->clears, 1);

    auto purchase = world.Make<server::CallPurchaseIncrementalSale>();
    // The store holds a sale again, and this reply has no noIncrementalSales key. The clear count
    // must therefore stay at 1 from the first half of the test.
    world.sales->ids = {"s3"};
    world.Send(*purchase, R"({"result":1,"errorCode":99,"items_created":{"i1":"sword"}})");
    EXPECT_EQ(world.sales->clears, 1);
    EXPECT_EQ(purchase->items_created.at("i1"), "sword");
}

TEST(CatalogueReplies, ListRepliesFillTheirFields)
{
    CatalogueWorld world;
    auto history = world.Make<server::CallGetHistory>();
    world.Send(*history, R"({"result":1,"errorCode":99,"chat_history":["a","b"]})");
    EXPECT_EQ(history->chat_history, (std::vector<std::string>{"a", "b"}));

    auto claim = world.Make<server::CallQuestsClaim>();
    world.Send(*claim, R"({"result":1,"errorCode":99,"questGachaReward":{"gacha":[{"type":"gems","value":3}]}})");
    // Has to hold before element 0 is read in the next line.
    ASSERT_EQ(claim->questGachaReward().gacha.size(), 1u);
    EXPECT_EQ(claim->questGachaReward().gacha[0].value, 3);
}
