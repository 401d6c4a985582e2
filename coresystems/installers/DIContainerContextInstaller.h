#pragma once

#include "platform/di/MonoInstaller.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

namespace coresystems {

// Makes the project-wide context reachable from a scene container: the project container under the id
// "ProjectContext", and the scene's project context object when the field names one.
class DIContainerContextInstaller : public platform::di::MonoInstaller {
public:
    static constexpr const char* kProjectContainerId = "ProjectContext";

    void InstallBindings(platform::di::Container& container) override;

    platform::engine::Handle<platform::di::ProjectContext> context;

    static void JsonFields(platform::json::FieldList<DIContainerContextInstaller>& f)
    {
        f.Field("context", &DIContainerContextInstaller::context);
    }
};

} // namespace coresystems
