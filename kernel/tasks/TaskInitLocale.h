#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace kernel {

class KernelSettings;

// Switches the texts to the forced language (development builds) or the device's, once per process,
// and completes whatever the outcome.
class TaskInitLocale : public Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;

    std::shared_ptr<KernelSettings> _kernelSettings;

    static void JsonFields(platform::json::FieldList<TaskInitLocale>& f) { f.Base<Task>(); }
};

} // namespace kernel
