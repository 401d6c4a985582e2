// The server connection's installer and the data-layer and game-system installers: what each makes
// available, and that each validates in a container that holds the services it builds on.
#include "calls_Support.h"

#include "coresystems/buildings/Building.h"
#include "coresystems/characters/Character.h"
#include "coresystems/characters/Player.h"
#include "coresystems/chests/ChestModel.h"
#include "coresystems/clans/ClanMemberJsonCreationConverter.h"
#include "coresystems/friends/FriendsSystem.h"
#include "coresystems/inbox/CoreInBoxSystem.h"
#include "coresystems/seasons/SeasonSystem.h"
#include "coresystems/items/Item.h"
#include "coresystems/statistics/Statistic.h"
#include "coresystems/systems/BuildingSystem.h"
#include "coresystems/buildings/BuildingsEventsDispatcher.h"
#include "coresystems/systems/ChestSystem.h"
#include "coresystems/systems/ItemSystem.h"
#include "coresystems/quests/QuestsSystem.h"
#include "coresystems/installers/DIBuildingInstaller.h"
#include "coresystems/installers/DIBuildingServiceInstaller.h"
#include "coresystems/installers/DIBuildingsEventsDispatcher.h"
#include "coresystems/installers/DICharacterInstaller.h"
#include "coresystems/installers/DICharacterServiceInstaller.h"
#include "coresystems/installers/DIChestInstaller.h"
#include "coresystems/installers/DIColorLibraryInstaller.h"
#include "coresystems/installers/DIContainerContextInstaller.h"
#include "coresystems/installers/DIFactoriesInstaller.h"
#include "coresystems/installers/DIFriendSystemInstaller.h"
#include "coresystems/installers/DIInboxSystemInstaller.h"
#include "coresystems/installers/DIItemInstaller.h"
#include "coresystems/installers/DIPlayerInstaller.h"
#include "coresystems/installers/DIQuestsSystemInstaller.h"
#include "coresystems/installers/DISeasonsInstaller.h"
#include "coresystems/inventory/DIInventoryServiceInstaller.h"
#include "kernel/assertions/AssertionSystem.h"
#include "kernel/json/DIJsonInstaller.h"
#include "kernel/utils/IColorLibrary.h"
#include "server/DICoreServerInstaller.h"
#include "server/DITaskManagerInstaller.h"
#include "server/UserModel.h"
#include "server/calls/BuildingCalls.h"
#include "server/calls/ChestCalls.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/calls/ItemCalls.h"
#include "server/calls/UserSocialCalls.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/gamedata/TaskInitWarehouses.h"
#include "server/gamedata/installers/DISalesInstaller.h"
#include "server/gamedata/installers/base/DIWarehousesInstaller.h"
#include "server/gamedata/installers/core/DIGameDataInstaller.h"
#include "server/gamedata/installers/core/DIWarehousesInstaller.h"
#include "server/gamedata/installers/game/DIGameDataInstaller.h"
#include "server/gamedata/installers/game/DIRankingInstaller.h"
#include "server/gamedata/installers/ranking/DIRankingInstaller.h"
#include "server/gamedata/IncrementalSale.h"
#include "server/gamedata/Quest.h"
#include "server/gamedata/QuestGroup.h"
#include "server/gamedata/Season.h"
#include "server/gamedata/SeasonReward.h"
#include "server/gamedata/ranking/RankingController.h"
#include "server/gamedata/warehouses/IncrementalSalesWarehouse.h"
#include "server/gamedata/warehouses/QuestsWarehouse.h"
#include "server/gamedata/warehouses/BuildingWarehouse.h"
#include "server/login/CallCheckLink.h"
#include "server/login/CallUpdateLink.h"
#include "server/login/CallUpdateNick.h"
#include "server/login/CallUserLogin.h"
#include "server/login/CallUserRegister.h"
#include "server/login/CallUserUpdateToken.h"
#include "server/login/ICallUserController.h"
#include "server/login/GenericDownloader.h"
#include "server/login/IGenericDownloader.h"

#include <functional>

using namespace callstest;

