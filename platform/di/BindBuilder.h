#pragma once

// Fluent binding syntax. Included by Container.h; do not include on its own.

#include "platform/di/Container.h"
#include "platform/engine/Component.h"

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <type_traits>

namespace platform::di {

// A text usable as a template argument: Named<IService, "Money">.
template <size_t N>
struct FixedString {
    char text[N]{};
    constexpr FixedString(const char (&s)[N]) { std::copy_n(s, N, text); }
    constexpr std::string_view view() const { return std::string_view(text, N - 1); }
};

// Constructor dependency specifiers for WithConstructor<...>(): a plain type is required and unkeyed.
template <class T>
struct Optional {};
template <class T, FixedString Id>
struct Named {};

namespace detail {

template <class D>
struct Dep {
    using Arg = std::shared_ptr<D>;
    static Arg Get(Container& c) { return c.Resolve<D>(); }
    static Need AsNeed() { return Need::Of<D>(); }
};
template <>
struct Dep<Container> {
    using Arg = Container&;
    static Arg Get(Container& c) { return c; }
    static Need AsNeed() { return Need::Optional<Container>(); }
};
template <class D>
struct Dep<Optional<D>> {
    using Arg = std::shared_ptr<D>;
    static Arg Get(Container& c) { return c.TryResolve<D>(); }
    static Need AsNeed() { return Need::Optional<D>(); }
};
template <class D, FixedString Id>
struct Dep<Named<D, Id>> {
    using Arg = std::shared_ptr<D>;
    static Arg Get(Container& c) { return c.Resolve<D>(Id.view()); }
    static Need AsNeed() { return Need::Of<D>(std::string(Id.view())); }
};

// Runs `fn` with the consumer set to the type under construction, so conditional bindings and error
// texts see who is asking.
struct ConsumerScope {
    explicit ConsumerScope(const TypeInfo* consumer);
    ~ConsumerScope();
    ConsumerScope(const ConsumerScope&) = delete;
    ConsumerScope& operator=(const ConsumerScope&) = delete;
};

template <class C>
void SetInjection(Binding& b)
{
    if constexpr (std::is_base_of_v<IInjectable, C>) {
        b.inject = [](Container& c, void* p) {
            static const NeedList declared = NeedsOf<C>();
            c.InjectAs(*static_cast<C*>(p), TypeOf<C>(), HasStaticNeeds<C>::value ? &declared : nullptr);
        };
        b.needGroups.push_back(NeedGroup{NeedGroup::Role::Inject, TypeOf<C>(), NeedsOf<C>()});
    }
}

template <class C>
void SetInjectableView(Binding& b)
{
    if constexpr (std::is_base_of_v<IInjectable, C>) {
        b.asInjectable = [](void* p) -> IInjectable* { return static_cast<C*>(p); };
    } else {
        b.asInjectable = nullptr;
    }
}

} // namespace detail

// Built by Container::Bind. C is the held type once known (void before To/FromInstance).
template <class C, class... Contracts>
class BindBuilder {
public:
    BindBuilder(Container& container, Binding& binding) : _container(&container), _binding(&binding)
    {
        if constexpr (!std::is_void_v<C>) {
            static_assert((std::is_base_of_v<Contracts, C> && ...), "the bound type must derive from every contract");
            _binding->held = TypeOf<C>();
            _binding->slots.clear();
            (_binding->slots.push_back(Binding::Slot{TypeOf<Contracts>(), &detail::Cast<C, Contracts>}), ...);
        } else {
            _binding->slots.clear();
            (_binding->slots.push_back(Binding::Slot{TypeOf<Contracts>(), nullptr}), ...);
        }
    }

    BindBuilder& WithId(std::string id)
    {
        _binding->id = std::move(id);
        return *this;
    }

    template <class D>
    BindBuilder<D, Contracts...> To()
    {
        BindBuilder<D, Contracts...> next(*_container, *_binding);
        next.DefaultConstruction();
        return next;
    }

