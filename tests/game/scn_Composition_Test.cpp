// What the game scene's installers bind and in which order.

#include "game/FireGameInstaller.h"
#include "game/FireGeneralSettingsInstaller.h"
#include "game/FireProjectInstaller.h"
#include "game/GameSystem.h"
#include "game/away/AwaySettings.h"
#include "game/generators/IGeneratorStaticModelService.h"
#include "game/globals/IGlobalsStaticModelsService.h"
#include "game/models/FireDynamicModel.h"
#include "game/models/FireStaticModel.h"
#include "game/prestige/IPrestigeService.h"
#include "game/prestige/PrestigePorts.h"
#include "kernel/utils/PrefabCollectionLoader.h"
#include "meta/debug/DebugInput.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "scene/TravelService.h"
#include "scene/walk/UnitWalkSystem.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"
#include "ui/FireUIInstaller.h"

#include <gtest/gtest.h>

#include <cctype>
#include <type_traits>
#include <string>
#include <vector>

namespace {

// Keeps the text after the last "::", so "game::prestige::PrestigeGameInstaller" gives
// "PrestigeGameInstaller" and a name with no "::" comes back whole. Nesting is lost too, which
// suits installer names; bound types go through WithoutNamespace instead.
std::string SimpleName(const std::string& qualified)
{
    const auto at = qualified.rfind("::");
    return at == std::string::npos ? qualified : qualified.substr(at + 2);
}

// Gives each test a fresh Application with console logging off. The tests then create scene
// objects, put an installer on one, install it into a new container and read back the container's
// record of installers and bindings. The container is local to the test body, so its handle is
// gone before TearDown resets the application.
class Composition : public ::testing::Test {
protected:
    // Declared before app, so the capture is constructed first and is still alive when the
    // application goes away.
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;

    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
    }
    // Ends the application here rather than in the fixture's destructor, while the log capture
    // still exists.
    void TearDown() override { app.reset(); }
};

// The game installer's 38 entries in their order: installers by name, plain bindings by the type they bind.
const std::vector<std::string> kEntries{
    "GameSystem",                   "DebugInput",                 "UnitWalkSystem",
    "StatisticsGameInstaller",      "CurrencyGameInstaller",      "PrefabCollectionLoader::Factory",
    "GeneratorsGameInstaller",      "PeopleModuleInstaller",      "PremiumCurrencyGameInstaller",
    "DistrictsGameInstaller",       "FireStationGameInstaller",   "ResourcesGameInstaller",
    "TimeGameInstaller",            "BuildingsGameInstaller",     "PointsGameInstaller",
    "DangersGameInstaller",         "HelpshiftCoreInstaller",     "ResearchesModuleInstaller",
    "UpgradesModuleInstaller",      "FogOfWarModuleInstaller",    "SaveGameInstaller",
    "QuestsGameInstaller",          "VideoGameInstaller",         "AwayGameInstaller",
    "CardsGameInstaller",           "BonusGameInstaller",         "ManagerGameInstaller",
    "PurchasesGameInstaller",       "VipGameInstaller",           "TimedBonusGameInstaller",
    "GlobalsGameInstaller",         "PrestigeGameInstaller",      "GoalsGameInstaller",
    "ReviewGameInstaller",          "SquaresGameInstaller",       "TravelModuleInstaller",
    "TravelGameInstaller",          "GameplayEventsInstaller",
};

// The type name without its namespace, keeping nesting ("kernel::PrefabCollectionLoader::Factory" gives
// "PrefabCollectionLoader::Factory").
std::string WithoutNamespace(const std::string& qualified)
{
    // The first segment is dropped whatever its case, so the name must start with a namespace: a
    // bare "Loader::Factory" would become "Factory".
    const auto first = qualified.find("::");
    if (first == std::string::npos) return qualified;
    const auto rest = qualified.substr(first + 2);
    // An upper-case letter marks a type, a lower-case one a further namespace.
    // "game::districts::DistrictsSystem" leaves "districts::DistrictsSystem", which goes round
    // again and ends as "DistrictsSystem". A rest without "::" is returned before its first
    // character is read, and the cast keeps std::isupper defined for negative char values.
    return rest.find("::") == std::string::npos || std::isupper(static_cast<unsigned char>(rest[0]))
               ? rest
               : WithoutNamespace(rest);
}