namespace {

// An application whose root container holds what the project and the kernel installers give a scene,
// and a scene object carrying the server installer and its call engine.
class InstallerWorld {
public:
    // Builds the world from the outside in: the application first, then the services, the root
    // container that offers them, and finally the server object with its installer. Scenes are
    // added later by the tests.
    InstallerWorld()
    {
        platform::engine::ApplicationOptions o;
        o.consoleLog = false;
        // Running jobs in sequence and fixing the seed keeps the runs repeatable.
        o.sequentialJobs = true;
        o.seed = 1;
        o.dataFolder = TempDir("installers");
        app = std::make_unique<platform::engine::Application>(o);
        // The fake client asks for the frame number whenever it needs one, through a function and
        // not a stored value, so it follows the application's frames.
        http = std::make_shared<platform::net::FakeHttpClient>([] { return platform::engine::Time::Current().frameCount(); });
        analytics = std::make_shared<RecordingAnalytics>(nullptr);
        bus = std::make_shared<kernel::MessageBusController>(std::make_shared<kernel::MessageBus>());
        settings = std::make_shared<server::CoreServerSettings>();
        // The local server points at a made-up address, and requests go to the fake client bound
        // below.
        settings->SetBaseAddress(server::eSelectedServer::local, "http://fake.test/");
        settings->SetSigningSecret(kSecret);

        root = platform::di::Container::Create(nullptr, "root");
        auto& c = *root;
        c.Bind<kernel::KernelSettings>().FromInstance(std::make_shared<kernel::KernelSettings>());
        c.Bind<kernel::GameSettings>().FromInstance(std::make_shared<kernel::GameSettings>());
        // The cast gives FromInstance a pointer of the contract's own type. The concrete object
        // stays in a member, so tests can reach it without resolving.
        c.Bind<server::analytics::IAnalyticsProvider>().FromInstance(
            std::static_pointer_cast<server::analytics::IAnalyticsProvider>(analytics));
        c.Bind<kernel::IMessageBusGlobalSubscriber>().FromInstance(
            std::static_pointer_cast<kernel::IMessageBusGlobalSubscriber>(bus));
        c.Bind<kernel::IJsonSystem>().FromInstance(
            std::static_pointer_cast<kernel::IJsonSystem>(std::make_shared<kernel::JsonSystem>(nullptr)));
        c.Bind<platform::net::IHttpClient>().FromInstance(std::static_pointer_cast<platform::net::IHttpClient>(http));
        c.Bind<kernel::AssertionSystemSettings>().FromInstance(std::make_shared<kernel::AssertionSystemSettings>());
        // The type list names the constructor arguments, which the container resolves; both the
        // settings and the analytics provider are bound above.
        c.BindInterfacesTo<kernel::AssertionSystem>()
            .AsSingle()
            .WithConstructor<kernel::AssertionSystemSettings, server::analytics::IAnalyticsProvider>();
        // The project context's clan converter, which the JSON service takes.
        c.BindInterfacesAndSelfTo<coresystems::ClanMemberJsonCreationConverter>().AsSingle();
        // The login calls read the game data, which the boot scene's data installer binds beside the server's.
        c.Bind<server::gamedata::IGameStaticModel, server::gamedata::GameStaticModel>()
            .To<server::gamedata::GameStaticModel>()
            .AsSingle();
        c.Bind<server::gamedata::IGameDynamicModel, server::gamedata::GameDynamicModel>()
            .To<server::gamedata::GameDynamicModel>()
            .AsSingle();
        // Every scene has this container as a direct or indirect parent, so it is built before any
        // of them is created.
        EXPECT_TRUE(c.Build());

        serverObject = platform::engine::GameObject::Create("Server");
        // The engine and the downloader sit on the same object as the installer, because the
        // services it binds for them are these very components.
        serverObject->AddComponent<server::WebCallJsonEngine>();
        serverObject->AddComponent<server::GenericDownloader>();
        installer = serverObject->AddComponent<server::DICoreServerInstaller>();
        // The settings have to be in place before the installer runs, since the scene must resolve
        // this same object.
        installer->settings = settings;
    }
    // Scenes are disposed from last to first because a later one may have an earlier one as its
    // parent. With a project scene and a scene below it, the lower one goes first. The root
    // follows, and the application ends only after all containers are gone.
    ~InstallerWorld()
    {
        for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) (*it)->Dispose();
        root->Dispose();
        app.reset();
        http->Shutdown();
    }

