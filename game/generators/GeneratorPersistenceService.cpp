/*
 * Copies generator levels between the running system and the save model. Saving asks each
 * controller for its saved form and keys it by model id; loading goes the other way, matching
 * entries by the same id and telling the listener after each load. Without a generators system,
 * saving gives an empty map and loading does nothing.
 */
#include "game/generators/GeneratorPersistenceService.h"

#include "kernel/assertions/Debug.h"

namespace game::generators {

platform::di::NeedList GeneratorPersistenceService::Needs()
{
    return {platform::di::Need::Of<IGeneratorsSystem>(), platform::di::Need::Of<IGeneratorEventsListener>()};
}

void GeneratorPersistenceService::Inject(platform::di::Container& container)
{
    _generatorsSystem = container.Resolve<IGeneratorsSystem>();
    _listener = container.Resolve<IGeneratorEventsListener>();
}

GeneratorPersistenceService::PersistentMap GeneratorPersistenceService::GeneratePersistentData() const
{
    PersistentMap data;
    if (!_generatorsSystem) return data;
    for (const std::shared_ptr<IGeneratorController>& generator : _generatorsSystem->All()) {
        std::shared_ptr<GeneratorModel> model = generator->GeneratorBaseModel();
        std::shared_ptr<idle::IdleGeneratorPersistentData> saved = generator->GeneratePersistentData();
        // A generator without a model has no id to save under, so it is left out, as is one that
        // returns no saved form.
        if (!model || !saved) continue;
        data.insert_or_assign(model->id, GeneratorPersistentData(*saved));
    }
    return data;
}

void GeneratorPersistenceService::LoadPersistentData(const PersistentMap& generatorsPersistentData)
{
    if (!_generatorsSystem) return;
    for (const std::shared_ptr<IGeneratorController>& generator : _generatorsSystem->All()) {
        std::shared_ptr<GeneratorModel> model = generator->GeneratorBaseModel();
        if (!model) continue;
        auto entry = generatorsPersistentData.find(model->id);
        if (entry == generatorsPersistentData.end()) continue;
        generator->LoadPersistentData(entry->second);
        // Sent right after this generator's load, so a listener that looks at other generators
        // sees the earlier ones loaded and the later ones still at their old level.
        if (_listener) _listener->OnGeneratorLevelUp(*generator);
    }
    // A separate pass from the saved side, since the loop above goes by generator and never meets
    // an entry whose id the system does not have.
    for (const auto& [id, data] : generatorsPersistentData) {
        if (!_generatorsSystem->Find(id)) {
            kernel::Debug::LogWarning("#Save# Saved generator " + id + " has no generator; ignored");
        }
    }
}

} // namespace game::generators
