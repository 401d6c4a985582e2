// Spending server-kept resources: the spin's local checks before any request, the call's outcome, the
// one-at-a-time in-game purchase with its analytics, and the game's purchase behind the loading popup.
#include "meta/PurchasesGameInstaller.h"
#include "meta/purchases/DIGachaInstaller.h"
#include "meta/purchases/FireGachaSpinStaticModel.h"

#include "kernel/messaging/MessageBus.h"
#include "kernel/messaging/MessageBusController.h"
#include "platform/di/Container.h"
#include "platform/engine/LogCapture.h"
#include "server/UserModel.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/analytics/ResourceEvent.h"
#include "server/calls/CallFactory.h"
#include "server/calls/ChestCalls.h"
#include "server/calls/ErrorCodes.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/calls/WebCallEngineEvents.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/login/FakeDeviceClock.h"
#include "server/login/ServerTimeController.h"

#include <gtest/gtest.h>

namespace {

using server::ErrorCodes;

// The moment all spin windows are measured from, in whole seconds. The server time is set to the
// same value, so a window can be made to begin or end exactly now.
constexpr std::int64_t kNow = 1'800'000'000;

// A call that answers when the test says so and remembers what it was sent.
template <class Base>
class PurchaseScripted final : public Base {
public:
    // Nothing is answered here. The parameters are noted, both handlers are kept, and the call
    // makes itself reachable through last, so a test can look at the state while the request is
    // still open.
    void Call(server::CallBase::Callback onOk, server::CallBase::Callback onFail) override
    {
        sent.push_back(this->ParametersWithoutSessionAsJson());
        ok = std::move(onOk);
        fail = std::move(onFail);
        last = std::static_pointer_cast<PurchaseScripted>(this->shared_from_this());
    }
    // Ends the call with `result` (1 ok, 2 call error) the way the engine does: one handler runs.
    void Answer(int result, int errorCode = -1)
    {
        // The result and the code are written before a handler runs, because the handlers read
        // them from the call.
        this->result = result;
        this->errorCode = errorCode;
        // Holds the latest call for the length of the handler. A handler that starts another
        // purchase replaces last, which could otherwise free the call in the middle of its own
        // answer.
        auto keep = last;
        if (result == 1) ok(*this);
        else fail(*this);
    }
    // Being static in a template, this list exists once per call type: spins and in-game purchases
    // are counted separately, and both lists last beyond a test.
    static inline std::vector<std::string> sent;
    // A shared reference to the most recent call of this type. The next call replaces it, so a
    // test that needs an earlier one has to copy it first.
    static inline std::shared_ptr<PurchaseScripted> last;
    server::CallBase::Callback ok, fail;
};
using ScriptedSpin = PurchaseScripted<server::CallSpinLaunch>;
using ScriptedInGame = PurchaseScripted<server::CallInGame>;

// Registered under the plain call type but producing the scripted one, so the systems under test
// create calls as usual and the test keeps control of the answer.
template <class C>
class PurchaseCreator final : public server::ICallCreator {
public:
    std::shared_ptr<server::CallBase> CreateCall() override { return std::make_shared<C>(); }
};

class PurchaseAnalytics final : public server::analytics::IAnalyticsProvider {
public:
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    using IAnalyticsProvider::SendEvent;
    // Turns each event into one line of text, so that a whole sequence can be compared in a single
    // check, order included. Events of other kinds are accepted without being noted.
    bool SendEvent(const server::analytics::IEvent& e) override
    {
        if (auto* d = dynamic_cast<const server::analytics::DesignEvent*>(&e)) {
            std::string text = "design " + d->Name();
            for (const auto& c : d->Categories().value_or(std::vector<std::string>{})) text += " " + c;
            // The braces mean that parameters are present but empty. The dash covers both absent
            // and filled ones, so a line ending in {} pins down exactly one state.
            text += d->Parameters() && d->Parameters()->empty() ? " {}" : " -";
            text += d->Value() ? " value" : "";
            events.push_back(text);
        } else if (auto* r = dynamic_cast<const server::analytics::ResourceEvent*>(&e)) {
            // A resource event reads as direction, item type, item id, amount and resource, for
            // example "sub SHOP OFFER 5 gems".
            const bool add = r->OperationType() == server::analytics::ResourceEvent::EType::Addition;
            events.push_back(std::string(add ? "add " : "sub ") + r->ItemType() + " " + r->ItemId() + " " +
                             std::to_string(r->ResourceAmount()) + " " + r->ResourceType());
        }
        return true;
    }
    std::vector<std::string> events;
};

kernel::DateTime At(std::int64_t seconds) { return kernel::DateTime{std::chrono::seconds(seconds)}; }

// SetUp builds a complete small shop: the spin PACK for 20 gems, open from 100 seconds before now
// until 100 after; a user who owns exactly 20 gems; and OFFER, which trades 5 gems for 1000 money.
// The three systems are resolved from one container. Requests stop in the scripted calls, and a
// test ends them through Answer, through a stored handler or through a notice on the bus.
class Purchases : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The recorded requests and last calls are static, so leftovers from an earlier test would
        // be counted in this one.
        ScriptedSpin::sent.clear();
        ScriptedSpin::last.reset();
        ScriptedInGame::sent.clear();
        ScriptedInGame::last.reset();
        factory->Add<server::CallSpinLaunch>(std::make_shared<PurchaseCreator<ScriptedSpin>>(), true);
        factory->Add<server::CallInGame>(std::make_shared<PurchaseCreator<ScriptedInGame>>(), true);
        // The price equals the user's balance, so PACK passes the local checks and tests can
        // launch it without further preparation.
        Spin("PACK", true, kNow - 100, kNow + 100, 20);
        server::UserModel::ResourceValues gems;
        gems.insert_or_assign("gems", 20);
        user->SetResourceValues(gems);
        auto offer = std::make_shared<server::gamedata::InGameStaticModel>();
        offer->id = "OFFER";
        offer->resource = "gems";
        offer->amount = 5;
        offer->result_resource = "money";
        offer->amount_result = 1000;
        statics->SetInGame("OFFER", offer);

