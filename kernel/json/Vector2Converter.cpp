/*
 * Writes a glm::vec2 as a JSON object with the keys x and y, in that order. CanConvert matches
 * that exact type only, so pointers and other vector types are not taken.
 */
#include "kernel/json/Vector2Converter.h"

#include "platform/json/FieldList.h"

#include <glm/vec2.hpp>

namespace kernel {

namespace pj = platform::json;

void Vector2Converter::WriteJson(pj::JsonWriter& writer, const void* value, const pj::TypeInfo& type,
                                  pj::WriteContext& ctx) const
{
    if (type != pj::TypeOf<glm::vec2>())
        ctx.Fail(pj::JsonErrorKind::Writing, "Unexpected value when converting object. Expected " + pj::TypeOf<glm::vec2>().name);
    const auto& v = *static_cast<const glm::vec2*>(value);
    writer.StartObject();
    writer.Key("x");
    writer.Float(v.x);
    writer.Key("y");
    writer.Float(v.y);

    writer.EndObject();
}

// Never called: reading uses the vector's own fields.
void Vector2Converter::ReadJson(const pj::Value& json, const pj::TypeInfo& type, void* value, pj::ReadContext& ctx) const
{
    // Passes type, target and JSON on unchanged, so the context fills the fields and no parsing is
    // repeated here.
    ctx.ReadOwnForm(type, value, json);
}

bool Vector2Converter::CanConvert(const pj::TypeInfo& type) const
{
    return type == pj::TypeOf<glm::vec2>();
}

} // namespace kernel
