/*
 * Reads a list of tutorial controllers from JSON and binds the live ones in the container, each
 * keyed by its progress id.
 */
#include "meta/coretutorials/DITutorialControllersInstaller.h"

#include "meta/coretutorials/TutorialController.h"
#include "platform/di/Container.h"

namespace meta::coretutorials {

void DITutorialControllersInstaller::JsonFields(platform::json::FieldList<DITutorialControllersInstaller>& f)
{
    f.Field("tutorials", &DITutorialControllersInstaller::tutorials);
}

void DITutorialControllersInstaller::InstallBindings(platform::di::Container& container)
{
    // Empty handles are skipped. The id is read here, so a controller must know its ProgressId by
    // install time.
    for (const auto& handle : tutorials)
        if (TutorialController* controller = handle.get())
            container.Bind<TutorialController>().WithId(controller->ProgressId()).FromInstance(controller);
}

} // namespace meta::coretutorials
