/*
 * Runs one generator from creation through loading and level-ups to saving. The constructor ties
 * the model to its calculator, Inject fetches the requirements factory, and Initialize uses that
 * factory to build the requirements that Dispose later drops. Inject has to come before
 * Initialize, or no requirements are built and the research cap in IsAtMaxLevel does not apply.
 * The level lives in the model that the calculator also holds, so there is no second copy to keep
 * in step.
 */
#pragma once

#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorModel.h"
#include "game/generators/GeneratorPersistentData.h"
#include "game/generators/GeneratorRequirementsSubController.h"
#include "game/generators/IGeneratorController.h"
#include "game/idle/IdleGeneratorController.h"
#include "game/idle/IdleGeneratorsRevision.h"
#include "platform/engine/Log.h"
#include "platform/di/Container.h"
#include "platform/di/PlaceholderFactory.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>

namespace game::generators {

// The idle level-up rule with the game's extras: a requirements part while initialised, prices the data may
// fix, free levels, the research cap on vehicles and a load that keeps levels within the record.
template <class MODEL = GeneratorModel>
class GeneratorController : public idle::IdleGeneratorController, public IGeneratorController {
    // The constructor hands the model on as a GeneratorModel, to the calculator and to the base
    // pointer, so MODEL has to derive from it.
    static_assert(std::is_base_of_v<GeneratorModel, MODEL>, "a generator controller runs a GeneratorModel");

public:
    using Factory = platform::di::PlaceholderFactory<GeneratorController<MODEL>, std::shared_ptr<MODEL>>;

    // The calculator is resolved here and not in Inject, so Calculator is already set when the
    // constructor returns. The calculator factory must therefore be resolvable from the container
    // before a controller is created.
    GeneratorController(std::shared_ptr<MODEL> model, platform::di::Container& container)
        : idle::IdleGeneratorController(model), generatorModel(model), _generatorBaseModel(model)
    {
        auto calculators = container.Resolve<typename generators::GeneratorCalculator::Factory>();
        _generatorCalculator = calculators->Create(generatorModel);
        // Paid levels are priced by this generator's calculator, override first, the price the screens show.
        Calculator = _generatorCalculator;
    }

    static platform::di::NeedList Needs()
    {
        platform::di::NeedList needs = idle::IdleGeneratorController::Needs();
        needs.push_back(platform::di::Need::Of<GeneratorRequirementsSubController::Factory>());
        return needs;
    }
    void Inject(platform::di::Container& container) override
    {
        idle::IdleGeneratorController::Inject(container);
        _requirementFactory = container.Resolve<GeneratorRequirementsSubController::Factory>();
    }

    bool IsInitialized() const override { return _isInitialized; }
    int32_t Level() const override { return model->level; }
    const int32_t* LevelField() const override { return &model->level; }
    // A vehicle can be full below its record's maximum, because a research may cap it. Without
    // requirements, a capping research or its calculator, the plain maximum decides.
    bool IsAtMaxLevel() const override
    {
        const int32_t maxLevel = MaxLevel();
        if (generatorModel->category == eGeneratorCategory::Vehicle && _requirements) {
            const IGeneratorController* research = _requirements->LevelCappingResearch();
            if (research && research->GeneratorCalculator()) {
                const float allowed = research->GeneratorCalculator()->GetTotalBonusForLevel(research->Level());
                // The research's bonus is read as a level and its fraction dropped. With base 10,
                // 2.5 per level and research level 4 it is 17.5, so a vehicle with maximum 50 is
                // full at level 17. A research at level 0 gives 0, which makes the vehicle full
                // from the start.
                const float cap = std::min(static_cast<float>(maxLevel), std::trunc(allowed));
                return static_cast<float>(model->level) >= cap;
            }
        }
        return model->level >= maxLevel;
    }
    const std::shared_ptr<GeneratorModel>& GeneratorBaseModel() const override { return _generatorBaseModel; }
    IGeneratorView* GeneratorBaseView() const override { return _generatorBaseView; }
    const std::shared_ptr<generators::GeneratorCalculator>& GeneratorCalculator() const override
    {
        return _generatorCalculator;
    }
    const std::shared_ptr<GeneratorRequirementsSubController>& Requirements() const override { return _requirements; }

