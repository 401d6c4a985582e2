/*
 * Drives reading and writing of whole objects: each call makes a fresh read or write context from
 * the shared settings, finds the root's type and lets the context walk the values. Populate and
 * PopulateFrom meet in ReadFrom, while Deserialize makes its object first and then reads into it.
 * Guard wraps these walks and turns what they throw into a JsonException with the key path.
 */
#include "platform/json/JsonSerializer.h"

namespace platform::json {

namespace {

// Keeps the layer's promise: only JsonException leaves, and it names where it happened.
template<class F>
auto Guard(JsonErrorKind kind, KeyPath& path, F&& body) -> decltype(body())
{
    try {
        return body();
    } catch (const JsonException& e) {
        // Keys are pushed and popped by hand, as in GlmTraits, so after a throw the path still
        // names the failing value. It is added only when the exception has none; message() is used
        // because what() may already contain a path.
        if (e.path().empty() && path.depth() > 0)
            throw JsonException(e.kind(), e.message(), path.Text());
        throw;
    } catch (const std::exception& e) {
        // This handler must come after the JsonException one, which is also a std::exception and
        // would otherwise lose its own kind.
        throw JsonException(kind, e.what(), path.Text());
    }
}

} // namespace

std::string JsonSerializer::Serialize(const TypeInfo& type, const void* object, ContextHooks* hooks) const
{
    std::string out;
    SerializeInto(type, object, out, hooks);
    return out;
}

void JsonSerializer::SerializeInto(const TypeInfo& type, const void* object, std::string& out, ContextHooks* hooks) const
{
    JsonWriter writer;
    // Lends the buffer of `out` to the writer. If writing throws, the text is not handed back, so
    // callers must not rely on the contents of `out` after a failure.
    writer.Adopt(std::move(out));
    WriteContext ctx(writer, settings_, hooks);
    Guard(JsonErrorKind::Writing, ctx.path(), [&] {
        if (ctx.WriterFor(type)) {
            ctx.Write(type, object);
            return;
        }
        // resolve takes a mutable pointer because reading uses it too; here the result is only
        // passed on to be written.
        ObjectRef root = type.resolve(const_cast<void*>(object), registry());
        ctx.Write(*root.type, root.object);
    });
    out = writer.Take();
}

void JsonSerializer::Populate(std::string_view text, const TypeInfo& type, void* target, ContextHooks* hooks) const
{
    Value json;
    const Value* cut = nullptr;
    std::string error;
    if (Value::ParsePrefix(text, json, cut, error)) {
        PopulateFrom(json, type, target, hooks);
        return;
    }
    // Without a cut there is no usable part, so the target stays untouched.
    if (!cut)
        throw JsonException(JsonErrorKind::Reading, error);
    // What the text held before it went wrong is applied, as a streaming reader would.
    ReadFrom(json, type, target, hooks, cut, error);
    // Reached when ReadFrom returned normally: the prefix has been applied, but the text is still
    // malformed and the caller must hear of it.
    throw JsonException(JsonErrorKind::Reading, error);
}

void JsonSerializer::PopulateFrom(const Value& json, const TypeInfo& type, void* target, ContextHooks* hooks) const
{
    ReadFrom(json, type, target, hooks, nullptr, {});
}

void JsonSerializer::ReadFrom(const Value& json, const TypeInfo& type, void* target, ContextHooks* hooks, const Value* cut,
                              std::string cutMessage) const
{
    ReadContext ctx(settings_, hooks);
    if (cut)
        ctx.SetCut(cut, std::move(cutMessage));
    // The root object's own form: converters are for the values inside it, so an
    // existing root keeps its identity.
    Guard(JsonErrorKind::Conversion, ctx.path(), [&] {
        ObjectRef root = type.resolve(target, registry());
        // The Deserialize<T> template comes this way with its empty shared_ptr, whereas a plain T
        // or a filled pointer is read in place.
        if (root.type->pointee)
            ctx.Read(*root.type, root.object, json); // an empty pointer: a new object
        else
            ctx.ReadOwnForm(*root.type, root.object, json);
    });
}

std::shared_ptr<void> JsonSerializer::Deserialize(const TypeInfo& type, std::string_view text, ContextHooks* hooks) const
{
    Value json = Value::Parse(text);
    ReadContext ctx(settings_, hooks);
    return Guard(JsonErrorKind::Conversion, ctx.path(), [&]() -> std::shared_ptr<void> {
        // Runs before the check on type.create, so an abstract `type` still works when the text
        // names a concrete one. A name equal to `type` itself falls through to the ordinary
        // creation.
        if (json.IsObject() && ctx.typeNames())
            if (const RegisteredType* named = detail::CheckTypeName(json, type, ctx))
                if (named->info->type != type.type) {
                    RegisteredType::Created made = named->CreateAs(type.type);
                    if (!made.object)
                        ctx.Fail(JsonErrorKind::Reading, "Could not create an instance of type " + named->name + ".");
                    ctx.Read(*named->info, made.object, json);
                    // Reading needs the object as its own type, but the caller will treat the void
                    // pointer as `type`; with several base classes the two addresses can differ.
                    return made.asBase;
                }
        if (!type.create)
            ctx.Fail(JsonErrorKind::Reading, "Could not create an instance of type " + type.name
                                                 + ". Type is an interface or abstract class and cannot be instantiated.");
        std::shared_ptr<void> object = type.create();
        ctx.Read(type, object.get(), json);
        return object;
    });
}

std::shared_ptr<void> JsonSerializer::Deserialize(std::string_view typeName, std::string_view text, const TypeInfo** type,
                                                  ContextHooks* hooks) const
{
    const RegisteredType* t = registry().FindByName(typeName);
    if (!t)
        throw JsonException(JsonErrorKind::Reading, "Type '" + std::string(typeName) + "' is not registered.");
    // Set before reading, so the caller has it even if the read throws. It tells what the returned
    // void pointer points at.
    if (type)
        *type = t->info;
    return Deserialize(*t->info, text, hooks);
}

} // namespace platform::json
