/*
 * Converts a rule array, held by value or through a shared pointer, to and from a plain JSON
 * array. The elements are JSON values already, so they pass through without being interpreted.
 * Both forms share the two item helpers, and the public methods only pick the form and deal with
 * null.
 */
#include "kernel/json/RuleArrayConverter.h"

#include "coresystems/rules/RuleArray.h"
#include "platform/json/FieldList.h"

#include <memory>

namespace kernel {

namespace {

using coresystems::RuleArray;
namespace pj = platform::json;

void WriteItems(pj::JsonWriter& writer, const RuleArray& array)
{
    writer.StartArray();
    for (const pj::Value& item : array)
        writer.Write(item);
    writer.EndArray();
}

// Callers handle null before coming here, since null is not an array and would be reported as an
// unexpected token.
RuleArray ReadItems(const pj::Value& json, pj::ReadContext& ctx)
{
    if (!json.IsArray())
        ctx.Fail(pj::JsonErrorKind::Conversion, std::string("Unexpected token when reading ") + pj::TypeOf<RuleArray>().name
                                                    + ". Expected StartArray, got " + pj::Value::KindName(json.kind()) + ".");
    return RuleArray(json.AsArray());
}

} // namespace

void RuleArrayConverter::WriteJson(pj::JsonWriter& writer, const void* value, const pj::TypeInfo& type,
                                   pj::WriteContext& ctx) const
{
    if (type == pj::TypeOf<RuleArray>()) {
        WriteItems(writer, *static_cast<const RuleArray*>(value));
        return;
    }
    if (type == pj::TypeOf<std::shared_ptr<RuleArray>>()) {
        const auto& pointer = *static_cast<const std::shared_ptr<RuleArray>*>(value);
        // An empty pointer is not written as null; it drops out of this block and reaches the Fail
        // call below.
        if (pointer) {
            WriteItems(writer, *pointer);
            return;
        }
    }
    ctx.Fail(pj::JsonErrorKind::Writing, "Unexpected value when converting object. Expected " + pj::TypeOf<RuleArray>().name);
}

void RuleArrayConverter::ReadJson(const pj::Value& json, const pj::TypeInfo& type, void* value, pj::ReadContext& ctx) const
{
    if (type == pj::TypeOf<RuleArray>()) {
        auto& array = *static_cast<RuleArray*>(value);
        // An array held by value cannot be absent, so null empties it.
        if (json.IsNull())
            array.Clear();
        else
            array = ReadItems(json, ctx);
        return;
    }
    // A successful read makes a new array instead of refilling the old one, so other holders of
    // the old pointer keep their contents.
    if (type == pj::TypeOf<std::shared_ptr<RuleArray>>()) {
        auto& pointer = *static_cast<std::shared_ptr<RuleArray>*>(value);
        if (json.IsNull())
            pointer.reset();
        else
            pointer = std::make_shared<RuleArray>(ReadItems(json, ctx));
    }
    // Any other requested type answers none: the value is left alone.
}

bool RuleArrayConverter::CanConvert(const pj::TypeInfo& type) const
{
    return type == pj::TypeOf<RuleArray>() || type == pj::TypeOf<std::shared_ptr<RuleArray>>();
}

} // namespace kernel
