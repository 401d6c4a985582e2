/*
 * Hands out the project container by passing the request to the application's contexts.
 */
#include "platform/di/ProjectContext.h"

#include "platform/di/Contexts.h"

namespace platform::di {

std::shared_ptr<Container> ProjectContext::GetContainer()
{
    return Contexts::Current().EnsureProjectContext();
}

} // namespace platform::di
