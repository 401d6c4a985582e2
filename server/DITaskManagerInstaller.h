#pragma once

#include "kernel/tasks/TaskManagerSettings.h"
#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"

#include <memory>

namespace server {

// Binds the task graphs' shared settings from its field (the defaults, with an error, when unset).
class DITaskManagerInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

    std::shared_ptr<kernel::TaskManagerSettings> settings;

    static void JsonFields(platform::json::FieldList<DITaskManagerInstaller>& f)
    {
        f.Field("settings", &DITaskManagerInstaller::settings);
    }
};

} // namespace server
