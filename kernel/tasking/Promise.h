#pragma once

#include <exception>
#include <functional>

namespace kernel {

// Work of a micro-task, and what it is told when that work fails.
using MicroAction = std::function<void()>;
using MicroErrorAction = std::function<void(std::exception_ptr)>;

// Something that runs once, with follow-up actions.
class Promise {
public:
    virtual ~Promise() = default;
    virtual void Run() = 0;
    // Adds an action that runs after the work; answers the same object for chaining.
    virtual Promise& Then(MicroAction action) = 0;
};

} // namespace kernel