    // A scene container below `parent` with the installer run into it, built.
    std::shared_ptr<platform::di::Container> Scene(const std::shared_ptr<platform::di::Container>& parent,
                                                   platform::di::IInstaller& with)
    {
        auto scene = platform::di::Container::Create(parent, "scene");
        scene->Install(with);
        // Keeping the scene here hands its disposal to the destructor, so it is cleaned up even
        // when a failed assertion ends the test early. The callers run Build themselves, which
        // leaves them room to call Validate first.
        scenes.push_back(scene);
        return scene;
    }
    std::shared_ptr<platform::di::Container> ServerScene()
    {
        auto scene = Scene(root, *installer);
        // Validate returns the problems it finds as text, so comparing it with an empty list
        // prints each of them on failure.
        EXPECT_EQ(scene->Validate(), std::vector<std::string>{});
        EXPECT_TRUE(scene->Build());
        return scene;
    }

    // Declared first, so it is constructed before the application and destroyed after it, and
    // messages from both ends of the world's life can be captured.
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::net::FakeHttpClient> http;
    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<kernel::MessageBusController> bus;
    std::shared_ptr<server::CoreServerSettings> settings;
    std::shared_ptr<platform::di::Container> root;
    std::vector<std::shared_ptr<platform::di::Container>> scenes;
    // This pointer and the next are plain observers; the destructor does not delete them.
    platform::engine::GameObject* serverObject = nullptr;
    server::DICoreServerInstaller* installer = nullptr;
};

// Tells whether the factory reached from this container has a creator for T. A missing creator
// shows up as null, so the same helper serves both the positive and the negative checks.
template <class T>
bool Creatable(platform::di::Container& c)
{
    return c.Resolve<server::CallFactory>()->Create<T>() != nullptr;
}

} // namespace

TEST(InstCoreServerInstaller, EveryCoreCallIsCreatableAndModuleCallsAreNot)
{
    InstallerWorld world;
    auto scene = world.ServerScene();
    auto& c = *scene;
    using namespace server;
    // Each answer is stored beside its call's name, so a failure in the loop below says which call
    // could not be made.
    const std::vector<std::pair<std::string, bool>> answers = {
        {"CallGameDataRefresh", Creatable<CallGameDataRefresh>(c)},
        {"CallEcho", Creatable<CallEcho>(c)},
        {"CallUserRegister", Creatable<CallUserRegister>(c)},
        {"CallUserUpdateToken", Creatable<CallUserUpdateToken>(c)},
        {"CallUserLogin", Creatable<CallUserLogin>(c)},
        {"CallUpdateNick", Creatable<CallUpdateNick>(c)},
        {"CallUpdateLink", Creatable<CallUpdateLink>(c)},
        {"CallCheckLink", Creatable<CallCheckLink>(c)},
        {"CallRefreshRanking", Creatable<CallRefreshRanking>(c)},
        {"CallUserFillWarehouse", Creatable<CallUserFillWarehouse>(c)},
        {"CallUserConvertResource", Creatable<CallUserConvertResource>(c)},
        {"CallInGame", Creatable<CallInGame>(c)},
        {"CallProgressSet", Creatable<CallProgressSet>(c)},
        {"CallSpinLaunch", Creatable<CallSpinLaunch>(c)},
        {"CallAddMessage", Creatable<CallAddMessage>(c)},
        {"CallGetHistory", Creatable<CallGetHistory>(c)},
        {"CallQuestsClaim", Creatable<CallQuestsClaim>(c)},
        {"CallQuestsRefresh", Creatable<CallQuestsRefresh>(c)},
        {"CallInBoxRefresh", Creatable<CallInBoxRefresh>(c)},
        {"CallInBoxClaim", Creatable<CallInBoxClaim>(c)},
        {"CallInBoxDelete", Creatable<CallInBoxDelete>(c)},
        {"CallChangeAvatar", Creatable<CallChangeAvatar>(c)},
        {"CallPurchaseIncrementalSale", Creatable<CallPurchaseIncrementalSale>(c)},
        {"CallRefreshIncrementalSales", Creatable<CallRefreshIncrementalSales>(c)},
        {"CallStartOpen", Creatable<CallStartOpen>(c)},
        {"CallOpenInstantly", Creatable<CallOpenInstantly>(c)},
        {"CallFinishOpen", Creatable<CallFinishOpen>(c)},
        {"CallFinishOpenFree", Creatable<CallFinishOpenFree>(c)},
        {"CallFinishOpenInstantly", Creatable<CallFinishOpenInstantly>(c)},
    };
    // Guards the table itself: adding or dropping a row without adjusting this number fails the
    // test.
    EXPECT_EQ(answers.size(), 29u);
    for (const auto& [name, made] : answers) EXPECT_TRUE(made) << name;
    // The building, friends, item and character calls belong to their modules' installers.
    EXPECT_FALSE(Creatable<CallLevelUp>(c));
    // The same calls become creatable once their module's installer runs; the cases for the
    // building service, friends, items and the character service further down check that.
    EXPECT_FALSE(Creatable<CallCollect>(c));
    EXPECT_FALSE(Creatable<CallInvite>(c));
    EXPECT_FALSE(Creatable<CallSendGift>(c));
    EXPECT_FALSE(Creatable<CallCraftItem>(c));
    EXPECT_FALSE(Creatable<CallCharacterEvolve>(c));
}