    BindBuilder& AsSingle()
    {
        if (_binding->kind == BindingKind::Transient) {
            _binding->kind = BindingKind::Single;
        }
        EnsureConstruction();
        return *this;
    }
    BindBuilder& AsTransient()
    {
        _binding->kind = BindingKind::Transient;
        EnsureConstruction();
        return *this;
    }
    // Made at build step 3, in binding order, instead of at first resolve.
    BindBuilder& NonLazy()
    {
        _binding->eager = true;
        return *this;
    }

    // Constructor injection: the constructor takes `given...` first, then one argument per dependency
    // (std::shared_ptr<D>; Container&; Optional<D>; Named<D, "id">).
    template <class... Deps, class... Given>
    BindBuilder& WithConstructor(Given... given)
    {
        static_assert(!std::is_void_v<C>, "name the bound type with To<T>() first");
        _binding->construct = [given...](Container& c) -> std::shared_ptr<void> {
            detail::ConsumerScope scope(TypeOf<C>());
            return std::make_shared<C>(given..., detail::Dep<Deps>::Get(c)...);
        };
        std::erase_if(_binding->needGroups, [](const NeedGroup& g) { return g.role == NeedGroup::Role::Constructor; });
        _binding->needGroups.push_back(
            NeedGroup{NeedGroup::Role::Constructor, TypeOf<C>(), NeedList{detail::Dep<Deps>::AsNeed()...}});
        return *this;
    }
    template <class... Given>
    BindBuilder& WithArguments(Given... given)
    {
        return WithConstructor<>(std::move(given)...);
    }

    // An existing object, answered as it is and never injected by the container: shared ownership ...
    template <class D>
    BindBuilder<D, Contracts...> FromInstance(std::shared_ptr<D> object)
    {
        BindBuilder<D, Contracts...> next(*_container, *_binding);
        next.MakeInstance(std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<D>>(object)));
        return next;
    }
    // ... or an object someone else owns (scene objects and components, installer fields).
    template <class D>
    BindBuilder<D, Contracts...> FromInstance(D* object)
    {
        // A scene component is destroyed with its scene before the container disposes, so the container
        // must know when it is gone instead of calling into freed memory.
        if constexpr (std::is_base_of_v<platform::engine::Component, D>) {
            if (object) {
                _binding->alive = [h = static_cast<const platform::engine::Component*>(object)->handle()] {
                    return h.get() != nullptr;
                };
            }
        }
        return FromInstance(detail::NonOwning(object));
    }

    // Made by `make(container)`; the result is not injected.
    template <class Fn>
    auto FromMethod(Fn make)
    {
        using Made = typename std::invoke_result_t<Fn, Container&>::element_type;
        BindBuilder<Made, Contracts...> next(*_container, *_binding);
        next.SetMethod(std::move(make));
        return next;
    }

    // Contract → another binding, looked up at resolve time (so it may be declared before its target).
    template <class Target>
    BindBuilder& ToResolve(std::string targetId = {})
    {
        static_assert((std::is_base_of_v<Contracts, Target> && ...), "the target must derive from every contract");
        _binding->kind = BindingKind::Alias;
        _binding->held = TypeOf<Target>();
        _binding->aliasTarget = TypeOf<Target>();
        _binding->aliasId = std::move(targetId);
        _binding->construct = nullptr;
        _binding->inject = nullptr;
        _binding->needGroups.clear();
        _binding->slots.clear();
        (_binding->slots.push_back(Binding::Slot{TypeOf<Contracts>(), &detail::Cast<Target, Contracts>}), ...);
        return *this;
    }

    // The container that holds the binding (e.g. under the id "MainContainer"); never an owning reference.
    BindBuilder& FromThisContainer()
    {
        static_assert(sizeof...(Contracts) == 1 && (std::is_same_v<Contracts, Container> && ...),
                      "FromThisContainer binds the Container contract");
        _binding->kind = BindingKind::Self;
        _binding->held = TypeOf<Container>();
        _binding->construct = nullptr;
        _binding->slots = {Binding::Slot{TypeOf<Container>(), &detail::Cast<Container, Container>}};
        return *this;
    }

    // Answers only while one of these types is being injected or constructed.
    template <class... Consumers>
    BindBuilder& WhenInjectedInto()
    {
        (_binding->consumers.push_back(TypeOf<Consumers>()), ...);
        return *this;
    }

    // The template loaded from resources at first resolve (the template itself, never a copy). C may be
    // the engine's GameObject or a component type (the root's component). Defined in TemplateBinding.h.
    template <class T = C>
    BindBuilder<T, Contracts...> FromTemplate(std::string path);

    Binding& binding() { return *_binding; }

    // Internal steps shared by the transitions above.
    void DefaultConstruction()
    {
        if constexpr (!std::is_void_v<C> && std::is_default_constructible_v<C> && !std::is_abstract_v<C>) {
            _binding->construct = [](Container&) -> std::shared_ptr<void> {
                detail::ConsumerScope scope(TypeOf<C>());
                return std::make_shared<C>();
            };
        } else {
            _binding->construct = nullptr;
        }
        _binding->inject = nullptr;
        _binding->needGroups.clear();
        if constexpr (!std::is_void_v<C>) {
            detail::SetInjection<C>(*_binding);
            detail::SetInjectableView<C>(*_binding);
        }
    }
    void EnsureConstruction()
    {
        if (!_binding->construct && !_binding->inject) {
            DefaultConstruction();
        }
    }
    void MakeInstance(std::shared_ptr<void> object)
    {
        _binding->kind = BindingKind::Instance;
        _binding->instance = std::move(object);
        _binding->construct = nullptr;
        _binding->inject = nullptr;
        _binding->needGroups.clear();
        if constexpr (!std::is_void_v<C>) {
            detail::SetInjectableView<C>(*_binding);
        }
    }
    template <class Fn>
    void SetMethod(Fn make)
    {
        if (_binding->kind == BindingKind::Instance || _binding->kind == BindingKind::Alias) {
            _binding->kind = BindingKind::Single;
        }
        _binding->construct = [make = std::move(make)](Container& c) -> std::shared_ptr<void> {
            detail::ConsumerScope scope(TypeOf<C>());
            return make(c);
        };
        _binding->inject = nullptr;
        _binding->needGroups.clear();
    }

private:
    Container* _container;
    Binding* _binding;
};

template <class... Contracts>
auto Container::Bind()
{
    static_assert(sizeof...(Contracts) > 0, "Bind needs at least one contract");
    Binding& b = AddBinding();
    using First = std::tuple_element_t<0, std::tuple<Contracts...>>;
    if constexpr (sizeof...(Contracts) == 1 && !std::is_abstract_v<First> && std::is_class_v<First>) {
        // A concrete contract is its own held type until To<> says otherwise.
        BindBuilder<First, First> builder(*this, b);
        builder.DefaultConstruction();
        return builder;
    } else {
        return BindBuilder<void, Contracts...>(*this, b);
    }
}

namespace detail {
template <class C, class List>
struct SelfAndInterfaces;
template <class C, class... Is>
struct SelfAndInterfaces<C, TypeList<Is...>> {
    using Self = BindBuilder<C, C, Is...>;
    using Only = BindBuilder<C, Is...>;
};
template <class C>
using InterfacesOf = std::conditional_t<HasInterfaces<C>::value, typename C::Interfaces, TypeList<>>;
} // namespace detail

template <class C>
auto Container::BindInterfacesAndSelfTo()
{
    using List = detail::InterfacesOf<C>;
    static_assert(AllBasesOf<C, List>::value, "every type in Interfaces must be a base of the class");
    typename detail::SelfAndInterfaces<C, List>::Self builder(*this, AddBinding());
    builder.DefaultConstruction();
    return builder;
}

template <class C>
auto Container::BindInterfacesTo()
{
    using List = detail::InterfacesOf<C>;
    static_assert(AllBasesOf<C, List>::value, "every type in Interfaces must be a base of the class");
    typename detail::SelfAndInterfaces<C, List>::Only builder(*this, AddBinding());
    builder.DefaultConstruction();
    return builder;
}

} // namespace platform::di

#include "platform/di/FactoryBinder.h"
