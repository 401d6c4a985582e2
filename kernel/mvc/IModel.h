#pragma once

#include <string>

namespace kernel {

// A model shown by views; models are compared by identity, never by value.
class IModel {
public:
    virtual ~IModel() = default;
    virtual std::string Id() const = 0;
    virtual void SetId(const std::string& id) = 0;
};

} // namespace kernel
