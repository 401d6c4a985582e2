#pragma once

#include "platform/di/Container.h"
#include "platform/engine/Log.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace platform::di {

// Makes products from run-time arguments through the container that holds the factory's binding.
// The product is built with the run-time arguments, followed by the container when its constructor takes one,
// then injected. A binding may instead give a function of (container, arguments) that picks the product; its
// result is handed out as it is (the function injects what it makes, e.g. through Container::Instantiate).
// The factory is an ordinary bound single: subclasses that override Inject call PlaceholderFactory::Inject first.
template <class Product, class... Args>
class PlaceholderFactory : public IInjectable {
public:
    using ProductType = Product;
    using Method = std::function<std::shared_ptr<Product>(Container&, Args...)>;

    static NeedList Needs() { return {}; }

    void Inject(Container& container) override { _container = container.weak_from_this(); }

    std::shared_ptr<Product> Create(Args... args)
    {
        std::shared_ptr<Container> container = _container.lock();
        if (!container) {
            platform::engine::Log::Error("PlaceholderFactory<" + TypeOf<Product>()->name +
                                         ">::Create called without a live container");
            return nullptr;
        }
        if (_method) {
            return _method(*container, std::forward<Args>(args)...);
        }
        if constexpr (std::is_abstract_v<Product> || !(std::is_constructible_v<Product, Args..., Container&> ||
                                                         std::is_constructible_v<Product, Args...>)) {
            platform::engine::Log::Error("PlaceholderFactory<" + TypeOf<Product>()->name +
                                         ">::Create has no way to make the product from its arguments");
            return nullptr;
        } else {
            std::shared_ptr<Product> product;
            {
                detail::ConsumerScope scope(TypeOf<Product>());
                if constexpr (std::is_constructible_v<Product, Args..., Container&>) {
                    product = std::make_shared<Product>(std::forward<Args>(args)..., *container);
                } else {
                    product = std::make_shared<Product>(std::forward<Args>(args)...);
                }
            }
            if constexpr (std::is_base_of_v<IInjectable, Product>) {
                container->Inject(*product);
            }
            return product;
        }
    }

    void SetMethod(Method method) { _method = std::move(method); }

private:
    std::weak_ptr<Container> _container;
    Method _method;
};

} // namespace platform::di
