#pragma once

#include "game/idle/IIdleGeneratorCurrencyService.h"
#include "game/idle/IIdleGeneratorEventsListener.h"
#include "game/idle/IIdleGeneratorView.h"
#include "game/idle/IdleCalculatorController.h"
#include "game/idle/IdleGeneratorModel.h"
#include "game/idle/IdleGeneratorPersistentData.h"
#include "platform/di/Container.h"
#include "platform/di/PlaceholderFactory.h"

#include <cstdint>
#include <memory>

namespace game::idle {

// The level-up rule of a generator: check the maximum level and the price, pay, raise the level, refresh
// the view, tell the listener. The model is the caller's; the calculator is this controller's own.
class IdleGeneratorController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<IdleGeneratorController, std::shared_ptr<IdleGeneratorModel>>;

    explicit IdleGeneratorController(std::shared_ptr<IdleGeneratorModel> generatorModel);
    virtual ~IdleGeneratorController() = default;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<IdleCalculatorController> calculator,
                            std::shared_ptr<IIdleGeneratorEventsListener> listener,
                            std::shared_ptr<IIdleGeneratorCurrencyService> currencyService);

    bool IsBuilt() const { return model->level > IdleGeneratorModel::NOT_BUILT_LEVEL; }
    bool IsAtMaxLevel() const;

    virtual void Initialize();
    virtual void Dispose();
    virtual void LoadPersistentData(const IdleGeneratorPersistentData& persistentModel);
    virtual std::shared_ptr<IdleGeneratorPersistentData> GeneratePersistentData() const;
    virtual void ShowViewCurrentLevel();

    // The view is not owned: its scene code unbinds it before destroying it.
    void BindView(IIdleGeneratorView* view);
    void UnbindView();

    bool LevelUp() { return LevelUpMultiple(1); }
    // Buys deltaLevel levels at once: one payment, one view refresh, one listener call.
    bool LevelUpMultiple(int32_t deltaLevel);
    // Whether deltaLevel more levels stay within maxLevel and the currency affords their price.
    bool CanLevelUp(int32_t deltaLevel) const;

    std::shared_ptr<IdleGeneratorModel> model;
    std::shared_ptr<IdleCalculatorController> Calculator;
    IIdleGeneratorView* baseView = nullptr;

protected:
    virtual void BindViewInternal(IIdleGeneratorView* view) { (void)view; }
    virtual void UnbindViewInternal() {}
    int32_t MaxLevel() const { return model->staticModel ? model->staticModel->maxLevel : 0; }
    const std::string& CurrencyId() const;

    std::shared_ptr<IIdleGeneratorEventsListener> _listener;
    std::shared_ptr<IIdleGeneratorCurrencyService> _currencyService;
};

} // namespace game::idle
