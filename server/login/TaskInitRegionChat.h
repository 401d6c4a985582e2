#pragma once

#include "kernel/tasks/Task.h"

namespace server {

// The region chat needs nothing at start in this game.
class TaskInitRegionChat : public kernel::Task {
public:
    void DoStart() override { Complete(); }

    static void JsonFields(platform::json::FieldList<TaskInitRegionChat>& f) { f.Base<kernel::Task>(); }
};

} // namespace server
