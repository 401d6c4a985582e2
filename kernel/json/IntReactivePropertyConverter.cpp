/*
 * Reads and writes a shared pointer to an int observable as the bare number it holds, with JSON
 * null standing for an empty pointer. CanConvert accepts exactly that pointer type, and both
 * directions test it again because the value arrives as an untyped pointer.
 */
#include "kernel/json/IntReactivePropertyConverter.h"

#include "platform/json/FieldList.h"
#include "platform/reactive/ReactiveProperty.h"

#include <memory>

namespace kernel {

namespace pj = platform::json;
using Property = platform::reactive::IntReactiveProperty;
using Pointer = std::shared_ptr<Property>;

void IntReactivePropertyConverter::WriteJson(pj::JsonWriter& writer, const void* value, const pj::TypeInfo& type,
                                             pj::WriteContext& ctx) const
{
    if (type != pj::TypeOf<Pointer>())
        ctx.Fail(pj::JsonErrorKind::Writing, "Unexpected value when converting object. Expected " + pj::TypeOf<Property>().name);
    const Pointer& property = *static_cast<const Pointer*>(value);
    if (!property) {
        writer.Null();
        return;
    }
    pj::WriteValue(property->Value(), ctx);
}

void IntReactivePropertyConverter::ReadJson(const pj::Value& json, const pj::TypeInfo& type, void* value,
                                            pj::ReadContext& ctx) const
{
    if (type != pj::TypeOf<Pointer>())
        return;
    Pointer& property = *static_cast<Pointer*>(value);
    if (json.IsNull()) {
        // Drops only this reference; other holders keep the old observable and its subscribers.
        property.reset();
        return;
    }
    std::int32_t read{};
    // Reads into a local first, so the observable is touched only after the read has returned, and
    // subscribers never see a half-finished value.
    pj::ReadValue(read, json, ctx);
    // The existing observable keeps its subscribers and tells them of the change.
    if (property)
        property->SetValue(std::move(read));
    else
        property = std::make_shared<Property>(std::move(read));
}

bool IntReactivePropertyConverter::CanConvert(const pj::TypeInfo& type) const
{
    return type == pj::TypeOf<Pointer>();
}

} // namespace kernel
