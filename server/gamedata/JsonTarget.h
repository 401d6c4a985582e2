#pragma once

#include "platform/json/FieldList.h"

namespace server::gamedata {

// An object that a JSON text is read onto, with the type whose fields it is read as (its most
// derived type when the object names it through JsonType()).
struct JsonTarget {
    const platform::json::TypeInfo* type = nullptr;
    void* object = nullptr;

    template <class T>
    static JsonTarget Of(T& object)
    {
        if constexpr (platform::json::HasJsonType<T> && std::is_polymorphic_v<T>) {
            return JsonTarget{&object.JsonType(), dynamic_cast<void*>(&object)};
        } else {
            return JsonTarget{&platform::json::TypeOf<T>(), &object};
        }
    }
    explicit operator bool() const { return type != nullptr && object != nullptr; }
};

} // namespace server::gamedata