TEST(InstCoreServerInstaller, BindsTheSharedServicesAndTheUserModelOnlyWhenAsked)
{
    // Each round gets a fresh world, because the flag takes effect while the installer runs and
    // cannot be changed for a scene that already exists.
    for (bool bindUser : {true, false}) {
        InstallerWorld world;
        world.installer->BindUserModel = bindUser;
        // Without its own, the scene uses the one a wider context binds.
        auto shared = std::make_shared<server::UserModel>();
        auto project = platform::di::Container::Create(world.root, "project");
        project->Bind<server::UserModel>().FromInstance(shared);
        ASSERT_TRUE(project->Build());
        // Registered before the scene below it, so that the reversed disposal reaches the scene
        // first and its parent afterwards.
        world.scenes.push_back(project);
        auto scene = world.Scene(project, *world.installer);
        ASSERT_TRUE(scene->Build());
        // One line covers both rounds. With the flag set the scene has a user of its own, so the
        // comparison is false; without it the lookup reaches the parent and finds the shared one,
        // so it is true.
        EXPECT_EQ(scene->Resolve<server::UserModel>() == shared, !bindUser);
        EXPECT_EQ(scene->Resolve<server::CoreServerSettings>(), world.settings);
        // Both sides are compared as the interface type, since a component and its interface part
        // may have different addresses. Equality shows that the scene uses the existing component
        // and did not create another engine.
        EXPECT_EQ(scene->Resolve<server::IWebCallEngine>().get(),
                  static_cast<server::IWebCallEngine*>(world.serverObject->GetComponent<server::WebCallJsonEngine>()));
        EXPECT_NE(scene->TryResolve<server::IHoursDifferenceSource>(), nullptr);
        EXPECT_NE(scene->TryResolve<server::ISecuritySigner>(), nullptr);
        EXPECT_NE(scene->TryResolve<server::IWebCallScheduler>(), nullptr);
        EXPECT_NE(scene->TryResolve<server::IWebCallEngineEventsHandler>(), nullptr);
        EXPECT_NE(scene->TryResolve<server::ICallUserController>(), nullptr);
        EXPECT_EQ(scene->Resolve<server::IGenericDownloader>().get(),
                  static_cast<server::IGenericDownloader*>(world.serverObject->GetComponent<server::GenericDownloader>()));
    }
}

TEST(InstCoreServerInstaller, TheSettingsSecretIsReadAgainForEachContainer)
{
    InstallerWorld world;
    int reads = 0;
    // Installed after the world is set up, so the counter starts at 0 and counts only the reads
    // made by this test.
    world.settings->SetSigningSecretSource([&] {
        ++reads;
        return kSecret;
    });
    world.settings->serverHash();
    world.ServerScene();
    world.settings->serverHash();
    // The first serverHash() accounts for one read. Making the scene and asking again add exactly
    // one more, so the secret is kept between uses but fetched anew for a new container.
    EXPECT_EQ(reads, 2);
}

namespace {

// One row of the table: add puts the installer on an object, and check runs against the built
// scene. The name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct InstallerCase {
    std::string name;
    std::function<platform::di::IInstaller*(platform::engine::GameObject&)> add;
    std::function<void(platform::di::Container&)> check;
};

