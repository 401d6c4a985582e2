#pragma once

// The JSON form of engine handles, so component field lists can hold references to other objects
// and components. In scene files and templates a reference is a path from a root of the same file
// ("Root/Child"); a component reference takes the first component of the field's type on that
// object. Copies made by Instantiate point references inside the copied tree at the copies.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/json/FieldList.h"

namespace platform::engine {

class GameObject;

// Read hooks of scene and template files: every object of the file exists when fields are read.
class ISceneReferenceHooks : public platform::json::ContextHooks {
public:
    // The object at `path` within the file, or null.
    virtual GameObject* ResolvePath(std::string_view path) = 0;
    // Logs an unresolved reference (field and path); the field stays empty.
    virtual void Unresolved(std::string_view path, std::string_view field, std::string_view wanted) = 0;
};

// Copy hooks of Instantiate.
class IObjectRemapHooks : public platform::json::ContextHooks {
public:
    virtual Object* MapObject(Object* original) const = 0;
};

namespace detail {
// The object itself when it passes `test`, else its first component that does.
Object* FirstMatching(GameObject* g, bool (*test)(Object*));
// "Root/Child" of a referenced object or of a component's object.
std::string ReferencePath(Object* o);
} // namespace detail

} // namespace platform::engine

namespace platform::json {

template <class T>
struct JsonTraits<platform::engine::Handle<T>> {
    using H = platform::engine::Handle<T>;

    static void Read(H& v, const Value& json, ReadContext& ctx)
    {
        if (json.IsNull()) {
            v.Reset();
            return;
        }
        if (!json.IsString())
            ctx.Fail(JsonErrorKind::Conversion,
                     std::string("Expected a reference path (text), got ") + Value::KindName(json.kind()) + ".");
        auto* hooks = ctx.Hooks<platform::engine::ISceneReferenceHooks>();
        if (!hooks)
            ctx.Fail(JsonErrorKind::Conversion, "References by path can only be read in scene files and templates.");
        const std::string& path = json.AsString();
        platform::engine::GameObject* g = hooks->ResolvePath(path);
        platform::engine::Object* o = g ? platform::engine::detail::FirstMatching(g, &Test) : nullptr;
        if (!o) {
            v.Reset();
            hooks->Unresolved(path, ctx.path().Text(), platform::engine::TypeName(typeid(T)));
            return;
        }
        if constexpr (std::is_base_of_v<platform::engine::Object, T>) v = H::From(static_cast<T*>(o));
        else v = H::From(dynamic_cast<T*>(o));
    }
    static void Write(const H& v, WriteContext& ctx)
    {
        T* p = v.get();
        if (!p) {
            ctx.writer().Null();
            return;
        }
        platform::engine::Object* o = nullptr;
        if constexpr (std::is_base_of_v<platform::engine::Object, T>) o = p;
        else o = dynamic_cast<platform::engine::Object*>(p);
        ctx.writer().String(platform::engine::detail::ReferencePath(o));
    }
    static void Copy(const H& from, H& to, CopyContext& ctx)
    {
        auto* hooks = ctx.Hooks<platform::engine::IObjectRemapHooks>();
        T* p = from.get();
        if (!hooks || !p) {
            to = from;
            return;
        }
        platform::engine::Object* o = nullptr;
        if constexpr (std::is_base_of_v<platform::engine::Object, T>) o = p;
        else o = dynamic_cast<platform::engine::Object*>(p);
        platform::engine::Object* m = o ? hooks->MapObject(o) : nullptr;
        if (!m || m == o) {
            to = from;
            return;
        }
        if constexpr (std::is_base_of_v<platform::engine::Object, T>) to = H::From(static_cast<T*>(m));
        else to = H::From(dynamic_cast<T*>(m));
    }
    static bool IsNone(const H& v) { return v.get() == nullptr; }

private:
    static bool Test(platform::engine::Object* o) { return dynamic_cast<T*>(o) != nullptr; }
};

} // namespace platform::json
