#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "kernel/utils/TypeName.h"
#include "platform/engine/Log.h"

namespace kernel::mvc {

// The checked conversions of the untyped operations: a value of another type logs an error naming
// both types and answers false (the target is left empty); none passes as none.
template <class T, class From>
bool CastModel(const std::shared_ptr<From>& from, std::shared_ptr<T>& to)
{
    to.reset();
    if (!from) return true;
    to = std::dynamic_pointer_cast<T>(from);
    if (to) return true;
    const From& value = *from;
    platform::engine::Log::Error("Invalid cast: a " + DemangledName(typeid(value)) + " is not a " + TypeName<T>());
    return false;
}

template <class T, class From>
bool CastView(From* from, T*& to)
{
    to = nullptr;
    if (!from) return true;
    to = dynamic_cast<T*>(from);
    if (to) return true;
    platform::engine::Log::Error("Invalid cast: a " + DemangledName(typeid(*from)) + " is not a " + TypeName<T>());
    return false;
}

} // namespace kernel::mvc