// Returns a function and not an installer, because the object to add it to does not exist until
// the test runs. The stated return type turns each component pointer into the common interface.
template <class T>
std::function<platform::di::IInstaller*(platform::engine::GameObject&)> Add()
{
    return [](platform::engine::GameObject& o) -> platform::di::IInstaller* { return o.AddComponent<T>(); };
}

// Makes a check that T can be resolved. It serves as a whole check in the table, or is run inside
// a longer one as Resolves<T>()(c), where the first call makes the check and the second runs it.
// On failure it names the contract.
template <class T>
std::function<void(platform::di::Container&)> Resolves()
{
    return [](platform::di::Container& c) { EXPECT_NE(c.TryResolve<T>(), nullptr) << platform::di::TypeOf<T>()->name; };
}

// The table is made while tests are being registered, before any application or container exists,
// so its rows hold functions and no live objects. To cover another installer, add a row with a
// name not yet used.
std::vector<InstallerCase> InstallerCases()
{
    using namespace server;
    using namespace server::gamedata;
    return {
        {"CoreGameData", Add<server::core::DIGameDataInstaller>(),
         [](platform::di::Container& c) {
             // Asking for the interface and for the class must give one object; with two, data
             // loaded through one would be invisible through the other.
             EXPECT_EQ(c.Resolve<IGameStaticModel>().get(), static_cast<IGameStaticModel*>(c.Resolve<GameStaticModel>().get()));
             EXPECT_EQ(c.Resolve<IGameDynamicModel>().get(), static_cast<IGameDynamicModel*>(c.Resolve<GameDynamicModel>().get()));
         }},
        {"GameGameData", Add<server::game::DIGameDataInstaller>(), Resolves<IGameStaticModel>()},
        {"CoreWarehouses", Add<server::core::DIWarehousesInstaller>(),
         [](platform::di::Container& c) {
             // The same rule for a warehouse: what is registered through the class has to be found
             // through the interface.
             EXPECT_EQ(c.Resolve<IWarehouse<coresystems::Building>>().get(),
                       static_cast<IWarehouse<coresystems::Building>*>(c.Resolve<BuildingWarehouse>().get()));
             Resolves<IWarehouse<coresystems::ChestModel>>()(c);
             Resolves<IWarehouse<coresystems::Statistic>>()(c);
         }},
        {"BaseWarehouses", Add<server::core::game::base::DIWarehousesInstaller>(), Resolves<IWarehouse<coresystems::Player>>()},
        {"Factories", Add<coresystems::DIFactoriesInstaller>(), [](platform::di::Container&) {}},
        {"Building", Add<coresystems::DIBuildingInstaller>(),
         [](platform::di::Container& c) {
             Resolves<coresystems::BuildingFactory>()(c);
             Resolves<coresystems::BuildingSystem>()(c);
             // The factory must cope with neither a template nor a record and still return a
             // building.
             auto building = c.Resolve<coresystems::BuildingFactory>()->Create(nullptr, nullptr);
             EXPECT_NE(building, nullptr);
         }},
        {"BuildingService", Add<coresystems::DIBuildingServiceInstaller>(),
         [](platform::di::Container& c) { EXPECT_TRUE(Creatable<CallLevelUp>(c)); }},
        {"Character", Add<coresystems::DICharacterInstaller>(), Resolves<coresystems::ICharacterFactory>()},
        {"Chest", Add<coresystems::DIChestInstaller>(), Resolves<coresystems::ChestFactory>()},
        {"FriendSystem", Add<coresystems::DIFriendSystemInstaller>(),
         [](platform::di::Container& c) {
             Resolves<coresystems::FriendsSystem>()(c);
             // Two requests give two different objects, so each use of the call starts with its
             // own parameters and reply.
             EXPECT_NE(c.Resolve<CallInvite>(), c.Resolve<CallInvite>());
             EXPECT_TRUE(Creatable<CallInvite>(c));
             EXPECT_TRUE(Creatable<CallAccept>(c));
             EXPECT_TRUE(Creatable<CallCancel>(c));
             // The namespace matters here: friends::CallRemove, checked next, is a different call
             // from the CallRemove that the item installer provides.
             EXPECT_TRUE(Creatable<friends::CallRefresh>(c));
             EXPECT_TRUE(Creatable<friends::CallRemove>(c));
             EXPECT_TRUE(Creatable<CallSendGift>(c));
         }},
        {"Item", Add<coresystems::DIItemInstaller>(),
         [](platform::di::Container& c) {
             Resolves<coresystems::ItemFactory>()(c);
             Resolves<coresystems::ItemSystem>()(c);
             EXPECT_TRUE(Creatable<CallMove>(c));
             EXPECT_TRUE(Creatable<CallSwap>(c));
             EXPECT_TRUE(Creatable<CallRemove>(c));
             EXPECT_TRUE(Creatable<CallImproveItem>(c));
             EXPECT_TRUE(Creatable<CallCraftItem>(c));
         }},
        {"Player", Add<coresystems::DIPlayerInstaller>(), Resolves<coresystems::Player>()},
        {"Seasons", Add<coresystems::DISeasonsInstaller>(),
         [](platform::di::Container& c) {
             Resolves<IWarehouse<ISeason>>()(c);
             Resolves<SeasonRewardFactory>()(c);
             Resolves<coresystems::SeasonSystem>()(c);
         }},
        {"Sales", Add<DISalesInstaller>(),
         [](platform::di::Container& c) {
             // The sales warehouse is one object under both contracts, so sales filled through one
             // are seen through the other.
             EXPECT_EQ(c.Resolve<IWarehouse<IIncrementalSale>>().get(),
                       static_cast<IWarehouse<IIncrementalSale>*>(c.Resolve<IncrementalSalesWarehouse>().get()));
             Resolves<IncrementalSaleFactory>()(c);
         }},
        {"QuestsSystem", Add<coresystems::DIQuestsSystemInstaller>(),
         [](platform::di::Container& c) {
             // Likewise for quests: the interface and the concrete warehouse have to lead to the
             // same object.
             EXPECT_EQ(c.Resolve<IWarehouse<Quest>>().get(),
                       static_cast<IWarehouse<Quest>*>(c.Resolve<QuestsWarehouse>().get()));
             Resolves<QuestGroupFactory>()(c);
             Resolves<coresystems::QuestsSystem>()(c);
         }},
        {"InboxSystem", Add<coresystems::DIInboxSystemInstaller>(),
         [](platform::di::Container& c) {
             // Checks that the inbox interface and the concrete system are one instance, so their
             // users share its state.
             EXPECT_EQ(c.Resolve<coresystems::IInBoxSystem>().get(),
                       static_cast<coresystems::IInBoxSystem*>(c.Resolve<coresystems::CoreInBoxSystem>().get()));
         }},
        {"BuildingsEventsDispatcher", Add<coresystems::DIBuildingsEventsDispatcher>(),
         [](platform::di::Container& c) {
             // The container's tickable must be the dispatcher that others resolve; ticking a
             // second instance would leave the shared one idle. Both pointers are compared as
             // ITickable.
             EXPECT_EQ(static_cast<platform::di::ITickable*>(c.Resolve<coresystems::BuildingsEventsDispatcher>().get()),
                       c.Resolve<platform::di::ITickable>().get());
         }},
        {"ColorLibrary", Add<coresystems::DIColorLibraryInstaller>(), Resolves<kernel::IColorLibrary>()},
        {"GameRanking", Add<server::game::DIRankingInstaller>(),
         [](platform::di::Container& c) {
             // The controller holds the ranking cache, so a second instance behind the interface
             // would keep a separate cache.
             EXPECT_EQ(c.Resolve<IRankingController>().get(),
                       static_cast<IRankingController*>(c.Resolve<RankingController>().get()));
         }},
        {"RankingSettings", Add<server::ranking::DIRankingInstaller>(), Resolves<RankingSettings>()},
        {"CharacterService", Add<coresystems::DICharacterServiceInstaller>(),
         [](platform::di::Container& c) { EXPECT_TRUE(Creatable<CallCharacterEvolve>(c)); }},
        {"Json", Add<kernel::DIJsonInstaller>(), Resolves<kernel::IJsonSystem>()},
        {"TaskManager", Add<server::DITaskManagerInstaller>(), Resolves<kernel::TaskManagerSettings>()},
        {"ContainerContext", Add<coresystems::DIContainerContextInstaller>(),
         [](platform::di::Container& c) {
             // The container is asked for under an id, which sets the project's container apart
             // from the scene's own, and it must be the one the project context returns.
             EXPECT_EQ(c.Resolve<platform::di::Container>(coresystems::DIContainerContextInstaller::kProjectContainerId),
                       platform::di::ProjectContext::GetContainer());
         }},
    };
}

