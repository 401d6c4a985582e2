#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace game {

class GameSystem;

// Releases every game system before the scene is left.
class TaskCleanGame : public kernel::Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;
    static void JsonFields(platform::json::FieldList<TaskCleanGame>& f) { f.Base<kernel::Task>(); }

private:
    std::shared_ptr<GameSystem> gameSystem;
};

} // namespace game
