#include "kernel/InjectionSystem.h"

#include "platform/di/Container.h"
#include "platform/di/SceneContext.h"

namespace kernel {

namespace {
// Weak: the container belongs to its scene and must go with it.
std::weak_ptr<platform::di::Container>& Current()
{
    static std::weak_ptr<platform::di::Container> current;
    return current;
}
} // namespace

std::shared_ptr<platform::di::Container> InjectionSystem::CurrentContainer()
{
    return Current().lock();
}

void InjectionSystem::UpdateContext(platform::di::SceneContext* context)
{
    Current() = context ? context->GetContainer() : nullptr;
}

void InjectionSystem::Reset()
{
    Current().reset();
}

} // namespace kernel
