#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace platform::engine {

class GameObject;
class Transform;
class Component;
struct ComponentType;
class ObjectRemap;

// One bit per component callback; a component is only ever called for the bits its type sets.
enum CallbackBits : uint32_t {
    kCbAwake = 1u << 0,
    kCbOnEnable = 1u << 1,
    kCbStart = 1u << 2,
    kCbUpdate = 1u << 3,
    kCbLateUpdate = 1u << 4,
    kCbFixedUpdate = 1u << 5,
    kCbOnDisable = 1u << 6,
    kCbOnDestroy = 1u << 7,
    kCbOnApplicationFocus = 1u << 8,
    kCbOnApplicationPause = 1u << 9,
    kCbOnApplicationQuit = 1u << 10,
    kCbAll = (1u << 11) - 1,
};

// Base of every component. Override only the callbacks you need, as public members: a component
// whose type does not override a callback is never called for it, so it costs nothing.
// (An override the engine cannot see, e.g. a private one, is always called; that is still correct.)
//
// Life cycle: Awake then OnEnable run once the object is first active in the hierarchy (Awake even
// when the component is disabled); Start runs before the first Update; OnDisable when the component
// is disabled or its object leaves the active hierarchy; OnDestroy in the frame's destruction phase.
// An exception thrown by a callback is logged with the type, object path and message; the frame goes on.
class Component : public Object {
public:
    Component() = default;
    // Copies start detached and un-woken; the engine attaches them.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // Components come from size-classed pools: the components of one type made one after another
    // sit next to each other, so the update phase walks them in memory order.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* p, std::size_t, std::align_val_t alignment) noexcept
    {
        ::operator delete(p, alignment);
    }
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Called on a fresh copy made by Instantiate (before it wakes), after the registered fields were
    // remapped: point any reference the field list does not describe at the copies inside the tree.
    virtual void RemapReferences(const ObjectRemap& /*map*/) {}

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The object's name (components share their object's name).
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    Handle<Component> handle() const { return Handle<Component>::From(const_cast<Component*>(this)); }

    // The registered (or derived) type description: name, factory, fields, callback mask.
    const ComponentType& type() const { return *type_; }
    // Registered type name, e.g. "Animator".
    const std::string& typeName() const;
    uint32_t callbackMask() const { return mask_; }

    // "Root/Child/Name" of the host object, for messages.
    std::string Path() const;

    // Routines hosted by this component (they stop when it is destroyed or its object goes inactive).
    RoutineHandle StartRoutine(Routine routine);
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Routine>)
    RoutineHandle StartRoutine(F callable)
    {
        return ::platform::engine::StartRoutine(*this, std::move(callable));
    }
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Convenience queries on the host object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Engine state; read-only outside the engine.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool isBeingDestroyed() const { return destroying_; }
    // Started, enabled, not being destroyed, and its object active in the hierarchy and not being
    // destroyed: what the update loops test (kept by the engine, so the loops touch only the component).
    bool runnable() const { return runnable_; }

protected:
    // After SetEnabled changed the flag (and delivered OnEnable or OnDisable where due), whether or
    // not the object is active: for components whose dependants key cached decisions on the flag.
    virtual void EnabledFlagChanged() {}

private:
    friend class GameObject;
    friend class Application;
    friend class World;
    friend class SceneLoader;
    friend class UpdateList;

    // SetEnabled for any component but a plain switch: the world delivers the callbacks or queues
    // the start (the flags are set by hand when there is no world to ask).
    [[gnu::noinline]] void SetEnabledThroughWorld(bool enabled);

    GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    uint32_t mask_ = kCbAll;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    bool runnable_ = false;
    // Started, without enable or disable callbacks, not being destroyed, and its object active in
    // the hierarchy, not being destroyed and in a live scene: a switch owes nobody a call or a
    // queued start and only flips the component's own flags. Kept with runnable_ by the engine.
    bool plainSwitch_ = false;
    // The update lists this component is in (CallbackBits of the three update callbacks), whether it
    // waits for the world to place it again, and the order key it was placed under.
    uint8_t listed_ = 0;
    bool listQueued_ = false;
    uint32_t listOrdinal_ = 0;
    // The chunk of a list this component was last put in, tried before that list's search when it
    // is taken out (see UpdateList::Remove). In what was padding before the key.
    uint32_t listChunkHint_ = 0;
    uint64_t listKey_ = 0;
};

namespace detail {
// A callback counts as overridden unless &T::X still names Component's own member.
#define FIRE_ENGINE_CB_BIT(Fn, Sig, Bit)                                                             \
    template <class T>                                                                              \
    constexpr uint32_t Cb_##Fn()                                                                    \
    {                                                                                               \
        if constexpr (requires { &T::Fn; }) {                                                       \
            return std::is_same_v<decltype(&T::Fn), Sig> ? 0u : static_cast<uint32_t>(Bit);         \
        } else {                                                                                    \
            return static_cast<uint32_t>(Bit);                                                      \
        }                                                                                           \
    }
FIRE_ENGINE_CB_BIT(Awake, void (Component::*)(), kCbAwake)
FIRE_ENGINE_CB_BIT(OnEnable, void (Component::*)(), kCbOnEnable)
FIRE_ENGINE_CB_BIT(Start, void (Component::*)(), kCbStart)
FIRE_ENGINE_CB_BIT(Update, void (Component::*)(), kCbUpdate)
FIRE_ENGINE_CB_BIT(LateUpdate, void (Component::*)(), kCbLateUpdate)
FIRE_ENGINE_CB_BIT(FixedUpdate, void (Component::*)(), kCbFixedUpdate)
FIRE_ENGINE_CB_BIT(OnDisable, void (Component::*)(), kCbOnDisable)
FIRE_ENGINE_CB_BIT(OnDestroy, void (Component::*)(), kCbOnDestroy)
FIRE_ENGINE_CB_BIT(OnApplicationFocus, void (Component::*)(bool), kCbOnApplicationFocus)
FIRE_ENGINE_CB_BIT(OnApplicationPause, void (Component::*)(bool), kCbOnApplicationPause)
FIRE_ENGINE_CB_BIT(OnApplicationQuit, void (Component::*)(), kCbOnApplicationQuit)
#undef FIRE_ENGINE_CB_BIT
} // namespace detail

// The callbacks type T overrides, known at compile time.
template <class T>
constexpr uint32_t CallbackMaskOf()
{
    return detail::Cb_Awake<T>() | detail::Cb_OnEnable<T>() | detail::Cb_Start<T>() | detail::Cb_Update<T>() |
           detail::Cb_LateUpdate<T>() | detail::Cb_FixedUpdate<T>() | detail::Cb_OnDisable<T>() |
           detail::Cb_OnDestroy<T>() | detail::Cb_OnApplicationFocus<T>() | detail::Cb_OnApplicationPause<T>() |
           detail::Cb_OnApplicationQuit<T>();
}

} // namespace platform::engine

// Handle fields in component field lists (kept last: it needs the types above).
#include "platform/engine/HandleFields.h"