        container = platform::di::Container::Create(nullptr, "purchases");
        auto& c = *container;
        c.Bind<server::gamedata::IGameStaticModel>().FromInstance(std::static_pointer_cast<server::gamedata::IGameStaticModel>(statics));
        c.Bind<server::CallFactory>().FromInstance(factory);
        c.Bind<server::UserModel>().FromInstance(user);
        c.Bind<server::analytics::IAnalyticsProvider>().FromInstance(std::static_pointer_cast<server::analytics::IAnalyticsProvider>(analytics));
        // Tests post their notices on this same object, which is how the systems resolved below
        // come to hear them.
        c.Bind<kernel::IMessageBusGlobalSubscriber>().FromInstance(bus);
        // The device clock and the server reference both stand at kNow, so the rows that begin or
        // end exactly now fall on the boundary itself.
        serverTime = std::make_shared<server::ServerTimeController>(
            nullptr, std::make_shared<server::FakeDeviceClock>(std::chrono::system_clock::from_time_t(kNow)));
        serverTime->SetServerReferenceTime(static_cast<std::int32_t>(kNow));
        c.Bind<server::ServerTimeController>().FromInstance(serverTime);
        // Two installers are run directly and the third through Install, but all bindings must be
        // in place before Build.
        meta::DIGachaInstaller gacha;
        gacha.InstallBindings(c);
        meta::DIInGameSystemInstaller inGame;
        inGame.InstallBindings(c);
        meta::PurchasesGameInstaller game;
        c.Install(game);
        ASSERT_TRUE(c.Build()) << ::testing::PrintToString(c.Validate());
        spins = c.Resolve<meta::GachaSpinSystem>();
        inGames = c.Resolve<meta::InGameSystem>();
        purchases = c.Resolve<meta::PurchasesService>();
    }
    // The last calls hold handlers that belong to this test's systems. As statics they would keep
    // them beyond the fixture, so they are released here.
    void TearDown() override
    {
        container->Dispose();
        ScriptedSpin::last.reset();
        ScriptedInGame::last.reset();
    }

    // Storing under an id that already exists replaces the record, which lets the table test reuse
    // the id S with new terms in each round.
    void Spin(const std::string& id, bool active, std::int64_t start, std::int64_t end, int amount)
    {
        auto s = std::make_shared<meta::FireGachaSpinStaticModel>();
        s->id = id;
        s->active = active;
        s->start_date = At(start);
        s->end_date = At(end);
        s->resource = "gems";
        s->amount = amount;
        statics->SetGachaSpin(id, s);
    }

    // The code the spin ended with, 0 for prizes, -1 while it has not ended.
    int Launch(const std::string& id)
    {
        // The handlers capture this local by reference, and the function returns at once. A
        // refusal by the local checks has filled it by then; a request that was sent leaves it at
        // -1. Such a request must not be answered later, since the variable is gone.
        int outcome = -1;
        spins->LaunchSpin(
            id, [&outcome](const std::vector<coresystems::GachaPrizesModel>&) { outcome = 0; },
            [&outcome](int32_t code) { outcome = code; });
        return outcome;
    }

    platform::engine::LogCapture log;
    std::shared_ptr<server::gamedata::GameStaticModel> statics = std::make_shared<server::gamedata::GameStaticModel>();
    std::shared_ptr<server::CallFactory> factory = std::make_shared<server::CallFactory>();
    std::shared_ptr<server::UserModel> user = std::make_shared<server::UserModel>();
    std::shared_ptr<PurchaseAnalytics> analytics = std::make_shared<PurchaseAnalytics>();
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> bus = std::static_pointer_cast<kernel::IMessageBusGlobalSubscriber>(
        std::make_shared<kernel::MessageBusController>(std::make_shared<kernel::MessageBus>()));
    std::shared_ptr<server::ServerTimeController> serverTime;
    std::shared_ptr<platform::di::Container> container;
    std::shared_ptr<meta::GachaSpinSystem> spins;
    std::shared_ptr<meta::InGameSystem> inGames;
    std::shared_ptr<meta::PurchasesService> purchases;
};

