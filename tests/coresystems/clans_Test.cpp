// The clan system over the call engine with a scripted transport: the local checks in their order, what each
// call sends, the analytics of every outcome, the details cache on the server clock, and replies that lack
// the clan.
#include "tests/server/calls_Support.h"

#include "coresystems/characters/Character.h"
#include "coresystems/clans/ClanJsonTypes.h"
#include "coresystems/clans/ClanMemberJsonCreationConverter.h"
#include "coresystems/clans/ClanSystem.h"
#include "coresystems/clans/DiClanSystemInstaller.h"
#include "coresystems/models/CoreSystemsDynamicModel.h"
#include "server/UserModel.h"
#include "server/analytics/ResourceEvent.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/gamedata/warehouses/CharacterWarehouse.h"
#include "server/login/FakeDeviceClock.h"
#include "server/login/ServerTimeController.h"

namespace {

using namespace coresystems;
using E = EClanOperationError;

// Both the device clock and the expected dates build on this one second. It also ends the clan id
// the creation tests expect, CLAN_u1_1700000000, so changing it means changing those strings too.
constexpr int32_t kNow = 1'700'000'000;

// Returns the value of the first form field called data. A request without one yields a visible
// marker, so a comparison against it fails with a readable message.
std::string DataOf(const platform::net::FakeHttpClient::Recorded& r)
{
    for (const auto& f : r.fields)
        if (f.name == "data") return f.value;
    return "<missing>";
}

// A complete clan record with the given members (the first leads).
std::string ClanJson(const std::string& id, std::vector<std::string> members, const std::string& description = "d")
{
    // Joins the members as entries of a JSON object. The comma depends on m being non-empty, so
    // {"u2","u1"} gives "u2":{...},"u1":{...} with no leading or trailing comma.
    std::string m;
    for (const auto& member : members)
        m += (m.empty() ? "" : ",") + ("\"" + member + R"(":{"id":")" + member + R"(","nick":"n_)" + member + R"(","elo":10,"level":3})");
    // The result is a keyed entry, "C1":{...}, and not a whole JSON object, so it has to be
    // wrapped by Reply. An empty member list gives an empty leaderId and a membersCount of 0,
    // while maxMembers stays 2 whatever the list holds.
    return "\"" + id + R"(":{"id":")" + id + R"(","name":"Embers","description":")" + description + R"(","leaderId":")" +
           (members.empty() ? std::string() : members.front()) + R"(","members":{)" + m +
           R"(},"visuals":{"flag":"red"},"score":20,"maxMembers":2,"countryCode":"US","membersCount":)" +
           std::to_string(members.size()) + "}";
}

// The text in extra lands after dynamicData closes and must therefore bring its own leading comma,
// as in ,"clanIds":["C1"]. An empty clans string gives a successful reply that delivers no clan.
std::string Reply(const std::string& clans, const std::string& extra = "")
{
    return R"({"result":1,"errorCode":1700,"dynamicData":{"clans":{)" + clans + "}}" + extra + "}";
}

// Holds one clan system wired to the fake transport. The defaults describe a user who passes the
// local checks for creating a clan: no clan, 150 gems against a price of 100, and level 3 against
// a minimum of 2. A test then breaks just the condition it is about.
class ClanWorld : public callstest::CallsWorld {
public:
    ClanWorld()
    {
        // Runs for each world, and some tests build several in one process, so this registration
        // has to tolerate being repeated.
        coresystems::RegisterClanJsonTypes();
        settings->setSession("S");
        clock->SetUnixSeconds(kNow);
        user->id_user = "u1";
        // The user has no clan, written as the word "none" and not as an empty value. The
        // membership test registers a clan under this very key to show that it still does not
        // count.
        user->clanId = "none";
        user->SetResourceValues({{"gems", 150}});
        auto config = std::make_shared<server::gamedata::ConfigurationStaticModel>();
        config->clan_creation_resource = "gems";
        config->clan_creation_resource_amount = 100;
        config->clan_creation_min_level = 2;
        config->clan_join_min_hours = 24;
        config->clan_expel_min_hours = 24;
        staticModel->config.Set(server::gamedata::GameStaticModel::kConfigId, config);
        auto main = std::make_shared<CharacterDynamicModel>();
        // The id ends in the user's id. The creation tests look the character up by this key to
        // lower its level, and an empty warehouse is expected to answer NotEnoughLevel.
        main->id = "MAIN_PLAYER-u1";
        main->set_level(3);
        characters->Register(main->id, std::make_shared<Character>(nullptr, main));

        // Built from the base world's container. The user, models, time and characters are bound
        // as the instances held by this fixture, so a test that changes user or staticModel
        // changes what the system reads.
        scene = platform::di::Container::Create(container, "clans");
        scene->Bind<server::UserModel>().FromInstance(user);
        scene->BindInterfacesAndSelfTo<CoreSystemsDynamicModel>().FromInstance(model);
        scene->Bind<server::gamedata::IGameStaticModel>().FromInstance(
            std::static_pointer_cast<server::gamedata::IGameStaticModel>(staticModel));
        scene->Bind<server::ServerTimeController>().FromInstance(time);
        scene->Bind<server::gamedata::IWarehouse<Character>>().FromInstance(
            std::static_pointer_cast<server::gamedata::IWarehouse<Character>>(characters));
        DiClanSystemInstaller installer;
        installer.InstallBindings(*scene);
        // Bindings have to be complete before Build, and Resolve comes after it. The check is
        // non-fatal because gtest's ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(scene->Build());
        system = scene->Resolve<ClanSystem>();
        registry = scene->Resolve<server::gamedata::IWarehouse<IClan>>();
    }
    // The body of a destructor runs before the members are destroyed, so the scene is disposed
    // while the system, registry and models are still alive.
    ~ClanWorld() { scene->Dispose(); }

    // Runs the operation against `reply` (none: no request is expected) and returns what the callback heard.
    std::string Run(const std::function<bool(ClanSystem&, std::string&)>& op, const char* reply, bool* returned = nullptr)
    {
        // The reply is queued before the operation so that it is ready when the request goes out.
        // Queueing does not count as a request: with a reply the count must rise by exactly one,
        // and with a null reply it must not change.
        if (reply) fake->QueueReply(200, reply);
        const auto before = fake->requests().size();
        // This start value tells a callback that never ran from one that reported something. The
        // callbacks hold a reference to this local, so they have to fire during the call or the
        // three frames below, before Run returns.
        std::string heard = "nothing";
        const bool r = op(*system, heard);
        if (returned) *returned = r;
        Frames(3);
        EXPECT_EQ(fake->requests().size(), before + (reply ? 1 : 0)) << heard;
        return heard;
    }
    // Flattens both callback arguments into one string, such as "C1 None" or "no clan
    // NoClanFound", so a single comparison covers the clan and the error. The caller's string must
    // outlive the returned callback.
    static IClanSystem::ClanCallback Note(std::string& heard)
    {
        return [&heard](std::shared_ptr<IClan> clan, E e) { heard = (clan ? clan->Id() : std::string("no clan")) + " " + ClanErrorName(e); };
    }
    static IClanSystem::ErrorCallback NoteError(std::string& heard)
    {
        return [&heard](E e) { heard = ClanErrorName(e); };
    }
    // Makes the user a member the way the game does: the id is set first, then the clan arrives
    // through a GetClan reply. The first name leads, so {"u2","u1"} makes u1 a plain member. This
    // costs one request, starts the details cache at the current clock and leaves an analytics
    // record, which tests counting any of these must allow for.
    void Member(const std::string& clanId, std::vector<std::string> members)
    {
        user->clanId = clanId;
        fake->QueueReply(200, Reply(ClanJson(clanId, std::move(members))));
        system->GetClan(clanId, {});
        Frames(3);
    }
    std::vector<std::string> Analytics() const
    {
        std::vector<std::string> out;
        // The clan system's own records; the engine reports failed calls too.
        for (const auto& t : analytics->texts)
            if (t.rfind("CLAN_", 0) == 0) out.push_back(t);
        return out;
    }

    // The clock must be declared before time, because members are initialised in declaration order
    // and time's initialiser takes the clock.
    std::shared_ptr<server::FakeDeviceClock> clock = std::make_shared<server::FakeDeviceClock>();
    std::shared_ptr<server::ServerTimeController> time = std::make_shared<server::ServerTimeController>(nullptr, clock);
    std::shared_ptr<server::UserModel> user = std::make_shared<server::UserModel>();
    std::shared_ptr<CoreSystemsDynamicModel> model = std::make_shared<CoreSystemsDynamicModel>();
    std::shared_ptr<server::gamedata::GameStaticModel> staticModel = std::make_shared<server::gamedata::GameStaticModel>();
    std::shared_ptr<server::gamedata::CharacterWarehouse> characters = std::make_shared<server::gamedata::CharacterWarehouse>();
    std::shared_ptr<platform::di::Container> scene;
    std::shared_ptr<ClanSystem> system;
    std::shared_ptr<server::gamedata::IWarehouse<IClan>> registry;
};

TEST(ClanSystemTest, MembershipNeedsTheClanRegisteredAndTheUserAmongItsMembers)
{
    ClanWorld w;
    EXPECT_FALSE(w.system->IsMember());
    // A record under the key "none" is pushed through to the registry, so the lookup could
    // succeed. Membership must still be refused because of the id itself.
    w.model->clans.Set("none", std::make_shared<ClanDynamicModel>());
    w.system->RefreshWarehouses();
    EXPECT_FALSE(w.system->IsMember()) << "\"none\" is no clan";
    w.user->clanId = "C1";
    EXPECT_FALSE(w.system->IsMember()) << "not registered yet";
    // The null reply shows that Leave is refused locally, without a request, while the clan is
    // unregistered.
    EXPECT_EQ(w.Run([](ClanSystem& s, std::string& h) { return s.Leave("C1", ClanWorld::NoteError(h)); }, nullptr), "NotInClan");
    w.Member("C1", {"u2", "u1"});
    EXPECT_TRUE(w.system->IsMember());
    EXPECT_FALSE(w.system->IsLeader());
    EXPECT_FALSE(w.system->CanKickPlayers());
    // With arguments, the order is member id and then clan id. It asks about any member, whereas
    // the call without arguments asks about the current user.
    EXPECT_TRUE(w.system->IsLeader("u2", "C1"));
    EXPECT_FALSE(w.system->IsLeader("u9", "C1"));
    // The entity registered first reads each new record: a kick seen in a later reply ends membership.
    auto clan = w.registry->Find("C1");
    // Moves the clock past the 60 second life of the cached details. Without this step GetClan
    // would answer from the cache, and the reply without u1 would never be read.
    w.clock->SetUnixSeconds(kNow + 61);
    w.fake->QueueReply(200, Reply(ClanJson("C1", {"u2"})));
    w.system->GetClan("C1", {});
    w.Frames(3);
    // Pointer equality matters: code that kept the entity from before the second reply sees the
    // new member list through it.
    EXPECT_EQ(w.registry->Find("C1"), clan);
    EXPECT_EQ(clan->Members().size(), 1u);
    EXPECT_FALSE(w.system->IsMember());
}

TEST(ClanSystemTest, TheRemainingTimeToJoin)
{
    struct Case {
        int joinHours, expelHours;
        int32_t left, expelled;   // dates, relative to now (0: never)
        int32_t remaining;
    };
    // Each wait is date + hours * 3600 - now, and the longer one wins. Left 7200 seconds ago with
    // 24 hours: 86400 - 7200 = 79200. Left 90000 seconds ago but expelled 3600 ago: the leave
    // gives -3600, the expulsion 82800, so 82800. With both hour settings at zero the answer is 0
    // and not -kNow.
    const Case cases[] = {
        {0, 0, 0, 0, 0},
        {24, 24, 0, 0, -kNow + 24 * 3600},   // zero dates: a large negative wait allows joining
        {24, 24, -7200, 0, 79200},
        {24, 24, -3600, -3600, 82800},       // equal waits
        {24, 24, -90000, -3600, 82800},
        {24, 24, -3600, -86400 - 5, 82800},
    };
    for (const Case& c : cases) {
        ClanWorld w;
        auto config = w.staticModel->GetConfiguration();
        config->clan_join_min_hours = c.joinHours;
        config->clan_expel_min_hours = c.expelHours;
        // An offset of 0 stays the date 0 and is not turned into kNow, because kNow would mean
        // that the user left this very second.
        w.user->clanLeaveDate = c.left ? kNow + c.left : 0;
        w.user->clanExpelDate = c.expelled ? kNow + c.expelled : 0;
        EXPECT_EQ(w.system->CalculateRemainigTimeToJoin(), c.remaining) << c.left << " " << c.expelled;
        EXPECT_EQ(w.system->CanJoin(), c.remaining <= 0);
        // When joining is allowed the server is made to answer 1709, heard as NoClanFound. That
        // proves the request went out. A positive wait must give ExitDelayNotExpired with no
        // request at all.
        const char* reply = c.remaining <= 0 ? R"({"result":2,"errorCode":1709})" : nullptr;
        EXPECT_EQ(w.Run([](ClanSystem& s, std::string& h) { return s.Join("C1", ClanWorld::Note(h)); }, reply),
                  c.remaining <= 0 ? "no clan NoClanFound" : "no clan ExitDelayNotExpired");
    }
}

TEST(ClanSystemTest, CreationChecksMembershipThenResourcesThenLevel)
{
    struct Case {
        const char* name;
        std::function<void(ClanWorld&)> setup;
        std::string heard;
        const char* analytics;   // the error event: name, severity, message
    };
    // The early cases fail more than one check on purpose, so the error heard fixes the order. The
    // first user is a member and has 0 gems, yet hears AlreadyInClan. The second has 99 gems of
    // the 100 needed and level 1 of 2, yet hears NotEnoughResources.
    const Case cases[] = {
        {"a member without gems",
         [](ClanWorld& w) {
             w.Member("C0", {"u1"});
             w.user->SetResourceValues({{"gems", 0}});
         },
         "no clan AlreadyInClan", "CLAN_CREATION_FAILED\nFailed to create clan with error AlreadyInClan"},
        {"no gems, no level",
         [](ClanWorld& w) {
             w.user->SetResourceValues({{"gems", 99}});
             w.characters->Find("MAIN_PLAYER-u1")->Data->set_level(1);
         },
         "no clan NotEnoughResources", "CLAN_CREATION_FAILED\nFailed to create clan with error NotEnoughResources"},
        {"no level", [](ClanWorld& w) { w.characters->Find("MAIN_PLAYER-u1")->Data->set_level(1); }, "no clan NotEnoughLevel",
         "CLAN_CREATION_FAILED\nFailed to create clan with error NotEnoughLevel"},
        {"no main character", [](ClanWorld& w) { w.characters->Clear(); }, "no clan NotEnoughLevel",
         "CLAN_CREATION_FAILED\nFailed to create clan with error NotEnoughLevel"},
    };
    for (const Case& c : cases) {
        ClanWorld w;
        c.setup(w);
        // The setup may have fetched a clan through Member, which leaves its own CLAN_ record.
        // Clearing here leaves only what Create reports.
        w.analytics->texts.clear();
        // Starts as true so that the false checked below can only come from Create's return value.
        // A refused creation still calls back and still records the failure.
        bool sent = true;
        EXPECT_EQ(w.Run([](ClanSystem& s, std::string& h) { return s.Create("Embers", "", {}, ClanWorld::Note(h)); }, nullptr, &sent),
                  c.heard)
            << c.name;
        EXPECT_FALSE(sent) << c.name;
        EXPECT_EQ(w.Analytics(), std::vector<std::string>{c.analytics}) << c.name;
    }
}

TEST(ClanSystemTest, EachCallSendsItsRouteAndDataWithTheSessionLast)
{
    struct Case {
        const char* name;
        std::function<void(ClanWorld&)> setup;
        std::function<bool(ClanSystem&, std::string&)> op;
        const char* route;
        const char* data;
    };
    // u1 comes first and so leads C1, which the kick and update cases need to get past the local
    // checks. u2 is there to be kicked.
    auto leader = [](ClanWorld& w) { w.Member("C1", {"u1", "u2"}); };
    // Visuals and description share one route, and each call sends only the part it changes. An
    // empty description is left out altogether, so the last case sends the session alone.
    const Case cases[] = {
        {"create", {}, [](ClanSystem& s, std::string& h) { return s.Create("Embers", "hot", {{"flag", "red"}}, ClanWorld::Note(h)); },
         "Clan/CreateClan", R"({"clanId":"CLAN_u1_1700000000","name":"Embers","description":"hot","visuals":{"flag":"red"},"session":"S"})"},
        {"find", {}, [](ClanSystem& s, std::string&) { return s.Find("emb", {}); }, "Clan/FindClan",
         R"({"fuzzyName":"emb","session":"S"})"},
        {"suggestions", {}, [](ClanSystem& s, std::string&) { return s.FindSuggestions({}); }, "Clan/FindSuggestions",
         R"({"session":"S"})"},
        {"info", {}, [](ClanSystem& s, std::string&) { return s.GetClan("C9", {}); }, "Clan/GetClanInfo",
         R"({"clanId":"C9","session":"S"})"},
        {"join", {}, [](ClanSystem& s, std::string&) { return s.Join("C9", {}); }, "Clan/JoinClan", R"({"clanId":"C9","session":"S"})"},
        {"leave", leader, [](ClanSystem& s, std::string&) { return s.Leave("C1", {}); }, "Clan/LeaveClan",
         R"({"clanId":"C1","session":"S"})"},
        {"kick", leader, [](ClanSystem& s, std::string&) { return s.KickPlayer("C1", "u2", {}); }, "Clan/KickPlayer",
         R"({"clanId":"C1","memberId":"u2","session":"S"})"},
        {"visuals", leader, [](ClanSystem& s, std::string&) { return s.UpdateVisuals({{"flag", "blue"}}, {}); },
         "Clan/UpdateClanVisuals", R"({"visuals":{"flag":"blue"},"session":"S"})"},
        {"description", leader, [](ClanSystem& s, std::string&) { return s.UpdateDescription("new", {}); },
         "Clan/UpdateClanVisuals", R"({"description":"new","session":"S"})"},
        {"nothing", leader, [](ClanSystem& s, std::string&) { return s.UpdateDescription("", {}); }, "Clan/UpdateClanVisuals",
         R"({"session":"S"})"},
    };
    for (const Case& c : cases) {
        ClanWorld w;
        // The create case expects this time as the last part of the clan id, after the user's id.
        w.time->SetServerReferenceTime(kNow);
        if (c.setup) c.setup(w);
        bool sent = false;
        // Only the request is examined, so a failure reply is enough and no case has to supply a
        // matching clan.
        w.Run(c.op, R"({"result":2,"errorCode":3})", &sent);
        EXPECT_TRUE(sent) << c.name;
        // The last request is the one under test, since the leader setup has already sent one of
        // its own.
        const auto& request = w.fake->requests().back();
        EXPECT_TRUE(request.url.ends_with(c.route)) << c.name << ": " << request.url;
        const std::string data = DataOf(request);
        // The engine may append its own keys after the session.
        const std::string expected = std::string(c.data).substr(0, std::string(c.data).size() - 1);
        // A match at position 0 makes this a prefix test. It also fixes the order of the keys, not
        // just their presence.
        EXPECT_EQ(data.rfind(expected, 0), 0u) << c.name << ": " << data;
    }
}

TEST(ClanSystemTest, SuccessesAndFailuresAreReported)
{
    ClanWorld w;
    w.time->SetServerReferenceTime(kNow);
    // The reply carries the new clan and, beside it, the player's new clanId. The checks that
    // follow look at both the user's id and the leadership of the registered clan.
    const std::string created = Reply(ClanJson("CLAN_u1_1700000000", {"u1"}), R"(,"player":{"clanId":"CLAN_u1_1700000000"})");
    EXPECT_EQ(w.Run([](ClanSystem& s, std::string& h) { return s.Create("Embers", "", {}, ClanWorld::Note(h)); }, created.c_str()),
              "CLAN_u1_1700000000 None");
    EXPECT_EQ(w.Analytics(), (std::vector<std::string>{"CLAN_CREATION\nname=Embers"}));
    EXPECT_TRUE(w.Has("design:CLAN_CREATION|Clan|Operations"));
    EXPECT_EQ(*w.user->clanId, "CLAN_u1_1700000000");
    EXPECT_TRUE(w.system->IsLeader());

    // A code outside the enumeration passes through, named by its number.
    w.analytics->texts.clear();
    EXPECT_EQ(w.Run([](ClanSystem& s, std::string& h) { return s.Find("x", [&h](auto clans, E e) {
                  h = std::to_string(clans.size()) + " " + std::to_string(static_cast<int>(e)); }); },
                    R"({"result":2,"errorCode":400})"),
              "0 400");
    EXPECT_EQ(w.Analytics(), std::vector<std::string>{"CLAN_FIND_FAILED\nFailed to find clan with error 400"});

    w.analytics->texts.clear();
    // Relies on the creation above: u1 now leads this clan, so the kick passes the local checks
    // and the refusal comes from the server's 1708.
    EXPECT_EQ(w.Run([](ClanSystem& s, std::string& h) { return s.KickPlayer("CLAN_u1_1700000000", "u1", ClanWorld::NoteError(h)); },
                    R"({"result":2,"errorCode":1708})"),
              "NotEnoughPermissions");
    EXPECT_EQ(w.Analytics(), std::vector<std::string>{"CLAN_KICK_PLAYER_FAILED\nFailed to kick player from a clan with error NotEnoughPermissions"});
}

TEST(ClanSystemTest, TheCreationResourceEventFollowsOnlyAPricedCreation)
{
    // A creation that costs nothing is still sent and answered, but must not record a resource
    // event with an amount of 0.
    for (int amount : {100, 0}) {
        ClanWorld w;
        w.time->SetServerReferenceTime(kNow);
        w.staticModel->GetConfiguration()->clan_creation_resource_amount = amount;
        std::vector<std::string> resourceEvents;
        // The describer is shared by all worlds and is returned by reference. The old one is saved
        // here and put back after the run, because the replacement refers to locals of this loop
        // pass and would dangle in later tests.
        const auto describe = callstest::RecordDescriber();
        callstest::RecordDescriber() = [&](const server::analytics::IEvent& e) -> std::string {
            if (auto* r = dynamic_cast<const server::analytics::ResourceEvent*>(&e))
                resourceEvents.push_back(r->ItemType() + "/" + r->ItemId() + "/" + std::to_string(r->ResourceAmount()) + "/" +
                                         r->ResourceType() + "/" + std::to_string(static_cast<int>(r->OperationType())));
            return "analytics";
        };
        // The temporary reply string lives until the full expression ends, so its c_str() stays
        // valid for the whole of Run.
        w.Run([](ClanSystem& s, std::string& h) { return s.Create("Embers", "", {}, ClanWorld::Note(h)); },
              Reply(ClanJson("CLAN_u1_1700000000", {"u1"})).c_str());
        callstest::RecordDescriber() = describe;
        if (amount > 0) EXPECT_EQ(resourceEvents, std::vector<std::string>{"Clan Operations/Creation/100/gems/1"});
        else EXPECT_TRUE(resourceEvents.empty());
    }
}

TEST(ClanSystemTest, RepliesWithoutTheClanAnswerNoClanFoundExceptAKick)
{
    struct Case {
        const char* name;
        std::function<bool(ClanSystem&, std::string&)> op;
        std::string heard;
    };
    // A kick needs nothing back from the server, so an empty clans object is still a success. The
    // other operations hand a clan to their callback and have to report that there is none.
    const Case cases[] = {
        {"create", [](ClanSystem& s, std::string& h) { return s.Create("Embers", "", {}, ClanWorld::Note(h)); }, "no clan NoClanFound"},
        {"details", [](ClanSystem& s, std::string& h) { return s.UpdateDescription("x", ClanWorld::Note(h)); }, "no clan NoClanFound"},
        {"kick", [](ClanSystem& s, std::string& h) { return s.KickPlayer("C1", "u2", ClanWorld::NoteError(h)); }, "None"},
        {"info", [](ClanSystem& s, std::string& h) { return s.GetClan("C7", ClanWorld::Note(h)); }, "no clan NoClanFound"},
        {"join", [](ClanSystem& s, std::string& h) { return s.Join("C7", ClanWorld::Note(h)); }, "no clan NoClanFound"},
    };
    for (const Case& c : cases) {
        ClanWorld w;
        if (std::string(c.name) == "details" || std::string(c.name) == "kick") {
            // The user leads a clan registered for the local checks, which no reply delivers.
            w.user->clanId = "C1";
            // The clan is built by hand and put straight into the registry. Fetching it through
            // Member would also leave it in the delivered data, and the reply could then no longer
            // lack it.
            auto record = std::make_shared<ClanDynamicModel>();
            record->id = "C1";
            record->leaderId = "u1";
            auto me = std::make_shared<ClanMember>();
            me->SetId("u1");
            record->members.insert_or_assign("u1", me);
            auto clan = std::make_shared<Clan>();
            clan->AssociateWith(record);
            w.registry->Register("C1", clan);
            // The same entity is moved to the key C2, so the user still leads a registered clan
            // when the update is checked, under an id that the reply does not contain.
            if (std::string(c.name) == "details") w.user->clanId = "C2";
            if (std::string(c.name) == "details") {
                w.registry->Register("C2", clan);
                w.registry->Unregister("C1");
            }
        }
        if (std::string(c.name) == "details") {
            // The reply will not deliver the user's clan C2; take it out of the registry once the call is made.
            bool sent = false;
            // The steps of Run are spelled out here because the clan has to vanish between the
            // call, whose local check needs it, and the frames that process the reply.
            w.fake->QueueReply(200, Reply(""));
            std::string heard;
            sent = w.system->UpdateDescription("x", ClanWorld::Note(heard));
            w.registry->Unregister("C2");
            w.Frames(3);
            EXPECT_TRUE(sent);
            EXPECT_EQ(heard, c.heard) << c.name;
            continue;
        }
        EXPECT_EQ(w.Run(c.op, Reply("").c_str()), c.heard) << c.name;
    }
}

TEST(ClanSystemTest, CompleteDetailsAreCachedForTheirLifetime)
{
    ClanWorld w;
    w.time->SetServerReferenceTime(kNow);
    const std::string info = Reply(ClanJson("C1", {"u2"}));
    auto get = [](ClanSystem& s, std::string& h) { return s.GetClan("C1", ClanWorld::Note(h)); };
    // A find caches partial details: the next read still asks.
    w.Run([](ClanSystem& s, std::string&) { return s.Find("emb", {}); }, Reply(ClanJson("C1", {"u2"}), R"(,"clanIds":["C1","C404"])").c_str());
    // This read starts the 60 second life at kNow. The next one, and the one at 59 seconds, are
    // served without a request. At exactly 60 seconds the entry has expired and the server is
    // asked again.
    EXPECT_EQ(w.Run(get, info.c_str()), "C1 None");
    EXPECT_EQ(w.Run(get, nullptr), "C1 None");
    w.clock->SetUnixSeconds(kNow + 59);
    EXPECT_EQ(w.Run(get, nullptr), "C1 None");
    w.clock->SetUnixSeconds(kNow + 60);
    EXPECT_EQ(w.Run(get, info.c_str()), "C1 None");
    // Reads answered from the cache are recorded as well: four GetClan calls give four records,
    // although only two of them sent a request.
    int infos = 0;
    for (const auto& t : w.analytics->texts) infos += t == "CLAN_GET_INFO\nclanId=C1";
    EXPECT_EQ(infos, 4);
}

} // namespace
