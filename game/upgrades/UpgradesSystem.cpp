/*
 * Builds a controller for each generator of the upgrade category and keeps it in a map under the
 * generator's id. Inject has to come before Initialize, because the scan and the factories go
 * through the injected pointers. The first scan and the loading of saved data both end in Create,
 * which links the controller to its generator; levels are then read and raised through that link.
 */
#include "game/upgrades/UpgradesSystem.h"

#include "game/generators/GeneratorModel.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/idle/IdleGeneratorsRevision.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"

#include <algorithm>

namespace game {

using platform::di::Need;

platform::di::NeedList UpgradeController::Needs() { return {Need::Of<generators::IGeneratorsSystem>()}; }

void UpgradeController::Inject(platform::di::Container& container)
{
    _generatorsSystem = container.Resolve<generators::IGeneratorsSystem>();
}

void UpgradeController::Initialize()
{
    _generator = model ? _generatorsSystem->Find(model->id) : nullptr;
    // The laboratory and workshop badges keep which generators their entries stand for.
    idle::MarkGeneratorsChanged();
}

void UpgradeController::UnbindView()
{
    // The row is disposed while the pointer still refers to it; clearing it afterwards makes a
    // second unbind do nothing.
    if (_view) _view->Dispose();
    _view = nullptr;
}

platform::di::NeedList UpgradesSystem::Needs()
{
    return {Need::Of<generators::IGeneratorsSystem>(), Need::Of<UpgradeModel::Factory>(),
            Need::Of<UpgradeController::Factory>()};
}

void UpgradesSystem::Inject(platform::di::Container& container)
{
    _generatorsSystem = container.Resolve<generators::IGeneratorsSystem>();
    _upgradesModelFactory = container.Resolve<UpgradeModel::Factory>();
    _upgradesControllerFactory = container.Resolve<UpgradeController::Factory>();
}

void UpgradesSystem::Initialize()
{
    for (const auto& generator : _generatorsSystem->All()) {
        auto model = generator ? generator->GeneratorBaseModel() : nullptr;
        // Entries without a model or a static model are skipped, since the id comes from the
        // static model.
        if (model && model->category == generators::eGeneratorCategory::Upgrade && model->generatorStaticModel)
            Create(model->generatorStaticModel->id);
    }
    // Has to follow the loop: it walks only the controllers already in the map.
    UpgradeIfLevelZero(_initialRequiredUpgrades);
}

std::shared_ptr<UpgradeController> UpgradesSystem::Create(const std::string& generatorId)
{
    auto model = _upgradesModelFactory->Create(generatorId);
    auto controller = model ? _upgradesControllerFactory->Create(model) : nullptr;
    if (!controller) return nullptr;
    controller->Initialize();
    // Creating an id that is already present replaces its controller here, while holders of the
    // earlier one keep an object the system no longer lists. A null controller has returned above,
    // so the map's values can be dereferenced without a check.
    _upgrades.insert_or_assign(generatorId, controller);
    return controller;
}

std::shared_ptr<UpgradeController> UpgradesSystem::Find(const std::string& id) const
{
    auto it = _upgrades.find(id);
    if (it != _upgrades.end()) return it->second;
    kernel::Debug::Log("#UPGRADES SYSTEM# Upgrade " + id + " couln'd be found");
    return nullptr;
}

std::vector<std::shared_ptr<UpgradeController>> UpgradesSystem::FindAll(const Predicate& predicate) const
{
    std::vector<std::shared_ptr<UpgradeController>> out;
    // An empty predicate accepts every upgrade, which is how Upgrades() gets the full list.
    for (const auto& [id, upgrade] : _upgrades)
        if (!predicate || predicate(*upgrade)) out.push_back(upgrade);
    return out;
}

std::shared_ptr<UpgradeController> UpgradesSystem::FindFirst(const Predicate& predicate) const
{
    for (const auto& [id, upgrade] : _upgrades)
        if (!predicate || predicate(*upgrade)) return upgrade;
    return nullptr;
}

void UpgradesSystem::UpgradeIfLevelZero(const std::vector<std::string>& generatorIds)
{
    for (const auto& [id, upgrade] : _upgrades) {
        const auto& generator = upgrade->Generator();
        // The generator link can be null, so it is tested before the level. A listed upgrade at
        // level 0 gets its free level, and one at level 3 is left alone.
        if (!generator || generator->Level() > 0) continue;
        if (std::find(generatorIds.begin(), generatorIds.end(), id) != generatorIds.end()) generator->LevelUpFree();
    }
}

IUpgradesSystem::PersistentData UpgradesSystem::GeneratePersistentData() const
{
    PersistentData data;
    for (const auto& [id, upgrade] : _upgrades) data.insert_or_assign(id, UpgradePersistentModel(upgrade->model.get()));
    return data;
}

void UpgradesSystem::LoadPersistentData(const PersistentData& persistentData)
{
    // Only the key is used. With A in the map and A and B in the data, B alone is created; A keeps
    // its controller and any view bound to it.
    for (const auto& [id, record] : persistentData)
        if (!_upgrades.contains(id)) Create(id);
}

} // namespace game
