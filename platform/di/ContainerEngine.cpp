// The parts of the container that touch engine objects.

#include "platform/di/Container.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IObjectInjector.h"
#include "platform/engine/Resources.h"

namespace platform::di {

namespace detail {
bool TemplatePathExists(const std::string& path)
{
    // Without an application there is no resources folder to ask, so the path passes as present.
    if (!platform::engine::Application::TryCurrent()) {
        return true;
    }
    return platform::engine::Resources::Current().Exists(path);
}
} // namespace detail

namespace {
// Adapts the engine's injection callback to the container: each tree the engine hands over goes to
// InjectGameObject. It holds a plain reference, so it must not outlive the container.
class TreeInjector final : public platform::engine::IObjectInjector {
public:
    explicit TreeInjector(Container& container) : _container(container) {}
    void InjectTree(platform::engine::GameObject& root) override { _container.InjectGameObject(root); }

private:
    Container& _container;
};
} // namespace

void Container::InjectGameObject(platform::engine::GameObject& root)
{
    for (IInjectable* injectable : root.GetComponentsInChildren<IInjectable>(true)) {
        Inject(*injectable);
    }
}

platform::engine::GameObject* Container::InstantiateTemplate(const platform::engine::GameObject& original,
                                                             platform::engine::Transform* parent)
{
    // The injector lives on this stack frame, so the pointer passed to the engine is good only
    // until InstantiateWithInjector returns; nothing may keep it for later injection.
    TreeInjector injector(*this);
    return platform::engine::InstantiateWithInjector(original, parent, &injector);
}

} // namespace platform::di
