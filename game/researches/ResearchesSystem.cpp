/*
 * Builds controllers for the generators of the Research category and answers lookups over them.
 * Inject supplies the generators system and the factories. Initialize then passes each matching id
 * to Create, which makes a model, wraps it in a controller, has that controller look up its
 * generator and stores it under the id. Levels stay in the generators, so saving writes ids only
 * and loading creates just the controllers not yet present.
 */
#include "game/researches/ResearchesSystem.h"

#include "game/generators/GeneratorModel.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/idle/IdleGeneratorsRevision.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"

namespace game {

using platform::di::Need;

platform::di::NeedList ResearchController::Needs() { return {Need::Of<generators::IGeneratorsSystem>()}; }

void ResearchController::Inject(platform::di::Container& container)
{
    _generatorsSystem = container.Resolve<generators::IGeneratorsSystem>();
}

void ResearchController::Initialize()
{
    // The generator stays null when there is no model or the lookup finds none, so users of
    // Generator() must test it, as SetInitialLevels does.
    _generator = model ? _generatorsSystem->Find(model->id) : nullptr;
    // The laboratory and workshop badges keep which generators their entries stand for.
    idle::MarkGeneratorsChanged();
}

void ResearchController::UnbindView()
{
    if (_view) _view->Dispose();
    _view = nullptr;
}

platform::di::NeedList ResearchesSystem::Needs()
{
    return {Need::Of<generators::IGeneratorsSystem>(), Need::Of<ResearchModel::Factory>(),
            Need::Of<ResearchController::Factory>()};
}

void ResearchesSystem::Inject(platform::di::Container& container)
{
    _generatorsSystem = container.Resolve<generators::IGeneratorsSystem>();
    _researchModelFactory = container.Resolve<ResearchModel::Factory>();
    _researchControllerFactory = container.Resolve<ResearchController::Factory>();
}

void ResearchesSystem::Initialize()
{
    // This reads the generators once, so they must already exist; a research for one added later
    // needs its own Create call.
    for (const auto& generator : _generatorsSystem->All()) {
        auto model = generator ? generator->GeneratorBaseModel() : nullptr;
        if (model && model->category == generators::eGeneratorCategory::Research && model->generatorStaticModel)
            Create(model->generatorStaticModel->id);
    }
}

std::shared_ptr<ResearchController> ResearchesSystem::Create(const std::string& generatorId)
{
    auto model = _researchModelFactory->Create(generatorId);
    auto controller = model ? _researchControllerFactory->Create(model) : nullptr;
    if (!controller) return nullptr;
    controller->Initialize();
    // Stored only after Initialize, so a lookup cannot return a controller that has not yet looked
    // for its generator. Repeating an id replaces the entry, while holders of the earlier pointer
    // keep the earlier controller.
    _researches.insert_or_assign(generatorId, controller);
    return controller;
}

std::shared_ptr<ResearchController> ResearchesSystem::Find(const std::string& id) const
{
    auto it = _researches.find(id);
    if (it != _researches.end()) return it->second;
    kernel::Debug::LogError("#RESEARCHS SYSTEM# Research " + id + " couln'd be found");
    return nullptr;
}

std::vector<std::shared_ptr<ResearchController>> ResearchesSystem::FindAll(const Predicate& predicate) const
{
    std::vector<std::shared_ptr<ResearchController>> out;
    // Calling an empty std::function throws, so it is tested first and taken to match every
    // research.
    for (const auto& [id, research] : _researches)
        if (!predicate || predicate(*research)) out.push_back(research);
    return out;
}

std::shared_ptr<ResearchController> ResearchesSystem::FindFirst(const Predicate& predicate) const
{
    for (const auto& [id, research] : _researches)
        if (!predicate || predicate(*research)) return research;
    return nullptr;
}

void ResearchesSystem::SetInitialLevels()
{
    for (const std::string& id : _autoLevelResearches) {
        // Searches the map directly because Find would log an error for an id that is simply
        // absent here.
        auto it = _researches.find(id);
        if (it == _researches.end()) continue;
        const auto& generator = it->second->Generator();
        if (generator && generator->Level() <= 0) generator->LevelUpFree();
    }
}

IResearchesSystem::PersistentData ResearchesSystem::GeneratePersistentData() const
{
    PersistentData data;
    for (const auto& [id, research] : _researches) data.insert_or_assign(id, ResearchPersistentModel(research->model.get()));
    return data;
}

void ResearchesSystem::LoadPersistentData(const PersistentData& persistentData)
{
    // Ids already present keep their controllers, so pointers handed out before a load still match
    // the map.
    for (const auto& [id, record] : persistentData)
        if (!_researches.contains(id)) Create(id);
}

} // namespace game
