#pragma once

#include "platform/di/Need.h"
#include "platform/di/TypeInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::di {

class Container;
class IInjectable;

namespace detail {

// Turns a pointer to the binding's held type into a pointer to one contract (adjusting for bases).
using Caster = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);

template <class From, class To>
std::shared_ptr<void> Cast(const std::shared_ptr<void>& p)
{
    std::shared_ptr<To> to = std::static_pointer_cast<From>(p);
    return to;
}

// A pointer that refers to an object someone else owns (scene objects, templates, installer fields).
template <class T>
std::shared_ptr<T> NonOwning(T* object)
{
    return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

} // namespace detail

enum class BindingKind {
    Single,    // one per container, made at first resolve (or at build when eager)
    Transient, // a new instance per resolve
    Instance,  // an existing object, never injected by the container
    Alias,     // resolves another contract at resolve time
    Self,      // the container that holds the binding
};

// Who needs what: validation checks each group against the container and its parents.
struct NeedGroup {
    enum class Role { Constructor, Inject, Product };
    Role role = Role::Inject;
    const TypeInfo* consumer = nullptr;
    NeedList needs;
};

// One binding as the container keeps it. Built by BindBuilder; read by resolve, validation and teardown.
struct Binding {
    struct Slot {
        const TypeInfo* contract = nullptr;
        detail::Caster cast = nullptr;
    };

    size_t order = 0;
    BindingKind kind = BindingKind::Single;
    bool eager = false;
    std::string id;
    const TypeInfo* held = nullptr; // the type the binding makes or holds
    std::vector<Slot> slots;
    std::vector<const TypeInfo*> consumers; // non-empty: answers only these consumers

    std::function<std::shared_ptr<void>(Container&)> construct;
    std::function<void(Container&, void*)> inject;        // after construction (singles, transients)
    std::function<void(Container&, void*)> afterConstruct; // binding-specific set-up (factories)
    IInjectable* (*asInjectable)(void*) = nullptr;          // for instance-bound scene components
    std::vector<NeedGroup> needGroups;

    const TypeInfo* aliasTarget = nullptr;
    std::string aliasId;
    std::string templatePath;

    std::shared_ptr<void> instance;
    // For an instance someone else owns: false once it is gone (a destroyed scene component).
    std::function<bool()> alive;
    bool constructing = false;

    bool conditional() const { return !consumers.empty(); }
    std::string Describe() const;
};

} // namespace platform::di
