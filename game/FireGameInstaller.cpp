/*
 * Fills the game scene's container by binding a few objects directly and then running a long row
 * of installers against the same container. The scene's GameSystem comes first, as an existing
 * object rather than one the container makes. The calls run from top to bottom, and that order is
 * part of the set-up, so a new installer belongs after the ones whose bindings it builds on.
 * GameReport later resolves many of these services from the finished container.
 */
#include "game/FireGameInstaller.h"

#include "game/GameSystem.h"
#include "game/away/AwayGameInstaller.h"
#include "game/currencies/CurrencyGameInstaller.h"
#include "game/generators/GeneratorsGameInstaller.h"
#include "game/dangers/DangersGameInstaller.h"
#include "game/globals/GlobalsGameInstaller.h"
#include "game/premium/PremiumCurrencyGameInstaller.h"
#include "game/prestige/PrestigeGameInstaller.h"
#include "game/researches/ResearchesModuleInstaller.h"
#include "game/resources/ResourcesGameInstaller.h"
#include "game/save/SaveGameInstaller.h"
#include "game/time/TimeGameInstaller.h"
#include "game/travel/TravelGameInstaller.h"
#include "game/upgrades/UpgradesModuleInstaller.h"
#include "kernel/utils/PrefabCollectionLoader.h"
#include "meta/CardsGameInstaller.h"
#include "meta/debug/DebugInput.h"
#include "meta/GameplayEventsInstaller.h"
#include "meta/goals/GoalsGameInstaller.h"
#include "meta/PurchasesGameInstaller.h"
#include "meta/quests/QuestsGameInstaller.h"
#include "meta/review/ReviewGameInstaller.h"
#include "meta/TimedBonusGameInstaller.h"
#include "meta/VideoGameInstaller.h"
#include "meta/VipGameInstaller.h"
#include "meta/bonus/BonusGameInstaller.h"
#include "meta/managers/ManagerGameInstaller.h"
#include "meta/statistics/StatisticsGameInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "scene/BuildingsGameInstaller.h"
#include "scene/DistrictsGameInstaller.h"
#include "scene/FireStationGameInstaller.h"
#include "scene/loading/FogOfWarModuleInstaller.h"
#include "scene/PeopleModuleInstaller.h"
#include "scene/PointsGameInstaller.h"
#include "scene/SquaresGameInstaller.h"
#include "scene/TravelModuleInstaller.h"
#include "scene/walk/UnitWalkSystem.h"
#include "server/support/HelpshiftCoreInstaller.h"

namespace game {

void FireGameInstaller::InstallBindings(platform::di::Container& c)
{
    // A missing handle is logged and the installation goes on, so the other bindings are still
    // made. GameSystem then stays unbound here, and GameReport::Poll gives no line when it cannot
    // resolve it.
    if (GameSystem* system = gameSystem.get()) {
        c.Bind<GameSystem>().FromInstance(system);
    } else {
        platform::engine::Log::Error("FireGameInstaller: gameSystem is not set; the game scene cannot run.");
    }
    c.Bind<meta::DebugInput>().AsSingle();
    // Bound directly, with no installer of its own in this list; GameReport::Line resolves it by
    // this type for its count of walking units.
    c.Bind<scene::UnitWalkSystem>().AsSingle();
    // Install takes the installer as a type and gets no instance or settings from here, unlike
    // gameSystem, which the scene sets on this object.
    c.Install<meta::statistics::StatisticsGameInstaller>();
    c.Install<currencies::CurrencyGameInstaller>();
    c.BindFactory<kernel::PrefabCollectionLoader::Factory>();
    c.Install<generators::GeneratorsGameInstaller>();
    c.Install<scene::PeopleModuleInstaller>();
    c.Install<premium::PremiumCurrencyGameInstaller>();
    c.Install<scene::DistrictsGameInstaller>();
    c.Install<scene::FireStationGameInstaller>();
    c.Install<resources::ResourcesGameInstaller>();
    c.Install<TimeGameInstaller>();
    c.Install<scene::BuildingsGameInstaller>();
    c.Install<scene::PointsGameInstaller>();
    c.Install<DangersGameInstaller>();
    c.Install<server::support::HelpshiftCoreInstaller>();
    c.Install<ResearchesModuleInstaller>();
    c.Install<UpgradesModuleInstaller>();
    c.Install<scene::FogOfWarModuleInstaller>();
    c.Install<SaveGameInstaller>();
    c.Install<meta::QuestsGameInstaller>();
    c.Install<meta::VideoGameInstaller>();
    c.Install<AwayGameInstaller>();
    c.Install<meta::CardsGameInstaller>();
    c.Install<meta::BonusGameInstaller>();
    c.Install<meta::ManagerGameInstaller>();
    c.Install<meta::PurchasesGameInstaller>();
    c.Install<meta::VipGameInstaller>();
    c.Install<meta::TimedBonusGameInstaller>();
    c.Install<GlobalsGameInstaller>();
    c.Install<PrestigeGameInstaller>();
    c.Install<meta::GoalsGameInstaller>();
    c.Install<meta::ReviewGameInstaller>();
    c.Install<scene::SquaresGameInstaller>();
    // The module installer goes before the game installer of the same area; swapping these two
    // would break the order the class promises.
    c.Install<scene::TravelModuleInstaller>();
    c.Install<TravelGameInstaller>();
    c.Install<meta::GameplayEventsInstaller>();
}

} // namespace game
