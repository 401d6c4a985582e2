#pragma once

#include <memory>

#include "kernel/mvc/IModel.h"
#include "kernel/mvc/IUpdatableView.h"

namespace kernel {

// Shows models in views it takes from somewhere and gives the views back.
class IController {
public:
    virtual ~IController() = default;
    virtual IUpdatableView<>* Show(const std::shared_ptr<IModel>& model) = 0;
    virtual bool FreeView(const std::shared_ptr<IModel>& model) = 0;
    virtual bool FreeView(IUpdatableView<>* view) = 0;
};

} // namespace kernel
