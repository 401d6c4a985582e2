#pragma once

#include "kernel/tasks/Task.h"
#include "platform/engine/Handle.h"

#include <memory>

namespace kernel {
class PooledByTypeController;
}

namespace platform::di {
class Container;
}

namespace server {

class UserController;
class UserModel;

namespace core {

// The base game's controllers need nothing at start; a later run of its graph completes it at once.
class TaskInitControllers : public kernel::Task {
public:
    void DoStart() override;

    platform::engine::Handle<kernel::PooledByTypeController> pooledByTypeController;   // not read

    static void JsonFields(platform::json::FieldList<TaskInitControllers>& f);
};

} // namespace core

namespace ornavik_kernel {

// The framework's controllers need nothing at start either.
class TaskInitControllers : public kernel::Task {
public:
    void DoStart() override { Complete(); }

    // Not read.
    std::shared_ptr<UserController> userController;
    std::shared_ptr<UserModel> player;
    std::shared_ptr<platform::di::Container> container;

    static void JsonFields(platform::json::FieldList<TaskInitControllers>& f) { f.Base<kernel::Task>(); }
};

} // namespace ornavik_kernel

} // namespace server