// Carries no state of its own; each case builds its own world, so nothing bound by one installer
// can help another to pass.
class InstGameInstallers : public ::testing::TestWithParam<InstallerCase> {};

} // namespace

// Runs one row of the table: the installer goes into a scene below the server scene, which
// supplies the services it builds on, and is then validated, built and checked.
TEST_P(InstGameInstallers, ValidatesBuildsAndBindsItsServices)
{
    const InstallerCase& ic = GetParam();
    InstallerWorld world;
    auto server = world.ServerScene();
    auto* object = platform::engine::GameObject::Create("Installers");
    // The installer must be a component of an object before Scene runs it, and that object must be
    // created after the world, which starts the application.
    platform::di::IInstaller* installer = ic.add(*object);
    auto scene = world.Scene(server, *installer);
    // Validation comes before the build and does not stop the test, so its list of problems is
    // still printed when the build fails as well. A failed build does stop it, as the checks need
    // a built container.
    EXPECT_EQ(scene->Validate(), std::vector<std::string>{});
    ASSERT_TRUE(scene->Build());
    ic.check(*scene);
}

// Takes each test's name from its row, so a failure reads as the installer's name and not as an
// index.
INSTANTIATE_TEST_SUITE_P(All, InstGameInstallers, ::testing::ValuesIn(InstallerCases()),
                         [](const auto& info) { return info.param.name; });