// The root installer's own bindings and its direct installers, merged in the order they happened.
std::vector<std::string> TopLevelTrace(const platform::di::Container& container)
{
    std::vector<std::string> rows;
    // The next binding not yet accounted for. It moves forward through both the lambda below,
    // which captures it by reference, and the jump past each direct installer.
    size_t binding = 0;
    // Adds the bindings from the cursor up to but not including end. When one installer directly
    // follows another, the cursor already equals end and nothing is added.
    auto bindingsUpTo = [&](size_t end) {
        for (; binding < end; ++binding) rows.push_back(WithoutNamespace(container.BoundType(binding)->name));
    };
    for (const auto& record : container.InstalledInstallers()) {
        // Depth 1 means installed directly by the root. A deeper installer's bindings lie within
        // the range of the depth 1 record around it, so it gets no row of its own.
        if (record.depth != 1) continue;
        // Bindings made before this installer began are the root's own and must come first. If the
        // first installer starts at binding 3, bindings 0, 1 and 2 become three rows ahead of its
        // name.
        bindingsUpTo(record.firstBinding);
        rows.push_back(SimpleName(record.type->name));
        // Jumps over what the installer bound, nested installers included. Without this the next
        // call would list those bindings as if the root had made them.
        binding = record.endBinding;
    }
    // Picks up root bindings made after the last direct installer. kEntries ends with an
    // installer, so a plain binding added at the end would show up here as an extra row.
    bindingsUpTo(container.BindingCount());
    return rows;
}

// Compares the merged trace with the whole list, so a missing, added, repeated or moved entry
// fails the test. A deliberate change to the installer's list has to be made in kEntries at the
// same position.
TEST_F(Composition, TheGameInstallerRunsItsEntriesInTheListedOrder)
{
    auto container = platform::di::Container::Create();
    auto* go = platform::engine::GameObject::Create("Game");
    auto* installer = go->AddComponent<game::FireGameInstaller>();
    // The installer's scene reference is filled in before Install, and the last check of this test
    // expects the container to hand back this very component.
    installer->gameSystem = platform::engine::Handle<game::GameSystem>(go->AddComponent<game::GameSystem>());
    container->Install(*installer);

    EXPECT_EQ(TopLevelTrace(*container), kEntries);
    // The trace compares names without their namespaces; these checks ask for the plain bindings
    // by their C++ type.
    EXPECT_TRUE(container->HasBinding<meta::DebugInput>());
    EXPECT_TRUE(container->HasBinding<scene::UnitWalkSystem>());
    EXPECT_TRUE(container->HasBinding<kernel::PrefabCollectionLoader::Factory>());
    EXPECT_EQ(container->Resolve<game::GameSystem>().get(), installer->gameSystem.get());
}

