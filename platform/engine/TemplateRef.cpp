/*
 * Resolves the stored path through the current application's resources; without an application or
 * a path, root becomes null.
 */
#include "platform/engine/TemplateRef.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"

namespace platform::engine {

GameObject* TemplateRef::Load()
{
    Application* app = Application::TryCurrent();
    root = app && !path.empty() ? app->GetResources().LoadTemplate(path) : nullptr;
    return root;
}

} // namespace platform::engine
