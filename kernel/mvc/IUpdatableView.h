#pragma once

#include <memory>

#include "kernel/mvc/IModel.h"

namespace kernel {

// A view that draws a model. `IUpdatableView<>` takes any model (checked at run time);
// `IUpdatableView<T>` takes models of type T.
template <class T = void>
class IUpdatableView {
public:
    virtual ~IUpdatableView() = default;
    virtual void UpdateView(const std::shared_ptr<T>& model) = 0;
    virtual void Clean() = 0;
};

template <>
class IUpdatableView<void> {
public:
    virtual ~IUpdatableView() = default;
    // False (after an error) when the model is not of the kind the view shows.
    virtual bool UpdateView(const std::shared_ptr<IModel>& model) = 0;
    virtual void Clean() = 0;
};

} // namespace kernel