// The last two rows break two rules at once and still report the spin as inactive, so that check
// comes before the dates and the balance. No row has both a wrong date and too high a price, so
// the order of those two is not pinned here.
TEST_F(Purchases, SpinChecksRunInOrderAndOnlyAnAllowedSpinIsSent)
{
    struct Case {
        const char* name;
        bool active;
        std::int64_t start, end;
        int amount;
        int expected; // -1: sent to the server
    };
    // The window includes its start and excludes its end: starting at kNow is allowed, ending at
    // kNow is refused. The price may use up the whole balance, so with 20 gems a spin for 20 is
    // sent and one for 21 is not. Dates left at zero count as a closed window.
    const Case cases[] = {
        {"allowed", true, kNow - 10, kNow + 10, 5, -1},
        {"starts now", true, kNow, kNow + 10, 5, -1},
        {"ends now", true, kNow - 10, kNow, 5, ErrorCodes::SpinInvalidDate},
        {"not yet", true, kNow + 1, kNow + 10, 5, ErrorCodes::SpinInvalidDate},
        {"no dates", true, 0, 0, 5, ErrorCodes::SpinInvalidDate},
        {"balance equals price", true, kNow - 10, kNow + 10, 20, -1},
        {"short by one", true, kNow - 10, kNow + 10, 21, ErrorCodes::SpinNotEnoughResources},
        {"inactive and out of date", false, kNow + 5, kNow + 10, 5, ErrorCodes::SpinNotActive},
        {"inactive and too dear", false, kNow - 10, kNow + 10, 500, ErrorCodes::SpinNotActive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedSpin::sent.clear();
        Spin("S", c.active, c.start, c.end, c.amount);
        EXPECT_EQ(Launch("S"), c.expected);
        // A refusal must come without any request, and an allowed spin sends exactly one.
        EXPECT_EQ(ScriptedSpin::sent.size(), c.expected == -1 ? 1u : 0u);
    }
    ScriptedSpin::sent.clear();
    EXPECT_EQ(Launch("NO_SUCH_SPIN"), ErrorCodes::SpinNotFound);
    EXPECT_TRUE(ScriptedSpin::sent.empty());
}

// Three spins end in turn with prizes, without prizes and with a server error. The request carries
// nothing but the spin's id, besides the session that the record leaves out.
TEST_F(Purchases, SpinCallHandsOverPrizesAndAnyFailureIsTheCallError)
{
    std::vector<coresystems::GachaPrizesModel> got;
    bool called = false;
    spins->LaunchSpin("PACK", [&](const std::vector<coresystems::GachaPrizesModel>& p) { got = p, called = true; }, nullptr);
    ASSERT_EQ(ScriptedSpin::sent, std::vector<std::string>{R"({"spin":"PACK"})"});
    coresystems::GachaPrizesModel prize;
    prize.value = 4;
    // The prizes have to be on the call before it is answered, because the success path takes them
    // from there.
    ScriptedSpin::last->prizes = std::vector<coresystems::GachaPrizesModel>{prize, prize};
    ScriptedSpin::last->Answer(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(got.size(), 2u);

    // A reply without prizes is still a success, with nothing in it.
    called = false;
    spins->LaunchSpin("PACK", [&](const std::vector<coresystems::GachaPrizesModel>& p) { got = p, called = true; }, nullptr);
    ScriptedSpin::last->Answer(1);
    EXPECT_TRUE(called);
    // The list still held two prizes from the first spin, so finding it empty shows that the
    // handler ran with an empty list.
    EXPECT_TRUE(got.empty());

    // The server's own code is not passed on: the caller hears the call error.
    int code = -1;
    spins->LaunchSpin("PACK", nullptr, [&](int32_t c) { code = c; });
    // The server answers with the code for too few resources on purpose: it is a code the local
    // checks also use, and the caller must still receive the general call error.
    ScriptedSpin::last->Answer(2, ErrorCodes::SpinNotEnoughResources);
    EXPECT_EQ(code, ErrorCodes::ResultCallError);
    // Missing callbacks are skipped.
    spins->LaunchSpin("PACK", nullptr, nullptr);
    ScriptedSpin::last->Answer(2);
    // Here the missing failure callback is met before any request, on the path for an unknown id,
    // whereas the spin above meets it after an answer.
    spins->LaunchSpin("NO_SUCH_SPIN", nullptr, nullptr);
}

// In this case no handler of the call runs; the end is announced on the message bus. The spin has
// to recognise its own call in the notice by the object itself, as a different call of the same
// type leaves it waiting.
TEST_F(Purchases, ASpinRefusedForAnotherDeviceEndsWithTheCallError)
{
    int code = -1;
    spins->LaunchSpin("PACK", nullptr, [&](int32_t c) { code = c; });
    // Keeps the spin's call, because the notice must carry that very object.
    auto first = ScriptedSpin::last;
    // Another call's refusal is not this spin's.
    bus->Notify(server::OnCallAnotherDeviceError(std::make_shared<server::CallSpinLaunch>()));
    EXPECT_EQ(code, -1);
    bus->Notify(server::OnCallAnotherDeviceError(first));
    EXPECT_EQ(code, ErrorCodes::ResultCallError);
    // Heard once: a repeat of the notice changes nothing.
    code = -1;
    // The code was set back to -1 first, so a second run of the failure callback would show.
    bus->Notify(server::OnCallAnotherDeviceError(first));
    EXPECT_EQ(code, -1);
}

// Follows one purchase from request to analytics, with a second attempt in between, and then a
// failing one. A system that has not bought anything yet already reports SUCCESS, so that value
// alone does not prove a purchase took place.
TEST_F(Purchases, InGamePurchaseIsOneAtATimeAndReportsInOrder)
{
    inGames->Initialize();
    EXPECT_EQ(inGames->LastPurchaseResult(), meta::PURCHASE_RESULT::SUCCESS);
    auto offer = statics->GetInGame("OFFER");
    std::vector<meta::PURCHASE_RESULT> results;
    // Naming the callback type picks the Purchase overload that reports only a result; the failing
    // purchase further down uses the one that receives the call.
    inGames->Purchase(offer, "SHOP", meta::IInGameSystem::ResultCallback([&](meta::PURCHASE_RESULT r) { results.push_back(r); }));
    EXPECT_EQ(inGames->LastPurchaseResult(), meta::PURCHASE_RESULT::IN_PROCESS);
    EXPECT_EQ(inGames->InGame(), offer);
    // Copied so that the answer below goes to the first purchase even if the second one had
    // created a call of its own.
    auto first = ScriptedInGame::last;
    ASSERT_EQ(ScriptedInGame::sent, std::vector<std::string>{R"({"inGame":"OFFER"})"});

    // A second purchase while the first runs: nothing sent, and neither purchase hears from it.
    bool secondHeard = false;
    inGames->Purchase(offer, "OTHER", meta::IInGameSystem::ResultCallback([&](meta::PURCHASE_RESULT) { secondHeard = true; }));
    EXPECT_EQ(ScriptedInGame::sent.size(), 1u);
    first->Answer(1);
    EXPECT_FALSE(secondHeard);
    // One entry only: the state IN_PROCESS can be read from the system but is not sent to the
    // callback.
    EXPECT_EQ(results, std::vector<meta::PURCHASE_RESULT>{meta::PURCHASE_RESULT::SUCCESS});
    // The design event comes first, then the price leaving the player, then the goods arriving.
    // The amounts 5 and 1000 are those of the offer record, and the place SHOP serves as category
    // and as item type.
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"design OFFER SHOP InGame {}", "sub SHOP OFFER 5 gems", "add SHOP OFFER 1000 money"}));

    // A failure: ERROR through both kinds of callback, with the server's code on the call, and no analytics.
    analytics->events.clear();
    int callResult = 0, callCode = 0;
    inGames->Purchase(offer, "SHOP", meta::InGameSystem::CallCallback([&](server::CallInGame& c) {
        callResult = c.result;
        callCode = c.errorCode;
    }));
    // Unlike a spin, an in-game purchase lets the caller see the server's code: 801 arrives
    // unchanged on the call, while the system's own state becomes ERROR.
    ScriptedInGame::last->Answer(2, 801);
    EXPECT_EQ(inGames->LastPurchaseResult(), meta::PURCHASE_RESULT::ERROR);
    EXPECT_EQ(callResult, 2);
    EXPECT_EQ(callCode, 801);
    EXPECT_TRUE(analytics->events.empty());
}

