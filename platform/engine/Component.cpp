#include "platform/engine/Component.h"

#include <string>

#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SizeClassPool.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace platform::engine {

Component::Component(const Component& other)
    : Object(other), type_(other.type_), mask_(other.mask_), enabled_(other.enabled_)
{
}

Component::~Component() = default;

namespace {

detail::SizeClassPool& ComponentPool()
{
    static auto* pool = new detail::SizeClassPool();  // never destroyed: components may outlive statics
    return *pool;
}

} // namespace

void* Component::operator new(std::size_t size)
{
    return detail::kPoolAllocations ? ComponentPool().Allocate(size) : ::operator new(size);
}

void Component::operator delete(void* p, std::size_t /*size*/) noexcept
{
    if (detail::kPoolAllocations) {
        ComponentPool().Free(p);
    } else {
        ::operator delete(p);
    }
}

Transform* Component::transform() const
{
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const
{
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

const std::string& Component::typeName() const
{
    static const std::string unknown = "Component";
    return type_ ? type_->name : unknown;
}

void Component::SetEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    // Interface elements and pooled parts switch by the dozen each frame; most of them are plain
    // switches, which change their own flags and stay in their update lists (whose walk tests
    // runnable_) without a look at their object or scene.
    if (plainSwitch_) [[likely]] {
        enabled_ = enabled;
        runnable_ = enabled;
        enableDelivered_ = enabled;
        EnabledFlagChanged();
        return;
    }
    SetEnabledThroughWorld(enabled);
}

void Component::SetEnabledThroughWorld(bool enabled)
{
    GameObject* g = gameObject_;
    const bool live = g && g->scene_ && g->scene_->live && !g->isTemplate_;
    if (live) {
        if (World* w = World::TryCurrent()) {
            w->SetComponentEnabled(this, enabled);
            EnabledFlagChanged();
            return;
        }
    }
    enabled_ = enabled;
    runnable_ = started_ && enabled && !destroying_ && g && g->activeInHierarchy_ && !g->destroyQueued_;
    if (live && g->activeInHierarchy_ && awoken_) enableDelivered_ = enabled;
    EnabledFlagChanged();
}

bool Component::isActiveAndEnabled() const
{
    // The engine keeps runnable_ in step with the enabled flag and the object's active state at
    // every change, so a started component answers from its own memory; hot loops that ask this of
    // thousands of components each frame need not visit their objects.
    // An inactive one has had its OnDisable, so it is answered without its object too.
    if (!enableDelivered_) return false;
    if (runnable_) return true;
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

std::string Component::Path() const
{
    return gameObject_ ? gameObject_->Path() : std::string("<detached>");
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return ::platform::engine::StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle)
{
    ::platform::engine::StopRoutine(handle);
}

void Component::StopAllRoutines()
{
    ::platform::engine::StopAllRoutines(*this);
}

std::string SimpleTypeName(const std::type_info& type)
{
    std::string full = TypeName(type);
    // Strip template arguments before looking for the last scope.
    size_t end = full.find('<');
    std::string head = end == std::string::npos ? full : full.substr(0, end);
    size_t pos = head.rfind("::");
    if (pos == std::string::npos) return full;
    return full.substr(pos + 2);
}

} // namespace platform::engine
