#pragma once

// Binding syntax for placeholder factories. Included by BindBuilder.h.

#include "platform/di/Container.h"

namespace platform::di {

// A factory binding: the factory type F (a PlaceholderFactory subclass) as a single of its container.
template <class F>
class FactoryBinder {
public:
    using Product = typename F::ProductType;

    FactoryBinder(Container& container, Binding& binding) : _builder(container, binding)
    {
        _builder.AsSingle();
        if constexpr (!std::is_abstract_v<Product>) { // the default product path; ProducedBy drops it
            binding.needGroups.push_back(NeedGroup{NeedGroup::Role::Product, TypeOf<Product>(), NeedsOf<Product>()});
        }
    }

    FactoryBinder& WithId(std::string id)
    {
        _builder.WithId(std::move(id));
        return *this;
    }
    FactoryBinder& NonLazy()
    {
        _builder.NonLazy();
        return *this;
    }
    template <class... Consumers>
    FactoryBinder& WhenInjectedInto()
    {
        _builder.template WhenInjectedInto<Consumers...>();
        return *this;
    }
    // The product is chosen by `method(container, args...)`; what it returns is not injected again.
    template <class Fn>
    FactoryBinder& ProducedBy(Fn method)
    {
        Binding& b = _builder.binding();
        std::erase_if(b.needGroups, [](const NeedGroup& g) { return g.role == NeedGroup::Role::Product; });
        b.afterConstruct = [method = std::move(method)](Container&, void* made) {
            static_cast<F*>(made)->SetMethod(method);
        };
        return *this;
    }

private:
    BindBuilder<F, F> _builder;
};

template <class F>
FactoryBinder<F> Container::BindFactory()
{
    return FactoryBinder<F>(*this, AddBinding());
}

} // namespace platform::di
