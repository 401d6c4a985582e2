#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace meta::tutorials {
class FireTutorialsHelper;
}
namespace meta {
using tutorials::FireTutorialsHelper;
}
namespace ui {
class WelcomeBackMenuController;
}

namespace game {

// Starts a due tutorial, unless the welcome-back screen comes first (it tries when it closes).
class TaskTryStartTutorial : public kernel::Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;
    static void JsonFields(platform::json::FieldList<TaskTryStartTutorial>& f) { f.Base<kernel::Task>(); }

private:
    std::shared_ptr<meta::FireTutorialsHelper> _tutorialsHelper;
    std::shared_ptr<ui::WelcomeBackMenuController> _welcomeBackMenuController;
};

} // namespace game
