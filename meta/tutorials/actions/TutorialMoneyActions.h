#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"

#include <memory>

namespace game::currencies {
class ICurrenciesService;
}
namespace game::generators {
class IGeneratorController;
class IGeneratorsSystem;
}

namespace meta::tutorials {

// Tops the money up so that the purchase being taught is affordable, plus `extraAmount`, which is always given.
class TutorialMoneyAction : public platform::fsm::FsmAction {
public:
    platform::fsm::StringParam generatorId{this, "generatorId"};
    platform::fsm::FloatParam extraAmount{this, "extraAmount", platform::fsm::kOptional, 0.0f};

    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

protected:
    // The price that must become affordable; negative when nothing at all is to be granted.
    virtual double CostToAfford(const game::generators::IGeneratorController& generator) const = 0;

private:
    std::shared_ptr<game::generators::IGeneratorsSystem> _generators;
    std::shared_ptr<game::currencies::ICurrenciesService> _currencies;
};

class AddEnoughMoneyToAffordGeneratorUnlock final : public TutorialMoneyAction {
protected:
    double CostToAfford(const game::generators::IGeneratorController& generator) const override;
};

class AddEnoughMoneyToAffordGeneratorUpgrade final : public TutorialMoneyAction {
public:
    platform::fsm::IntParam targetLevel{this, "targetLevel"};

protected:
    double CostToAfford(const game::generators::IGeneratorController& generator) const override;
};

class AddEnoughMoneyToAffordGeneratorUpgradeRelative final : public TutorialMoneyAction {
public:
    platform::fsm::IntParam extraLevels{this, "extraLevels"};

protected:
    double CostToAfford(const game::generators::IGeneratorController& generator) const override;
};

} // namespace meta::tutorials
