// Quitting the booted game frees the services of the boot and game scenes: once their containers are
// gone, no service may keep another alive through a ring of shared references.

#include "scn_Boot.h"

#include "kernel/json/IJsonSystem.h"
#include "kernel/messaging/IMessageBus.h"
#include "kernel/save/ISaveService.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "server/UserModel.h"
#include "server/calls/CallFactory.h"
#include "server/login/ServerTimeController.h"
#include "ui/FireUISystem.h"

#include "game/buildings/IBuildingsSystem.h"
#include "game/currencies/IMoneyPerSecondService.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/squares/ISquaresSystem.h"
#include "game/stations/IFireStationsSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// The pointer is weak on purpose: watching a service must not add an owner, or the test itself
// would keep it alive. The name is only used in failure messages.
struct Watched {
    std::string name;
    std::weak_ptr<void> service;
};

TEST(LeakShutdown, QuittingTheBootedGameFreesTheServicesOfBothScenes)
{
    // The process id in the folder name keeps test processes that run at the same time apart. The
    // folder is emptied first because ids are reused and an old one may still hold files.
    const auto folder =
        std::filesystem::temp_directory_path() / ("leak_shutdown_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::vector<Watched> watched;
    {
        // The inner block sets the order of release. Its locals go in reverse, so the test's
        // pointers to both containers are dropped before the game itself is destroyed.
        scntest::BootedGame game(folder);
        ASSERT_TRUE(game.StepUntilPlaying());
        const auto scene = game.GameContainer();
        ASSERT_TRUE(scene);
        const auto boot = scene->parent();
        ASSERT_TRUE(boot);
        // An ASSERT inside a lambda leaves only the lambda, so an unbound service is reported and
        // the others are still watched. The shared pointer passed in dies with the call, leaving
        // just the weak one.
        auto watch = [&](std::string name, std::shared_ptr<void> service) {
            ASSERT_TRUE(service) << name << " is not bound";
            watched.push_back({std::move(name), service});
        };
        watch("boot: CallFactory", boot->TryResolve<server::CallFactory>());
        watch("boot: UserModel", boot->TryResolve<server::UserModel>());
        watch("boot: ServerTimeController", boot->TryResolve<server::ServerTimeController>());
        watch("boot: IJsonSystem", boot->TryResolve<kernel::IJsonSystem>());
        watch("boot: IMessageBusGlobalSubscriber", boot->TryResolve<kernel::IMessageBusGlobalSubscriber>());
        watch("game: ISaveService", scene->TryResolve<kernel::ISaveService>());
        watch("game: IStatisticsSystem", scene->TryResolve<meta::statistics::Primary::IStatisticsSystem>());
        watch("game: FireUISystem", scene->TryResolve<ui::FireUISystem>());
        watch("game: IBuildingsSystem", scene->TryResolve<game::buildings::IBuildingsSystem>());
        watch("game: ISquaresSystem", scene->TryResolve<game::squares::ISquaresSystem>());
        watch("game: IDistrictsSystem", scene->TryResolve<game::districts::IDistrictsSystem>());
        watch("game: IFireStationsSystem", scene->TryResolve<game::stations::IFireStationsSystem>());
        watch("game: IMoneyPerSecondService", scene->TryResolve<game::currencies::IMoneyPerSecondService>());
    }
    // This runs after the block has ended. EXPECT carries on after a failure, so one run names
    // every service that stayed alive.
    for (const Watched& w : watched) EXPECT_TRUE(w.service.expired()) << w.name << " outlived the application";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace
