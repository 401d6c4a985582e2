/*
 * Defines the two container templates that need the full engine types. FromTemplate turns a
 * binding into one that loads a resources template when it is constructed, and InstantiateTemplate
 * copies a whole object and returns the copy's counterpart of one component.
 */
#pragma once

// Template-from-resources bindings and component copies: include where FromTemplate or the component
// form of InstantiateTemplate is used.

#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

#include <type_traits>

namespace platform::di {

template <class C, class... Contracts>
template <class T>
BindBuilder<T, Contracts...> BindBuilder<C, Contracts...>::FromTemplate(std::string path)
{
    static_assert(std::is_same_v<T, platform::engine::GameObject> || std::is_base_of_v<platform::engine::Component, T>,
                  "a template binding answers the template root or one of its components");
    // The new builder wraps the same Binding, so the existing record is rewritten and no second
    // one is added.
    BindBuilder<T, Contracts...> next(*_container, *_binding);
    Binding& b = next.binding();
    b.kind = BindingKind::Single;
    b.templatePath = path;
    // These hooks and needs were set for the class bound before; the template is loaded here, not
    // constructed from it.
    b.inject = nullptr;
    b.asInjectable = nullptr;
    b.needGroups.clear();
    // The path is captured by value because loading waits until the binding is constructed, so a
    // missing template throws there and not at bind time.
    b.construct = [path](Container&) -> std::shared_ptr<void> {
        platform::engine::GameObject* root = platform::engine::Resources::Current().LoadTemplate(path);
        if (!root) {
            throw ResolveError(TypeOf<T>()->name, {}, {}, "missing template \"" + path + "\"");
        }
        if constexpr (std::is_same_v<T, platform::engine::GameObject>) {
            return detail::NonOwning(root);
        } else {
            T* component = root->GetComponent<T>();
            if (!component) {
                throw ResolveError(TypeOf<T>()->name, {}, {}, "the template \"" + path + "\" has no such component");
            }
            return detail::NonOwning(component);
        }
    };
    return next;
}

template <class T>
T* Container::InstantiateTemplate(const T& component, platform::engine::Transform* parent)
{
    static_assert(std::is_base_of_v<platform::engine::Component, T>, "a component of the template");
    const platform::engine::GameObject* original = component.gameObject();
    if (!original) {
        return nullptr;
    }
    // The component is found by address, and its position then picks the match in the copy: the
    // third component has index 2.
    size_t index = 0;
    for (const auto& c : original->Components()) {
        if (c.get() == &component) {
            break;
        }
        ++index;
    }
    platform::engine::GameObject* copy = InstantiateTemplate(*original, parent);
    // An index equal to the original's count means the component was not in its list.
    if (!copy || index >= copy->Components().size()) {
        return nullptr;
    }
    return dynamic_cast<T*>(copy->Components()[index].get());
}

} // namespace platform::di
