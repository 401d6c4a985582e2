#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace kernel {
class ISaveService;
}
namespace game::currencies {
class ICurrenciesService;
}

namespace game::stations {
class IFireStationsSystem;
}

namespace game {

using stations::IFireStationsSystem;
class GameSystem;
class IResearchesSystem;

// Builds the game: initialises every system, starts a new game's currencies when the save holds no
// progress, and gives researches and stations their initial levels.
class TaskInitializeGame : public kernel::Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;
    static void JsonFields(platform::json::FieldList<TaskInitializeGame>& f) { f.Base<kernel::Task>(); }

private:
    std::shared_ptr<GameSystem> _gameSystem;
    std::shared_ptr<kernel::ISaveService> _saveService;
    std::shared_ptr<currencies::ICurrenciesService> _currenciesService;
    std::shared_ptr<IFireStationsSystem> _fireStationsSystem;
    std::shared_ptr<IResearchesSystem> _researchesSystem;
};

} // namespace game
