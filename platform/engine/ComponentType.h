#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

namespace platform::engine {

// Describes one component type: its registered name, how to make and copy it, and which callbacks
// it overrides. One instance per C++ type for the whole process (`Of<T>()`); the type registry
// gives it its name and field list.
class ObjectRemap;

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

    template <class T>
    static ComponentType& Of();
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
