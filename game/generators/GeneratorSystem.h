/*
 * Declares the system through which the rest of the game reaches its generators by id, by filter
 * or all at once. The factories and the record service arrive in Inject, Initialize fills the map,
 * and Dispose empties it. Lookups hand out shared pointers, so a holder can outlast a removal and
 * then has a disposed controller.
 */
#pragma once

#include "game/generators/GeneratorController.h"
#include "game/generators/GeneratorModel.h"
#include "game/generators/IGeneratorStaticModelService.h"
#include "game/generators/IGeneratorsSystem.h"
#include "platform/di/Container.h"
#include "platform/json/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace game::generators {

// Owns one controller per generator, in creation order; removing one disposes it.
class GeneratorSystem : public IGeneratorsSystem, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<IGeneratorsSystem>;
    using Controller = GeneratorController<GeneratorModel>;

    ~GeneratorSystem() override;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    void Dispose() override;
    // Returns null when there is no record or a factory is missing or gives nothing. An id already
    // in use gets the new controller, and the old one is disposed.
    std::shared_ptr<IGeneratorController> Create(const std::string& id) override;
    bool Remove(const std::string& id) override;
    std::shared_ptr<IGeneratorController> Find(const std::string& id) const override;
    std::vector<std::shared_ptr<IGeneratorController>> FindAll(const Filter& filter) const override;
    void UnlockAvailableGenerators() override;
    std::vector<std::shared_ptr<IGeneratorController>> All() const override;
    void ForEach(const std::function<void(IGeneratorController&)>& visit) const override;

    // Gives the live map, so the reference shows later changes and must not be walked while
    // generators are created or removed; All returns a separate list.
    const platform::json::OrderedMap<std::string, std::shared_ptr<IGeneratorController>>& Generators() const
    {
        return _generators;
    }

private:
    // Keyed by model id. Entries should leave through Remove, since erasing one directly would
    // skip its Dispose.
    platform::json::OrderedMap<std::string, std::shared_ptr<IGeneratorController>> _generators;
    std::shared_ptr<IGeneratorStaticModelService> _staticModels;
    std::shared_ptr<GeneratorModel::Factory> _modelFactory;
    std::shared_ptr<Controller::Factory> _controllerFactory;
};

} // namespace game::generators
