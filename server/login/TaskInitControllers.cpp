/*
 * Completes at once and exposes the controller reference as a JSON field.
 */
#include "server/login/TaskInitControllers.h"

#include "kernel/mvc/PooledByTypeController.h"

namespace server::core {

void TaskInitControllers::DoStart()
{
    // Set before Complete, so anything the completion triggers already sees it.
    dontRunAgain = true;
    Complete();
}

void TaskInitControllers::JsonFields(platform::json::FieldList<TaskInitControllers>& f)
{
    f.Base<kernel::Task>();
    f.Field("pooledByTypeController", &TaskInitControllers::pooledByTypeController);
}

} // namespace server::core