    void Initialize() override
    {
        // A second call is ignored, so the requirements are not built twice. The flag is set last,
        // and IsInitialized stays false while the parts are still being set up.
        if (_isInitialized) return;
        idle::IdleGeneratorController::Initialize();
        if (_requirementFactory) _requirements = _requirementFactory->Create(this);
        if (_requirements) _requirements->Initialize();
        _isInitialized = true;
    }
    void Dispose() override
    {
        if (!_isInitialized) return;
        idle::IdleGeneratorController::Dispose();
        if (_requirements) _requirements->Dispose();
        // The factory is kept, so a later Initialize can build fresh requirements.
        _requirements.reset();
        _isInitialized = false;
    }

    void LoadPersistentData(const idle::IdleGeneratorPersistentData& persistentData) override
    {
        GeneratorPersistentData data(persistentData);
        const int32_t maxLevel = MaxLevel();
        // Works on a local copy, leaving the caller's data as it was. With maximum 50 a saved 60
        // loads as 50 without a message, while a saved -3 is logged and loads as 0. The check for
        // negative levels comes second, so the result is never below 0.
        if (data.level > maxLevel) data.level = maxLevel;
        if (data.level < 0) {
            platform::engine::Log::Error("Saved level " + std::to_string(data.level) + " of generator " + model->id +
                                    " is below 0; loading 0");
            data.level = 0;
        }
        idle::IdleGeneratorController::LoadPersistentData(data);
    }
    std::shared_ptr<idle::IdleGeneratorPersistentData> GeneratePersistentData() const override
    {
        // The idle data is widened to the game's own type first, so that FillPersistentData can
        // add to it or overwrite it.
        auto data = std::make_shared<GeneratorPersistentData>(*idle::IdleGeneratorController::GeneratePersistentData());
        FillPersistentData(*data);
        return data;
    }

    void BindGeneratorView(IGeneratorView* view) override
    {
        _generatorBaseView = view;
        BindView(view);
    }
    void UnbindGeneratorView() override
    {
        _generatorBaseView = nullptr;
        UnbindView();
    }

    bool LevelUp() override { return idle::IdleGeneratorController::LevelUp(); }
    bool LevelUpMultiple(int32_t levels) override { return idle::IdleGeneratorController::LevelUpMultiple(levels); }
    bool CanLevelUp(int32_t levels) const override { return idle::IdleGeneratorController::CanLevelUp(levels); }
    // Takes no payment and asks neither CanLevelUp nor IsAtMaxLevel, so the caller decides whether
    // the level is due.
    void LevelUpFree() override
    {
        // Stops at the largest int32_t, since signed overflow is undefined. The level changes
        // before the revision mark, the view and the listener, so they work with the new level;
        // they also run when the level could not rise.
        if (model->level < std::numeric_limits<int32_t>::max()) ++model->level;
        idle::MarkGeneratorsChanged();
        ShowViewCurrentLevel();
        if (_listener) _listener->OnGeneratorLevelUp(*this);
    }

    std::shared_ptr<MODEL> generatorModel;

protected:
    // Hook for derived controllers with more to save; the default adds nothing.
    virtual void FillPersistentData(GeneratorPersistentData& data) const { (void)data; }

private:
    bool _isInitialized = false;
    // generatorModel as its base type, so the base model can be answered by reference.
    std::shared_ptr<GeneratorModel> _generatorBaseModel;
    // Not owned. It is null until BindGeneratorView and again after UnbindGeneratorView, so a view
    // has to be unbound before it is destroyed.
    IGeneratorView* _generatorBaseView = nullptr;
    std::shared_ptr<generators::GeneratorCalculator> _generatorCalculator;
    std::shared_ptr<GeneratorRequirementsSubController> _requirements;
    std::shared_ptr<GeneratorRequirementsSubController::Factory> _requirementFactory;
};

} // namespace game::generators
