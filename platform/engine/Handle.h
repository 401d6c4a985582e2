#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/Object.h"

namespace platform::engine {

// A generation-checked reference to a scene object or component. It never keeps the object
// alive: once the object is destroyed (in the frame's destruction phase) `get()` answers null and
// dereferencing throws MissingObjectError. T may be an engine object type or any interface a
// component implements.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) { *this = From(object); }

    static Handle From(T* object)
    {
        Handle h;
        if (!object) return h;
        const Object* base = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) base = object;
        else base = dynamic_cast<const Object*>(object);
        if (base) {
            h.slot_ = base->slotIndex();
            h.generation_ = base->slotGeneration();
        }
        return h;
    }

    // Converts from a handle of a derived type (Handle<Button> to Handle<Component>).
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : slot_(other.slot()), generation_(other.generation())
    {
    }

    T* get() const
    {
        Object* o = generation_ ? Object::Resolve(slot_, generation_) : nullptr;
        if (!o) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) return static_cast<T*>(o);
        else return dynamic_cast<T*>(o);
    }

    T* operator->() const { return &Require(); }
    T& operator*() const { return Require(); }
    explicit operator bool() const { return get() != nullptr; }

    // True when this handle was never set (as opposed to pointing at a destroyed object).
    bool IsNull() const { return generation_ == 0; }
    void Reset() { slot_ = generation_ = 0; }

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

    friend bool operator==(const Handle& a, const Handle& b)
    {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }
    friend bool operator!=(const Handle& a, const Handle& b) { return !(a == b); }

private:
    T& Require() const
    {
        T* p = get();
        if (!p) ThrowMissingObject(typeid(T));
        return *p;
    }

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

} // namespace platform::engine
