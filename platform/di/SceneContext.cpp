/*
 * Builds the container on waking unless _handled is set, and reports its destruction only while
 * contexts exist.
 */
#include "platform/di/SceneContext.h"

#include "platform/di/Contexts.h"

namespace platform::di {

void SceneContext::Awake()
{
    if (!_handled) {
        Contexts::Current().BuildSceneContext(*this);
    }
}

void SceneContext::OnDestroy()
{
    if (Contexts* contexts = Contexts::TryCurrent()) {
        contexts->ContextDestroyed(*this);
    }
}

} // namespace platform::di
