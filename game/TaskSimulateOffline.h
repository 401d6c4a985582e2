#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace ui {
class WelcomeBackMenuController;
}

namespace game {

class IAwayTimeService;
class IAwayService;
class AwaySettings;

// Simulates the time away since the saved game and hands the result to the welcome-back screen.
class TaskSimulateOffline : public kernel::Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;
    static void JsonFields(platform::json::FieldList<TaskSimulateOffline>& f) { f.Base<kernel::Task>(); }

private:
    std::shared_ptr<IAwayTimeService> _awayTimeService;
    std::shared_ptr<IAwayService> _awayService;
    std::shared_ptr<AwaySettings> _awaySettings;
    std::shared_ptr<ui::WelcomeBackMenuController> _welcomeBackMenuController;
};

} // namespace game