// Counts through the record's binding range rather than by name. The range is half-open, so a
// first binding of 20 and an end of 25 mean five bindings, with those of any nested installer
// counted in.
TEST_F(Composition, ThePointsEntryBindsTheModulesFiveServices)
{
    auto container = platform::di::Container::Create();
    auto* go = platform::engine::GameObject::Create("Game");
    auto* installer = go->AddComponent<game::FireGameInstaller>();
    installer->gameSystem = platform::engine::Handle<game::GameSystem>(go->AddComponent<game::GameSystem>());
    container->Install(*installer);
    size_t bindings = 0;
    // Tells an entry that is absent from one that bound the wrong number, since both would fail
    // the count below.
    bool found = false;
    for (const auto& record : container->InstalledInstallers()) {
        if (record.depth == 1 && SimpleName(record.type->name) == "PointsGameInstaller") {
            bindings = record.endBinding - record.firstBinding;
            found = true;
        }
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(bindings, 5u);
}

TEST_F(Composition, ModuleInstallersRunInsideTheirGameInstaller)
{
    auto container = platform::di::Container::Create();
    auto* go = platform::engine::GameObject::Create("Game");
    auto* installer = go->AddComponent<game::FireGameInstaller>();
    installer->gameSystem = platform::engine::Handle<game::GameSystem>(go->AddComponent<game::GameSystem>());
    container->Install(*installer);

    const auto& trace = container->InstalledInstallers();
    // Returns the record that follows the named installer, with its depth relative to it. An outer
    // installer is recorded ahead of the ones it runs, so its first nested installer is the next
    // record with a difference of 1; a sibling would give 0.
    auto after = [&](const std::string& outer) {
        // Writing the bound as i + 1 < size keeps trace[i + 1] in range and also holds for an
        // empty trace, where size() - 1 would wrap round.
        for (size_t i = 0; i + 1 < trace.size(); ++i)
            if (SimpleName(trace[i].type->name) == outer)
                return std::make_pair(SimpleName(trace[i + 1].type->name), trace[i + 1].depth - trace[i].depth);
        // Matches none of the expected pairs, so an installer that is absent or recorded last
        // fails. The explicit std::string is needed because both returns of the lambda must deduce
        // the same pair type.
        return std::make_pair(std::string("(none)"), 0);
    };
    // Each pair names a game installer and the module installer it must run first. A game
    // installer that ran something else before its module would fail here, even with the module
    // still nested inside it.
    for (const auto& [outer, inner] : std::vector<std::pair<std::string, std::string>>{
             {"DistrictsGameInstaller", "DistrictsModuleInstaller"},
             {"FireStationGameInstaller", "FireStationModuleInstaller"},
             {"BuildingsGameInstaller", "BuildingsModuleInstaller"},
             {"SquaresGameInstaller", "SquaresModuleInstaller"},
             {"ResourcesGameInstaller", "ResourcesModuleInstaller"},
             {"GlobalsGameInstaller", "GlobalsModuleInstaller"}}) {
        EXPECT_EQ(after(outer), std::make_pair(inner, 1)) << outer;
    }
}

TEST_F(Composition, BothAwaySettingsContractsAnswerTheSameObject)
{
    auto container = platform::di::Container::Create();
    auto* go = platform::engine::GameObject::Create("Settings");
    auto* installer = go->AddComponent<game::FireGeneralSettingsInstaller>();
    // Written through the installer's own settings object and read back below through the
    // container, which shows that the bound object carries the installer's values.
    installer->awaySettings->minimunSecondsToSimulate = 60;
    container->Install(*installer);
    ASSERT_TRUE(container->Build());

    auto module = container->Resolve<game::AwayService::Settings>();
    auto gameSide = container->Resolve<game::AwaySettings>();
    // Must hold before the addresses are compared, because two null pointers would also be equal.
    ASSERT_NE(gameSide, nullptr);
    // Compares plain addresses, so the check needs no conversion between the two contract types.
    // It relies on both pointers leading to the same address within the object.
    EXPECT_EQ(static_cast<const void*>(module.get()), static_cast<const void*>(gameSide.get()));
    EXPECT_EQ(gameSide->minimunSecondsToSimulate, 60);
    EXPECT_EQ(container->Resolve<kernel::SaveSettings>().get(), installer->saveSettings.get());
    EXPECT_EQ(container->Resolve<kernel::TimeService::Settings>().get(), installer->timeSettings.get());
}

TEST_F(Composition, TheProjectInstallerMakesBothModelsAtOnceUnderEveryPort)
{
    auto container = platform::di::Container::Create();
    auto* go = platform::engine::GameObject::Create("Project");
    container->Install(*go->AddComponent<game::FireProjectInstaller>());
    ASSERT_TRUE(container->Build());

    auto staticModel = container->Resolve<game::FireStaticModel>();
    // Guards the comparisons that follow: a failed dynamic_cast yields null, which would match a
    // null model.
    ASSERT_NE(staticModel, nullptr);
    // An interface pointer may point at a different address inside the object than the model
    // pointer does. Casting back to the concrete type removes that offset, so equality means the
    // same object and not merely the same type.
    EXPECT_EQ(dynamic_cast<game::FireStaticModel*>(container->Resolve<server::gamedata::IGameStaticModel>().get()),
              staticModel.get());
    EXPECT_EQ(dynamic_cast<game::FireStaticModel*>(
                  container->Resolve<game::generators::IGeneratorStaticModelService>().get()),
              staticModel.get());
    EXPECT_EQ(dynamic_cast<game::FireStaticModel*>(container->Resolve<game::IGlobalsStaticModelsService>().get()),
              staticModel.get());
    auto dynamicModel = container->Resolve<game::FireDynamicModel>();
    EXPECT_EQ(dynamic_cast<game::FireDynamicModel*>(container->Resolve<server::gamedata::IGameDynamicModel>().get()),
              dynamicModel.get());
}

} // namespace

