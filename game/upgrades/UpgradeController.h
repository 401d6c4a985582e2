#pragma once

#include "game/upgrades/UpgradeModel.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"

#include <memory>

namespace game::generators {
class IGeneratorController;
class IGeneratorsSystem;
} // namespace game::generators

namespace game {

// Ties a workshop upgrade generator to its workshop row. Levels, prices and bonuses stay the generator's.
class UpgradeController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<UpgradeController, std::shared_ptr<UpgradeModel>>;

    explicit UpgradeController(std::shared_ptr<UpgradeModel> upgradeModel) : model(std::move(upgradeModel)) {}
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize();
    void Dispose() {}
    void Tick(float) {}
    void LoadPersistentData(const UpgradePersistentModel&) {}
    void BindView(IUpgradeView* view) { _view = view; }
    // The view unbound is disposed: the screen hands its row back with it.
    void UnbindView();

    const std::shared_ptr<generators::IGeneratorController>& Generator() const { return _generator; }
    IUpgradeView* View() const { return _view; }

    std::shared_ptr<UpgradeModel> model;

private:
    std::shared_ptr<generators::IGeneratorsSystem> _generatorsSystem;
    std::shared_ptr<generators::IGeneratorController> _generator;
    IUpgradeView* _view = nullptr;
};

} // namespace game
