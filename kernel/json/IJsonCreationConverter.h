#pragma once

#include "platform/json/IJsonConverter.h"
#include "platform/json/TypeInfo.h"
#include "platform/json/Value.h"

#include <memory>

namespace kernel {

// Creates the objects of an abstract or interface type T that JSON is read into.
template<class T>
class IJsonCreationConverter {
public:
    virtual ~IJsonCreationConverter() = default;
    // A new T for the requested type and the loaded JSON object.
    virtual std::shared_ptr<T> Create(const platform::json::TypeInfo& requestedType, const platform::json::Value& json) = 0;
    // The converter itself, for the JSON service's list.
    virtual platform::json::IJsonConverter& Converter() = 0;
};

} // namespace kernel