// The cases above try each installer alone; this one puts twelve into a single container to show
// that their bindings get along and together cover what the warehouse task needs.
TEST(InstGameInstallersTogether, TheBootSetFeedsTheWarehouseTask)
{
    InstallerWorld world;
    auto server = world.ServerScene();
    auto* object = platform::engine::GameObject::Create("Installers");
    auto scene = platform::di::Container::Create(server, "boot");
    // Stored by hand because Scene() runs just one installer; without this the destructor would
    // not dispose the container.
    world.scenes.push_back(scene);
    // The game data is bound again here although the root has it too, so the combination also has
    // to build with a scene's own models below the root's.
    scene->Install(*object->AddComponent<server::game::DIGameDataInstaller>());
    scene->Install(*object->AddComponent<server::core::DIWarehousesInstaller>());
    scene->Install(*object->AddComponent<coresystems::DIBuildingInstaller>());
    scene->Install(*object->AddComponent<coresystems::DIItemInstaller>());
    scene->Install(*object->AddComponent<coresystems::DICharacterInstaller>());
    scene->Install(*object->AddComponent<coresystems::DIChestInstaller>());
    scene->Install(*object->AddComponent<server::gamedata::DISalesInstaller>());
    scene->Install(*object->AddComponent<coresystems::DIPlayerInstaller>());
    scene->Install(*object->AddComponent<coresystems::DIInventoryServiceInstaller>());
    // This installer and the next share a class name but live in different namespaces: the first
    // binds the ranking controller, the second the ranking settings.
    scene->Install(*object->AddComponent<server::game::DIRankingInstaller>());
    scene->Install(*object->AddComponent<server::ranking::DIRankingInstaller>());
    scene->Install(*object->AddComponent<coresystems::DIContainerContextInstaller>());
    ASSERT_TRUE(scene->Build());
    // Every service the warehouse task asks for is there.
    std::vector<std::string> missing;
    // The task states its own needs, so a new dependency is covered here without a change to the
    // test. Optional needs are skipped, and a match takes both the contract and the id. Gathering
    // the names first makes a failure list everything that is missing at once.
    for (const platform::di::Need& need : server::gamedata::TaskInitWarehouses::Needs())
        if (!need.optional && !scene->HasBinding(need.contract, need.id)) missing.push_back(need.contract->name);
    EXPECT_EQ(missing, std::vector<std::string>{});
}
