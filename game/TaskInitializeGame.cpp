#include "game/TaskInitializeGame.h"

#include "game/researches/IResearchesSystem.h"
#include "game/upgrades/IUpgradesSystem.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "game/GameSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/save/GamePersistentModel.h"
#include "game/save/SaveExtensions.h"
#include "kernel/save/ISaveService.h"
#include "platform/di/Container.h"

namespace game {

platform::di::NeedList TaskInitializeGame::Needs()
{
    auto needs = kernel::Task::Needs();
    needs.push_back(platform::di::Need::Of<GameSystem>());
    needs.push_back(platform::di::Need::Of<kernel::ISaveService>());
    needs.push_back(platform::di::Need::Of<currencies::ICurrenciesService>());
    needs.push_back(platform::di::Need::Of<IFireStationsSystem>());
    needs.push_back(platform::di::Need::Of<IResearchesSystem>());
    return needs;
}

void TaskInitializeGame::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _gameSystem = container.Resolve<GameSystem>();
    _saveService = container.Resolve<kernel::ISaveService>();
    _currenciesService = container.Resolve<currencies::ICurrenciesService>();
    _fireStationsSystem = container.Resolve<IFireStationsSystem>();
    _researchesSystem = container.Resolve<IResearchesSystem>();
}

void TaskInitializeGame::DoStart()
{
    _gameSystem->Initialize();

    // A game without a station record is new (or was reset by a prestige): it starts from the initial
    // money, which the saved currencies of a game with generators then replace. A converted old save
    // keeps its converted money.
    auto model = _saveService->GetPersistentModel<GamePersistentModel>();
    const bool converted = model && model->gameVersion && *model->gameVersion == SaveExtensions::MPV_VERSION;
    const bool hasStation = model && !model->fireStations.empty();
    if (!hasStation && !converted) _currenciesService->ResetCurrencies();

    _researchesSystem->SetInitialLevels();
    for (const auto& station : _fireStationsSystem->FireStations()) station->SetInitialLevels();
    Complete();
}

} // namespace game
