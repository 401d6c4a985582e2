/*
 * Turns call parameters into text and into or out of JSON. Read picks the variant's alternative
 * from the kind of the JSON value, Write hands the held alternative to its own JSON traits, and
 * ToText reuses Write for numbers, lists and maps.
 */
#include "server/calls/CallParameter.h"

#include "platform/json/Context.h"
#include "platform/json/JsonWriter.h"
#include "platform/json/ValueTraits.h"

#include <limits>

namespace server {

std::string CallParameter::ToText() const
{
    // Returned before the writer is involved, since JSON would add quotes and escapes: the text
    // abc stays abc. A default-constructed parameter holds the variant's first alternative, an
    // empty string, and also ends here.
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    if (const auto* flag = std::get_if<bool>(&_value)) return *flag ? "true" : "false";
    // Numbers, lists and maps are left: the integer 2 gives 2, and a list of a and b gives
    // ["a","b"].
    platform::json::JsonWriter writer;
    platform::json::JsonSettings settings;
    platform::json::WriteContext ctx(writer, settings);
    platform::json::JsonTraits<CallParameter>::Write(*this, ctx);
    return writer.Take();
}

} // namespace server

namespace platform::json {

void JsonTraits<server::CallParameter>::Read(server::CallParameter& v, const Value& json, ReadContext& ctx)
{
    switch (json.kind()) {
    case Value::Kind::String: v = server::CallParameter(json.AsString()); return;
    case Value::Kind::Bool: v = server::CallParameter(json.AsBool()); return;
    case Value::Kind::Integer:
    // Signed and unsigned numbers both end as the 32-bit integer alternative.
    case Value::Kind::Unsigned: {
        std::int32_t number = 0;
        JsonTraits<std::int32_t>::Read(number, json, ctx);
        v = server::CallParameter(number);
        return;
    }
    case Value::Kind::Float: {
        float number = 0;
        JsonTraits<float>::Read(number, json, ctx);
        v = server::CallParameter(number);
        return;
    }
    case Value::Kind::Array: {
        server::CallParameter::List list;
        JsonTraits<server::CallParameter::List>::Read(list, json, ctx);
        v = server::CallParameter(std::move(list));
        return;
    }
    case Value::Kind::Object: {
        server::CallParameter::Map map;
        JsonTraits<server::CallParameter::Map>::Read(map, json, ctx);
        v = server::CallParameter(std::move(map));
        return;
    }
    // Kinds without an alternative in the variant are reported as a failed conversion.
    default: detail::FailConvert(ctx, json, "CallParameter");
    }
}

void JsonTraits<server::CallParameter>::Write(const server::CallParameter& v, WriteContext& ctx)
{
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // T is the exact alternative held, so the traits are chosen at compile time for each
            // type.
            JsonTraits<T>::Write(value, ctx);
        },
        v.value());
}

} // namespace platform::json