namespace {

// The bindings one installer of the game installer's list made, its module installer's included.
std::vector<std::string> BindingsOf(const platform::di::Container& container, const std::string& installer)
{
    std::vector<std::string> rows;
    // The result keeps binding order, which lets the tests below compare positions as well as
    // presence.
    for (const auto& record : container.InstalledInstallers()) {
        // Matches direct entries alone. Asking for a nested one such as "AwayModuleInstaller"
        // gives an empty list; its rows are found under "AwayGameInstaller".
        if (record.depth != 1 || SimpleName(record.type->name) != installer) continue;
        for (size_t b = record.firstBinding; b < record.endBinding; ++b)
            rows.push_back(WithoutNamespace(container.BoundType(b)->name));
    }
    // Empty both for an unknown name and for an entry that binds nothing, so a check that a row is
    // absent needs another check that the entry has rows.
    return rows;
}

TEST_F(Composition, TheCityInstallersBindTheirModulesViewsPoolsAndListeners)
{
    auto container = platform::di::Container::Create();
    auto* go = platform::engine::GameObject::Create("Game");
    auto* installer = go->AddComponent<game::FireGameInstaller>();
    installer->gameSystem = platform::engine::Handle<game::GameSystem>(go->AddComponent<game::GameSystem>());
    container->Install(*installer);
    // These are the first rows of each entry, not the full list. Since the order is compared, they
    // also pin that the module's system is bound ahead of the rest.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected{
        {"DistrictsGameInstaller",
         {"DistrictsSystem", "DistrictsPersistenceService"}},
        {"FireStationGameInstaller", {"FireStationSystem", "FireStationPersistenceService"}},
        {"BuildingsGameInstaller", {"BuildingsSystem", "BuildingPersistenceService"}},
        {"PointsGameInstaller", {"PointsSystem"}},
        {"SquaresGameInstaller", {"SquaresSystem"}},
    };
    for (const auto& [name, starts] : expected) {
        const auto rows = BindingsOf(*container, name);
        // Stops the test before rows[i] could read past the end of a list that is too short.
        ASSERT_GE(rows.size(), starts.size()) << name;
        for (size_t i = 0; i < starts.size(); ++i) EXPECT_EQ(rows[i], starts[i]) << name << " row " << i;
    }
    const auto rowsOf = [&](const std::string& name) { return BindingsOf(*container, name); };
    auto has = [](const std::vector<std::string>& rows, const std::string& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    };
    // Presence is enough for these rows; their position may change without failing the test.
    for (const char* row : {"DistrictsEventsListener", "DistrictUnlockView", "DistrictsUnlockViewService",
                            "DistrictUnlockViewPool"})
        EXPECT_TRUE(has(rowsOf("DistrictsGameInstaller"), row)) << row;
    for (const char* row : {"BuildingViewProvider", "GlobalBuildingEventsListener", "BuildingMoneyView", "BuildingPartsView",
                            "BuildingGlowView"})
        EXPECT_TRUE(has(rowsOf("BuildingsGameInstaller"), row)) << row;
    {
        // The game's own rows follow the module's, each marker template before its pool.
        const auto rows = rowsOf("BuildingsGameInstaller");
        const std::vector<std::string> tail = {"BuildingViewProvider", "GlobalBuildingEventsListener", "BuildingMoneyView",
                                               "BuildingMoneyPool",    "BuildingPartsView",            "BuildingPartsPool",
                                               "BuildingGlowView",     "BuildingGlowPool"};
        // Without this, a list of fewer than eight rows would put the iterator below before the
        // beginning, which is undefined behaviour.
        ASSERT_GE(rows.size(), tail.size());
        // Compares the last eight rows as a block, so a binding appended after "BuildingGlowPool"
        // fails just as a swapped template and pool would.
        EXPECT_EQ(std::vector<std::string>(rows.end() - static_cast<std::ptrdiff_t>(tail.size()), rows.end()), tail);
    }
    for (const char* row : {"SquareBuildView", "SquareUpgradeIndicator", "SquaresEventsGlobalListener", "SquareBuildPool"})
        EXPECT_TRUE(has(rowsOf("SquaresGameInstaller"), row)) << row;
    EXPECT_EQ(rowsOf("PointsGameInstaller").size(), 5u);
    for (const char* row : {"GeneratorEventsListener", "GeneratorBonusesService", "IdleGeneratorCurrencyService"})
        EXPECT_TRUE(has(rowsOf("GeneratorsGameInstaller"), row)) << row;
    // The presence checks just above keep this from passing on an empty list.
    EXPECT_FALSE(has(rowsOf("GeneratorsGameInstaller"), "IdleGeneratorDefaultService"));
    // Each system and the factories of its models and controllers.
    for (const char* installer : {"ResearchesModuleInstaller", "UpgradesModuleInstaller"})
        EXPECT_EQ(rowsOf(installer).size(), 3u) << installer;
    // The count of three above fixes how many rows there are; this and the next line fix that the
    // system is one of them.
    EXPECT_TRUE(has(rowsOf("ResearchesModuleInstaller"), "ResearchesSystem"));
    EXPECT_TRUE(has(rowsOf("UpgradesModuleInstaller"), "UpgradesSystem"));
}

