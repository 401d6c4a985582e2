/*
 * Makes both context components known to the type registry, then attaches the contexts if an
 * application is running.
 */
#include "platform/di/RegisterDiTypes.h"

#include "platform/di/Contexts.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/TypeRegistry.h"

namespace platform::di {

void RegisterDiTypes(platform::engine::TypeRegistry& registry)
{
    registry.RegisterComponent<ProjectContext>("ProjectContext");
    registry.RegisterComponent<SceneContext>("SceneContext");
    // Current() is called only for its attaching effect.
    if (platform::engine::Application::TryCurrent()) {
        Contexts::Current();
    }
}

} // namespace platform::di
