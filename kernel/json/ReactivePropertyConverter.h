/*
 * Gives observables of any value type a JSON form equal to their current value, so the wrapper
 * leaves no trace in the text. The serializer hands over the address of the shared pointer, not of
 * the observable, and null in JSON matches an empty pointer both ways. Derived converters need
 * only name T.
 */
#pragma once

#include "platform/json/FieldList.h"
#include "platform/json/IJsonConverter.h"
#include "platform/reactive/ReactiveProperty.h"

#include <memory>

namespace kernel {

// Converts std::shared_ptr<ReactiveProperty<T>>, exactly, as the bare current value. Reading into an
// existing observable sets its value, so its subscribers keep listening and hear the change.
template <class T>
class ReactivePropertyConverter : public platform::json::IJsonConverter {
public:
    using Property = platform::reactive::ReactiveProperty<T>;
    using Pointer = std::shared_ptr<Property>;

    void WriteJson(platform::json::JsonWriter& writer, const void* value, const platform::json::TypeInfo& type,
                   platform::json::WriteContext& ctx) const override
    {
        namespace pj = platform::json;
        if (type != pj::TypeOf<Pointer>())
            ctx.Fail(pj::JsonErrorKind::Writing,
                     "Unexpected value when converting object. Expected " + pj::TypeOf<Property>().name);
        const Pointer& property = *static_cast<const Pointer*>(value);
        if (!property) {
            writer.Null();
            return;
        }
        pj::WriteValue(property->Value(), ctx);
    }

    void ReadJson(const platform::json::Value& json, const platform::json::TypeInfo& type, void* value,
                  platform::json::ReadContext& ctx) const override
    {
        namespace pj = platform::json;
        // A type mismatch leaves the value untouched without an error, whereas WriteJson reports
        // one.
        if (type != pj::TypeOf<Pointer>()) return;
        Pointer& property = *static_cast<Pointer*>(value);
        if (json.IsNull()) {
            property.reset();
            return;
        }
        // T must be default constructible, and the local keeps the observable unchanged until the
        // read has returned.
        T read{};
        pj::ReadValue(read, json, ctx);
        // With an observable holding 3 and JSON 5, the same object receives SetValue(5). With an
        // empty pointer, a new observable starts at 5 and has no subscribers yet.
        if (property)
            property->SetValue(std::move(read));
        else
            property = std::make_shared<Property>(std::move(read));
    }

    bool CanConvert(const platform::json::TypeInfo& type) const override
    {
        return type == platform::json::TypeOf<Pointer>();
    }
};

} // namespace kernel