// The video entry binds the timer of the video income; the time away binds its module and every service
// of the simulation; the travel module its journey, and the game's travel entry the journey's two ports.
TEST_F(Composition, TheVideoAwayAndTravelEntriesBindTheirServices)
{
    auto container = platform::di::Container::Create();
    auto* go = platform::engine::GameObject::Create("Game");
    auto* installer = go->AddComponent<game::FireGameInstaller>();
    installer->gameSystem = platform::engine::Handle<game::GameSystem>(go->AddComponent<game::GameSystem>());
    container->Install(*installer);
    // These lists are complete and ordered, unlike the leading rows used for the city entries.
    // "Primary::VideoService" keeps its prefix because WithoutNamespace stops at the first segment
    // after the leading one that starts with a capital.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected{
        {"VideoGameInstaller", {"Primary::VideoService", "VideoProfitsService"}},
        {"AwayGameInstaller",
         {"AwayService", "AwayTimeService", "AwaySimulatorService", "AvgVehicleTravelTimeProvider", "AwayApplierService",
          "AwayAccountingSimulatorService", "AwayDisastersSimulatorService", "AwayCitySimulatorService"}},
        {"TravelModuleInstaller", {"TravelService"}},
        {"TravelGameInstaller", {"TravelSceneChangerService", "TravelEventsListener"}},
    };
    for (const auto& [name, rows] : expected) EXPECT_EQ(BindingsOf(*container, name), rows) << name;
    // Starts false, so an entry missing from the trace, or recorded last with nothing after it,
    // fails as well.
    bool nested = false;
    const auto& trace = container->InstalledInstallers();
    // Looks at neighbouring records: the module must come right after its game entry and exactly
    // one level deeper, which rules out a sibling installed next in the root's list.
    for (size_t i = 0; i + 1 < trace.size(); ++i)
        if (SimpleName(trace[i].type->name) == "AwayGameInstaller")
            nested = SimpleName(trace[i + 1].type->name) == "AwayModuleInstaller" && trace[i + 1].depth == trace[i].depth + 1;
    EXPECT_TRUE(nested) << "the away module is installed inside its game entry";
}

// The prestige entry installs its module first and binds the five game ports; the travel module's journey
// answers the travel port and itself.
TEST_F(Composition, ThePrestigeEntryBindsItsModuleAndPortsAndTheTravelModuleItsJourney)
{
    auto container = platform::di::Container::Create();
    auto* go = platform::engine::GameObject::Create("Game");
    auto* installer = go->AddComponent<game::FireGameInstaller>();
    installer->gameSystem = platform::engine::Handle<game::GameSystem>(go->AddComponent<game::GameSystem>());
    container->Install(*installer);

    const auto& trace = container->InstalledInstallers();
    bool nested = false;
    for (size_t i = 0; i + 1 < trace.size(); ++i)
        if (SimpleName(trace[i].type->name) == "PrestigeGameInstaller")
            nested = SimpleName(trace[i + 1].type->name) == "PrestigeModuleInstaller" && trace[i + 1].depth == trace[i].depth + 1;
    EXPECT_TRUE(nested);
    // Asks for bindings by contract type and resolves nothing, so none of the services has to be
    // constructible in this bare scene.
    EXPECT_TRUE(container->HasBinding<game::IPrestigeService>());
    EXPECT_TRUE(container->HasBinding<game::IPrestigeSettings>());
    EXPECT_TRUE(container->HasBinding<game::IPrestigeCurrenciesService>());
    EXPECT_TRUE(container->HasBinding<game::IPrestigeEventsListener>());
    EXPECT_TRUE(container->HasBinding<game::IPrestigeResetService>());
    EXPECT_TRUE(container->HasBinding<game::IPrestigeLevelUpDataService>());
    EXPECT_TRUE(container->HasBinding<scene::ITravelService>());
    EXPECT_TRUE(container->HasBinding<scene::TravelService>());
}

