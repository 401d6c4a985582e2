/*
 * Writes a glm::vec3 as a JSON object with the keys x, y and z, in that order. Only that exact
 * type is matched, and the type is tested again before the untyped pointer is cast.
 */
#include "kernel/json/Vector3Converter.h"

#include "platform/json/FieldList.h"

#include <glm/vec3.hpp>

namespace kernel {

namespace pj = platform::json;

void Vector3Converter::WriteJson(pj::JsonWriter& writer, const void* value, const pj::TypeInfo& type,
                                  pj::WriteContext& ctx) const
{
    if (type != pj::TypeOf<glm::vec3>())
        ctx.Fail(pj::JsonErrorKind::Writing, "Unexpected value when converting object. Expected " + pj::TypeOf<glm::vec3>().name);
    const auto& v = *static_cast<const glm::vec3*>(value);
    writer.StartObject();
    writer.Key("x");
    writer.Float(v.x);
    writer.Key("y");
    writer.Float(v.y);
    writer.Key("z");
    writer.Float(v.z);
    writer.EndObject();
}

// Never called: reading uses the vector's own fields.
void Vector3Converter::ReadJson(const pj::Value& json, const pj::TypeInfo& type, void* value, pj::ReadContext& ctx) const
{
    // Hands the whole read to the context, which fills the vector through its own fields.
    ctx.ReadOwnForm(type, value, json);
}

bool Vector3Converter::CanConvert(const pj::TypeInfo& type) const
{
    return type == pj::TypeOf<glm::vec3>();
}

} // namespace kernel
