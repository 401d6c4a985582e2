#pragma once

#include "game/researches/ResearchModel.h"
#include "platform/json/OrderedMap.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class ResearchController;

// The laboratory's researches: one controller per research generator.
class IResearchesSystem {
public:
    using Predicate = std::function<bool(const ResearchController&)>;
    using PersistentData = platform::json::OrderedMap<std::string, ResearchPersistentModel>;

    virtual ~IResearchesSystem() = default;
    virtual std::vector<std::shared_ptr<ResearchController>> Researches() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual std::shared_ptr<ResearchController> Create(const std::string& generatorId) = 0;
    // Absent, with a logged error, for an unknown id.
    virtual std::shared_ptr<ResearchController> Find(const std::string& id) const = 0;
    virtual std::vector<std::shared_ptr<ResearchController>> FindAll(const Predicate& predicate) const = 0;
    virtual std::shared_ptr<ResearchController> FindFirst(const Predicate& predicate) const = 0;
    // The free first levels of a new game; a research already above level 0 is left alone.
    virtual void SetInitialLevels() = 0;
    virtual PersistentData GeneratePersistentData() const = 0;
    virtual void LoadPersistentData(const PersistentData& persistentData) = 0;
};

} // namespace game