// The refusal arrives as a notice, with no handler run, and must still release the purchase. If
// the state stayed in process, every later purchase would be turned away.
TEST_F(Purchases, InGamePurchaseRefusedForAnotherDeviceEndsAsAnError)
{
    std::vector<meta::PURCHASE_RESULT> results;
    inGames->Purchase(statics->GetInGame("OFFER"), "SHOP",
                      meta::IInGameSystem::ResultCallback([&](meta::PURCHASE_RESULT r) { results.push_back(r); }));
    // Result and code are written straight to the call, because Answer would also run the failure
    // handler and hide whether the notice alone ends the purchase.
    ScriptedInGame::last->result = 2;
    ScriptedInGame::last->errorCode = ErrorCodes::ResultSessionAnotherDevice;
    bus->Notify(server::OnCallAnotherDeviceError(ScriptedInGame::last));
    EXPECT_EQ(results, std::vector<meta::PURCHASE_RESULT>{meta::PURCHASE_RESULT::ERROR});
    EXPECT_EQ(inGames->LastPurchaseResult(), meta::PURCHASE_RESULT::ERROR);
    // Not stuck in process: the next purchase goes out.
    inGames->Purchase(statics->GetInGame("OFFER"), "SHOP", meta::IInGameSystem::ResultCallback(nullptr));
    // Two requests in total: the refused one and the one after it.
    EXPECT_EQ(ScriptedInGame::sent.size(), 2u);
}