// The interface installer binds the root twice (the toolkit's contract resolving to it, then the instance),
// the canvas scaler, then the 21 menus and the 21 controllers in one order, and last the statistics
// screens; each menu binding answers its scene object.
TEST_F(Composition, TheInterfaceInstallerBindsItsMenusThenTheirControllersInOrder)
{
    auto container = platform::di::Container::Create();
    auto* context = platform::engine::GameObject::Create("GameContext");
    auto* installer = context->AddComponent<ui::FireUIInstaller>();
    auto* root = platform::engine::GameObject::Create("UI");
    // The interface root and its canvas scaler sit on one object. These references and the menus
    // below are set before Install, as the checks at the end compare the container's answers with
    // them.
    installer->_uiSystem = root->AddComponent<ui::FireUISystem>();
    installer->_uiCanvaScaler = root->AddComponent<platform::ui::CanvasScaler>();
    // Creates a separate object per menu and stores its component in the installer's field. The
    // component type is deduced from the field, so a call cannot put the wrong menu type into a
    // slot.
    auto menu = [](auto& field, const char* name) {
        using M = std::remove_pointer_t<decltype(field.get())>;
        field = platform::engine::GameObject::Create(name)->AddComponent<M>();
    };
    menu(installer->_fireStationMenu, "FireStationMenu");
    menu(installer->_workshopMenu, "WorkshopMenu");
    menu(installer->_laboratoryMenu, "LaboratoryMenu");
    menu(installer->_prestigeMenu, "PrestigeMenu");
    menu(installer->_settingsMenu, "SettingsMenu");
    menu(installer->_districtsMenu, "DistrictsMenu");
    menu(installer->_questsMenu, "QuestsMenu");
    menu(installer->_videoProfitsMenu, "VideoProfitsMenu");
    menu(installer->_welcomeBackMenu, "WelcomeBackMenu");
    menu(installer->_gachaPrizesMenu, "GachaPrizesMenu");
    menu(installer->_cardsCollectionMenu, "CardsCollectionMenu");
    menu(installer->_shopMenu, "ShopMenu");
    menu(installer->_vipMenu, "VipMenu");
    menu(installer->_squareMenu, "SquareMenu");
    menu(installer->_disasterCinematicMenu, "DisasterCinematicMenu");
    menu(installer->_districtCinematicMenu, "DistrictCinematicMenu");
    menu(installer->_binaryChoicePopup, "BinaryChoicePopup");
    menu(installer->_errorPopup, "ErrorPopup");
    menu(installer->_loadingPopup, "LoadingPopup");
    menu(installer->_spinInfoPopup, "SpinInfoPopup");
    menu(installer->_messagePopup, "MessagePopup");
    container->Install(*installer);

    // These are type names in binding order, compared with the bound types and not with the object
    // names passed above. The order also drives the controllers' expected rows, so a new menu is
    // added once here, at its place.
    const std::vector<std::string> menus{
        "FireStationMenu", "WorkshopMenu",        "LaboratoryMenu", "PrestigeMenu",          "SettingsMenu",
        "DistrictsMenu",   "QuestsMenu",          "VideoProfitsMenu", "WelcomeBackMenu",     "GachaPrizesMenu",
        "CardsCollectionMenu", "ShopMenu",        "VipMenu",        "SquareMenu",            "DisasterCinematicMenu",
        "DistrictCinematicMenu", "BinaryChoicePopup", "ErrorPopup", "LoadingPopup",          "SpinInfoPopup",
        "MessagePopup"};
    // Both rows read "FireUISystem" because the trace shows the type that was bound, not the
    // contract it answers.
    std::vector<std::string> expected{"FireUISystem", "FireUISystem", "CanvasScaler"};
    for (const auto& name : menus) expected.push_back(name);
    // A second pass, since the controllers start after the last menu. "ShopMenu" is row 14 and
    // "ShopMenuController" row 35, 21 further on; with the statistics screens as row 45 the list
    // has 46 rows.
    for (const auto& name : menus) expected.push_back(name + "Controller");
    expected.push_back("StatisticsScreens");
    std::vector<std::string> rows;
    for (size_t b = 0; b < container->BindingCount(); ++b) rows.push_back(WithoutNamespace(container->BoundType(b)->name));
    // Fatal on a mismatch, because the loop below indexes expected with positions taken from rows.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << i;
    // The row comparison sees type names alone; these checks show that the container returns the
    // scene's own components and not new ones.
    EXPECT_EQ(container->Resolve<ui::ShopMenu>().get(), installer->_shopMenu.get());
    EXPECT_EQ(container->Resolve<ui::MessagePopup>().get(), installer->_messagePopup.get());
    EXPECT_EQ(container->Resolve<ui::UISystem>().get(), installer->_uiSystem.get()) << "one root under both types";
}

} // namespace
