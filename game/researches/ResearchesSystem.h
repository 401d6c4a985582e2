/*
 * Declares the researches system, which keeps its controllers in one map that creation, lookup,
 * saving and loading all share. Inject has to run before Initialize or Create, because both use
 * the injected objects without testing them.
 */
#pragma once

#include "game/researches/IResearchesSystem.h"
#include "game/researches/ResearchController.h"
#include "platform/di/IInjectable.h"

namespace game {

class ResearchesSystem final : public IResearchesSystem, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    // The empty predicate selects everything; the result is a new vector, so changing it leaves
    // the map alone.
    std::vector<std::shared_ptr<ResearchController>> Researches() const override { return FindAll({}); }
    void Initialize() override;
    // Drops the map's references only: a controller lives on while someone else holds it.
    void Dispose() override { _researches.clear(); }
    void Tick(float) override {}
    std::shared_ptr<ResearchController> Create(const std::string& generatorId) override;
    std::shared_ptr<ResearchController> Find(const std::string& id) const override;
    std::vector<std::shared_ptr<ResearchController>> FindAll(const Predicate& predicate) const override;
    std::shared_ptr<ResearchController> FindFirst(const Predicate& predicate) const override;
    void SetInitialLevels() override;
    PersistentData GeneratePersistentData() const override;
    void LoadPersistentData(const PersistentData& persistentData) override;

private:
    std::shared_ptr<generators::IGeneratorsSystem> _generatorsSystem;
    std::shared_ptr<ResearchModel::Factory> _researchModelFactory;
    std::shared_ptr<ResearchController::Factory> _researchControllerFactory;
    // Keyed by the generator id, which is also the id in the controller's model.
    platform::json::OrderedMap<std::string, std::shared_ptr<ResearchController>> _researches;
    const std::vector<std::string> _autoLevelResearches{"RESEARCH_TRUCK"};
};

} // namespace game
