/*
 * Creates, keeps and removes the game's generators. Initialize makes one for each id the record
 * service lists and only then unlocks those that are free, since a requirement can point to a
 * generator made later in the list. Creation goes from record to model to controller through the
 * injected factories, so Inject has to come first. Dispose goes through Remove for each id, so
 * every way out of the map disposes the controller.
 */
#include "game/generators/GeneratorSystem.h"

#include "platform/engine/Log.h"

namespace game::generators {

GeneratorSystem::~GeneratorSystem()
{
    // Controllers hold their requirements and calculators; let them let go in order.
    Dispose();
}

platform::di::NeedList GeneratorSystem::Needs()
{
    return {platform::di::Need::Of<IGeneratorStaticModelService>(), platform::di::Need::Of<GeneratorModel::Factory>(),
            platform::di::Need::Of<Controller::Factory>()};
}

void GeneratorSystem::Inject(platform::di::Container& container)
{
    _staticModels = container.Resolve<IGeneratorStaticModelService>();
    _modelFactory = container.Resolve<GeneratorModel::Factory>();
    _controllerFactory = container.Resolve<Controller::Factory>();
}

void GeneratorSystem::Initialize()
{
    if (!_staticModels) return;
    for (const std::string& id : _staticModels->GeneratorIds()) {
        Create(id);
    }
    UnlockAvailableGenerators();
}

void GeneratorSystem::Dispose()
{
    // The ids are copied first because Remove erases from the map, which must not change while it
    // is being walked.
    std::vector<std::string> ids;
    ids.reserve(_generators.size());
    for (const auto& [id, generator] : _generators) ids.push_back(id);
    for (const std::string& id : ids) Remove(id);
}

std::shared_ptr<IGeneratorController> GeneratorSystem::Create(const std::string& id)
{
    std::shared_ptr<GeneratorStaticModel> record = _staticModels ? _staticModels->FindGeneratorStaticModel(id) : nullptr;
    if (!record) {
        platform::engine::Log::Error("No generator record " + id + "; the generator is not created");
        return nullptr;
    }
    std::shared_ptr<GeneratorModel> model = _modelFactory ? _modelFactory->Create(record) : nullptr;
    std::shared_ptr<Controller> controller = model && _controllerFactory ? _controllerFactory->Create(model) : nullptr;
    if (!controller) {
        platform::engine::Log::Error("Generator " + id + " could not be made");
        return nullptr;
    }
    // Initialised before the old one is looked for, so a failure above leaves an existing
    // generator under this id untouched.
    controller->Initialize();
    if (Find(model->id)) {
        // A second record under one id would otherwise leave the first controller initialised and unreachable.
        platform::engine::Log::Warning("Generator " + model->id + " created again; the previous one is removed");
        Remove(model->id);
    }
    // The key is the model's id, taken from the record, and not the id passed in.
    _generators.insert_or_assign(model->id, controller);
    return controller;
}

bool GeneratorSystem::Remove(const std::string& id)
{
    auto it = _generators.find(id);
    if (it == _generators.end()) return false;
    // This copy keeps the controller alive until the function ends, even after the map has let go
    // of it.
    std::shared_ptr<IGeneratorController> generator = it->second;
    if (generator) generator->Dispose();
    // Erased by id and not through the iterator, which code run by Dispose could have made invalid
    // by changing the map.
    _generators.erase(id);
    return true;
}

std::shared_ptr<IGeneratorController> GeneratorSystem::Find(const std::string& id) const
{
    auto it = _generators.find(id);
    return it == _generators.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<IGeneratorController>> GeneratorSystem::FindAll(const Filter& filter) const
{
    std::vector<std::shared_ptr<IGeneratorController>> found;
    for (const auto& [id, generator] : _generators) {
        // An empty filter accepts every generator, which is how All gets its list by passing
        // nullptr.
        if (generator && (!filter || filter(*generator))) found.push_back(generator);
    }
    return found;
}

std::vector<std::shared_ptr<IGeneratorController>> GeneratorSystem::All() const
{
    return FindAll(nullptr);
}

// Walks the map itself without a copy, so a visitor must not create or remove generators; loop
// over All for that.
void GeneratorSystem::ForEach(const std::function<void(IGeneratorController&)>& visit) const
{
    if (!visit) return;
    for (const auto& [id, generator] : _generators) {
        if (generator) visit(*generator);
    }
}

void GeneratorSystem::UnlockAvailableGenerators()
{
    // One unlock can meet the requirement of a generator already passed, so the walk repeats until
    // a whole round levels nothing. If A needs B and comes before it, the first round unlocks B
    // and the second A.
    bool levelledAny = true;
    while (levelledAny) {
        levelledAny = false;
        // A level-up may run listeners that add or remove generators; walk a snapshot.
        for (const std::shared_ptr<IGeneratorController>& generator : All()) {
            if (generator->Level() > 0) continue;
            std::shared_ptr<generators::GeneratorCalculator> calculator = generator->GeneratorCalculator();
            // Only generators whose first level costs less than 1 unlock by themselves; 0 and 0.5
            // pass, 1 does not. Written as a negated comparison, it also skips a cost that is not
            // a number.
            if (!calculator || !(calculator->GetCost(1) < 1.0)) continue;
            std::shared_ptr<GeneratorRequirementsSubController> requirements = generator->Requirements();
            if (requirements && !requirements->AreAllRequirementsMet()) continue;
            if (generator->LevelUp()) levelledAny = true;
        }
    }
}

} // namespace game::generators
