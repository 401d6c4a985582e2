#include "platform/json/FieldList.h"

namespace platform::json::detail {

std::string NumberText(const Value& json)
{
    JsonWriter w;
    if (json.kind() == Value::Kind::Float)
        w.Double(json.AsDouble());
    else
        w.Write(json);
    return w.Take();
}

void FailConvert(ReadContext& ctx, const Value& json, const char* typeName)
{
    std::string shown;
    switch (json.kind()) {
    case Value::Kind::Null: shown = "null"; break;
    case Value::Kind::Array: shown = "an array"; break;
    case Value::Kind::Object: shown = "an object"; break;
    default: shown = json.Dump(); break;
    }
    ctx.Fail(JsonErrorKind::Conversion, "Could not convert " + shown + " (" + Value::KindName(json.kind()) + ") to " + typeName + ".");
}

} // namespace platform::json::detail
