#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>
#include <typeindex>
#include <typeinfo>

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

namespace platform::engine {

// Describes one component type: its registered name, how to make and copy it, and which callbacks
// it overrides. One instance per C++ type for the whole process (`Of<T>()`); the type registry
// gives it its name and field list.
class ObjectRemap;

// A no-argument method a component type offers by name (content buttons and script commands call
// them; nothing else is reachable that way).
struct ComponentMethod {
    std::string name;
    void (*call)(Component& component) = nullptr;
};

namespace detail {
template <class M>
struct MemberOf;
template <class C, class R>
struct MemberOf<R (C::*)()> {
    using type = C;
};
} // namespace detail

struct ComponentType {
    std::string name;  // simple class name unless registered otherwise
    std::type_index type{typeid(void)};
    uint32_t mask = kCbAll;
    bool isTransform = false;
    std::unique_ptr<Component> (*create)() = nullptr;                 // null: not default-constructible
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;   // null: not copy-constructible
    // Field descriptors (read from scene JSON, copied on Instantiate): the type's JsonFields list,
    // null when it declares none.
    const platform::json::FieldListBase* fields = nullptr;
    const platform::json::TypeInfo* jsonType = nullptr;
    // The component as the object its field list describes (adjusts for multiple bases).
    void* (*fieldOwner)(Component* c) = nullptr;
    // Registered methods, in registration order.
    std::vector<ComponentMethod> methods;

    template <class T>
    static ComponentType& Of();

    // Registers `M`, a no-argument method of this type or of one of its bases, under `methodName`.
    template <auto M>
    ComponentType& Method(std::string methodName)
    {
        using C = typename detail::MemberOf<decltype(M)>::type;
        for (ComponentMethod& m : methods)
            if (m.name == methodName) {
                m.call = &CallMember<C, M>;
                return *this;
            }
        methods.push_back({std::move(methodName), &CallMember<C, M>});
        return *this;
    }
    const ComponentMethod* FindMethod(std::string_view methodName) const
    {
        for (const ComponentMethod& m : methods)
            if (m.name == methodName) return &m;
        return nullptr;
    }

private:
    template <class C, auto M>
    static void CallMember(Component& component)
    {
        if constexpr (std::is_base_of_v<Component, C>) (static_cast<C&>(component).*M)();
        else if (C* c = dynamic_cast<C*>(&component)) (c->*M)();
    }
public:
};

// The simple (unqualified) C++ name of a type: "platform::engine::Animator" -> "Animator".
std::string SimpleTypeName(const std::type_info& type);

template <class T>
ComponentType& ComponentType::Of()
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from platform::engine::Component");
    static ComponentType info = [] {
        ComponentType t;
        t.name = SimpleTypeName(typeid(T));
        t.type = std::type_index(typeid(T));
        t.mask = CallbackMaskOf<T>();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
            t.copy = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        if constexpr (platform::json::HasFields<T>) {
            t.fields = &platform::json::FieldsOf<T>();
            t.jsonType = &platform::json::TypeOf<T>();
            t.fieldOwner = [](Component* c) -> void* { return static_cast<T*>(c); };
        }
        return t;
    }();
    return info;
}

} // namespace platform::engine