// The service chooses its response from the result stored on the call, not from which handler ran:
// -1, 2 and 0 all arrive through the failure handler, yet they give cancel, failure and no
// response at all.
TEST_F(Purchases, GamePurchaseRunsTheResponseOfItsOutcome)
{
    struct Case {
        int result;
        const char* response;
        const char* ending;
        bool error;
    };
    // Only the failure is logged as an error, and only there is the call's code, 802, added to the
    // line. A result of 0 runs none of the three responses and leaves just its log line.
    const Case cases[] = {
        {1, "success", " success.", false},
        {-1, "cancel", " canceled.", false},
        {2, "failure", " failed. 802", true},
        {0, "", " unknown state.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        log.Clear();
        std::string ran;
        purchases->PurchaseInGame({"OFFER", "ignored"}, [&] { ran += "success"; }, [&] { ran += "failure"; },
                                  [&] { ran += "cancel"; });
        // The last call is released at the end of each round, so a value here means that this
        // round created a request of its own.
        ASSERT_TRUE(ScriptedInGame::last);
        EXPECT_TRUE(log.Contains("#InGame# Purchasing in game OFFER"));
        ScriptedInGame::last->result = c.result;
        ScriptedInGame::last->errorCode = 802;
        // The engine runs the success handler only for 1; the outcome is read from the call either way.
        if (c.result == 1) ScriptedInGame::last->ok(*ScriptedInGame::last);
        else ScriptedInGame::last->fail(*ScriptedInGame::last);
        EXPECT_EQ(ran, c.response);
        EXPECT_TRUE(log.Contains(c.error ? platform::engine::LogLevel::Error : platform::engine::LogLevel::Info,
                                 std::string("#InGame# Purchased of OFFER") + c.ending));
        const auto texts = log.Texts();
        // Taking the last element of an empty list is undefined, so the test stops here if nothing
        // was logged.
        ASSERT_FALSE(texts.empty());
        // The closing line comes after the outcome line, whichever outcome it was.
        EXPECT_NE(texts.back().find("#InGame# Purchase of OFFER finished."), std::string::npos);
        ScriptedInGame::last.reset();
    }
    // All four rounds sent a request, so cancelling and the unknown state free the system for the
    // next purchase just as success and failure do.
    EXPECT_EQ(ScriptedInGame::sent.size(), 4u);

    // An id with no record cannot be bought: no request, and the failure is told.
    std::string ran;
    // The missing cancel callback does no harm here, because an unknown id takes the failure path
    // before any call is created, and the request count stays at four.
    purchases->PurchaseInGame({"NO_SUCH_OFFER", ""}, [&] { ran += "success"; }, [&] { ran += "failure"; }, nullptr);
    EXPECT_EQ(ran, "failure");
    EXPECT_EQ(ScriptedInGame::sent.size(), 4u);
}

} // namespace
