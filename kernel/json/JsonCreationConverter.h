#pragma once

#include "kernel/json/IJsonCreationConverter.h"
#include "platform/json/FieldList.h"

#include <memory>

namespace kernel {

// A converter for fields declared as std::shared_ptr<T> (T abstract or an interface):
// reading asks Create for the object and fills it from the JSON object; writing
// writes the object's own fields, with no type name.
template<class T>
class JsonCreationConverter : public platform::json::IJsonConverter, public IJsonCreationConverter<T> {
public:
    void WriteJson(platform::json::JsonWriter& writer, const void* value, const platform::json::TypeInfo& type,
                   platform::json::WriteContext& ctx) const override
    {
        if (type != platform::json::TypeOf<std::shared_ptr<T>>())
            ctx.Fail(platform::json::JsonErrorKind::Writing, "Unexpected value when converting object. Expected " + type.name);
        const auto& pointer = *static_cast<const std::shared_ptr<T>*>(value);
        if (!pointer) {
            writer.Null();
            return;
        }
        platform::json::ObjectRef object =
            platform::json::TypeOf<T>().resolve(const_cast<T*>(pointer.get()), ctx.registry());
        ctx.WriteOwnForm(*object.type, object.object);
    }

    void ReadJson(const platform::json::Value& json, const platform::json::TypeInfo& type, void* value,
                  platform::json::ReadContext& ctx) const override
    {
        auto& pointer = *static_cast<std::shared_ptr<T>*>(value);
        if (json.IsNull()) {
            pointer.reset();
            return;
        }
        if (!json.IsObject())
            ctx.Fail(platform::json::JsonErrorKind::Reading, "Expected a JSON object for " + type.pointee->name + ", got "
                                                                 + platform::json::Value::KindName(json.kind()) + ".");
        std::shared_ptr<T> created = const_cast<JsonCreationConverter*>(this)->Create(*type.pointee, json);
        if (!created)
            ctx.Fail(platform::json::JsonErrorKind::Reading, "No " + type.pointee->name + " was created for the JSON object.");
        platform::json::ObjectRef object = platform::json::TypeOf<T>().resolve(created.get(), ctx.registry());
        ctx.ReadOwnForm(*object.type, object.object, json);
        pointer = std::move(created);
    }

    // Fields declared with T itself. (A field of a concrete type is read as that type.)
    bool CanConvert(const platform::json::TypeInfo& type) const override
    {
        return type.pointee && *type.pointee == platform::json::TypeOf<T>();
    }

    platform::json::IJsonConverter& Converter() override { return *this; }
};

} // namespace kernel
