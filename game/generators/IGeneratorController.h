#pragma once

#include "game/generators/GeneratorModel.h"
#include "game/generators/IGeneratorView.h"
#include "game/idle/IdleGeneratorPersistentData.h"

#include <cstdint>
#include <memory>

namespace game::generators {

class GeneratorCalculator;
class GeneratorRequirementsSubController;

// A levelled thing of the game: a vehicle type, research, workshop upgrade, station part or square.
class IGeneratorController {
public:
    virtual ~IGeneratorController() = default;

    virtual bool IsInitialized() const = 0;
    virtual int32_t Level() const = 0;
    // Where Level() is kept for the generator's whole life, for readers that ask it every tick (the
    // transfer rule's workshop sums); none when Level() is worked out.
    virtual const int32_t* LevelField() const { return nullptr; }
    // Level at the cap: for a vehicle the cap its capping research allows, otherwise maxLevel.
    virtual bool IsAtMaxLevel() const = 0;
    // The three parts below are held by the generator and answered by reference: the badges and the
    // price checks ask them of every generator many times a frame, and a copy of each costs atomics.
    // Copy the pointer to keep a part past the generator.
    virtual const std::shared_ptr<GeneratorModel>& GeneratorBaseModel() const = 0;
    virtual IGeneratorView* GeneratorBaseView() const = 0;
    virtual const std::shared_ptr<generators::GeneratorCalculator>& GeneratorCalculator() const = 0;
    // Present exactly while the generator is initialised.
    virtual const std::shared_ptr<GeneratorRequirementsSubController>& Requirements() const = 0;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void LoadPersistentData(const idle::IdleGeneratorPersistentData& persistentData) = 0;
    // A GeneratorPersistentData.
    virtual std::shared_ptr<idle::IdleGeneratorPersistentData> GeneratePersistentData() const = 0;

    virtual void BindGeneratorView(IGeneratorView* view) = 0;
    virtual void UnbindGeneratorView() = 0;

    // The paid level-ups: maxLevel and the price are checked, the research cap is not.
    virtual bool LevelUp() = 0;
    virtual bool LevelUpMultiple(int32_t levels) = 0;
    virtual bool CanLevelUp(int32_t levels) const = 0;
    // One level without payment and without any check.
    virtual void LevelUpFree() = 0;
};

} // namespace game::generators
