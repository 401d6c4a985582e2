#pragma once

#include <memory>

#include "kernel/mvc/IModel.h"

namespace kernel {

class IModelRelated {
public:
    virtual ~IModelRelated() = default;
    virtual std::shared_ptr<IModel> BaseModel() const = 0;
    // False (after an error) when the model is not of the kind the holder shows.
    virtual bool SetBaseModel(const std::shared_ptr<IModel>& model) = 0;
};

} // namespace kernel
