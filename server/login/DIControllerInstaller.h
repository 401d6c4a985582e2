#pragma once

#include "platform/di/MonoInstaller.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

namespace kernel {
class PooledByTypeController;
}

namespace server {

// Binds the scene's by-type pooled controller to the instance placed in the scene.
class DIControllerInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

    platform::engine::Handle<kernel::PooledByTypeController> pooledByTypeController;

    static void JsonFields(platform::json::FieldList<DIControllerInstaller>& f);
};

} // namespace server
