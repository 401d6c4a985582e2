#pragma once

// Field lists for the glm types the system stores: members x, y, z, w. They are written
// as objects ({"x":1.0,"y":2.0}); reading also takes the array form of scene files
// ([x, y, z], quaternions [x, y, z, w]).

#include "platform/json/FieldList.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform::json {

template<class T> class FieldList;
template<class T> struct Describe;
template<class T> struct JsonTraits;
template<class T> const FieldListBase& FieldsOf();
template<class T> const TypeInfo& TypeOf();

template<int N, class S, glm::qualifier Q>
struct Describe<glm::vec<N, S, Q>> {
    using V = glm::vec<N, S, Q>;
    static void Fields(FieldList<V>& f)
    {
        f.Field("x", &V::x);
        f.Field("y", &V::y);
        if constexpr (N > 2)
            f.Field("z", &V::z);
        if constexpr (N > 3)
            f.Field("w", &V::w);
    }
};

template<class S, glm::qualifier Q>
struct Describe<glm::qua<S, Q>> {
    using V = glm::qua<S, Q>;
    static void Fields(FieldList<V>& f)
    {
        f.Field("x", &V::x);
        f.Field("y", &V::y);
        f.Field("z", &V::z);
        f.Field("w", &V::w);
    }
};

namespace detail {

// Object or array form for glm vectors and quaternions; null resets to the default.
template<class V, int N>
struct GlmTraits {
    static void Read(V& v, const Value& json, ReadContext& ctx)
    {
        if (json.IsNull()) {
            v = V();
            return;
        }
        if (json.IsArray()) {
            const Array& items = json.AsArray();
            if (items.size() != static_cast<std::size_t>(N))
                ctx.Fail(JsonErrorKind::Conversion, "Expected an array of " + std::to_string(N) + " numbers for "
                                                        + TypeOf<V>().name + ".");
            V fresh = v;
            KeyPath& path = ctx.path();
            for (int i = 0; i < N; ++i) {
                path.PushIndex(static_cast<std::size_t>(i));
                ReadValue(fresh[i], items[static_cast<std::size_t>(i)], ctx);
                path.Pop();
            }
            ctx.CheckCut(json);
            v = fresh;
            return;
        }
        FieldsOf<V>().ReadObject(&v, json, ctx, TypeOf<V>());
    }
    static void Write(const V& v, WriteContext& ctx) { FieldsOf<V>().WriteObject(&v, ctx); }
    static void Copy(const V& from, V& to, CopyContext&) { to = from; }
    static bool IsNone(const V&) { return false; }
};

} // namespace detail

template<int N, class S, glm::qualifier Q>
struct JsonTraits<glm::vec<N, S, Q>> : detail::GlmTraits<glm::vec<N, S, Q>, N> {};
// Arrays list a quaternion as [x, y, z, w], whatever glm's own storage order.
template<class S, glm::qualifier Q>
struct JsonTraits<glm::qua<S, Q>> {
    using V = glm::qua<S, Q>;
    static void Read(V& v, const Value& json, ReadContext& ctx)
    {
        if (json.IsArray()) {
            glm::vec<4, S, Q> xyzw(v.x, v.y, v.z, v.w);
            detail::GlmTraits<glm::vec<4, S, Q>, 4>::Read(xyzw, json, ctx);
            v = V(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
            return;
        }
        if (json.IsNull()) {
            v = V();
            return;
        }
        FieldsOf<V>().ReadObject(&v, json, ctx, TypeOf<V>());
    }
    static void Write(const V& v, WriteContext& ctx) { FieldsOf<V>().WriteObject(&v, ctx); }
    static void Copy(const V& from, V& to, CopyContext&) { to = from; }
    static bool IsNone(const V&) { return false; }
};

} // namespace platform::json
