#pragma once

// JSON forms of the standard value kinds. Included by FieldList.h; not used alone.

#include "platform/json/OrderedMap.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::json {

namespace detail {

std::string NumberText(const Value& json);
[[noreturn]] void FailConvert(ReadContext& ctx, const Value& json, const char* typeName);

template<class I>
const char* IntegerName()
{
    constexpr bool s = std::is_signed_v<I>;
    switch (sizeof(I)) {
    case 1: return s ? "Int8" : "UInt8";
    case 2: return s ? "Int16" : "UInt16";
    case 4: return s ? "Int32" : "UInt32";
    default: return s ? "Int64" : "UInt64";
    }
}

// A whole number within I's range, or a conversion failure.
template<class I>
I ReadInteger(const Value& json, ReadContext& ctx)
{
    using L = std::numeric_limits<I>;
    switch (json.kind()) {
    case Value::Kind::Integer: {
        std::int64_t x = json.AsInteger();
        if constexpr (std::is_signed_v<I>) {
            if (x >= static_cast<std::int64_t>(L::min()) && x <= static_cast<std::int64_t>(L::max()))
                return static_cast<I>(x);
        } else {
            if (x >= 0 && static_cast<std::uint64_t>(x) <= static_cast<std::uint64_t>(L::max()))
                return static_cast<I>(x);
        }
        break;
    }
    case Value::Kind::Unsigned: {
        std::uint64_t x = json.AsUnsigned();
        if (x <= static_cast<std::uint64_t>(L::max()))
            return static_cast<I>(x);
        break;
    }
    case Value::Kind::Float: {
        double d = json.AsDouble();
        // A whole number written with a fraction part or exponent ("3.0", "1e3").
        if (std::isfinite(d) && std::trunc(d) == d && d >= static_cast<double>(L::min())
            && d < 2.0 * (static_cast<double>(L::max() / 2 + 1)))
            return static_cast<I>(d);
        break;
    }
    default: break;
    }
    FailConvert(ctx, json, IntegerName<I>());
}

template<class F>
F ReadFloating(const Value& json, ReadContext& ctx)
{
    if (json.IsNumber())
        return static_cast<F>(json.AsDouble());
    if (json.IsString()) {
        const std::string& s = json.AsString();
        if (s == "NaN")
            return std::numeric_limits<F>::quiet_NaN();
        if (s == "Infinity")
            return std::numeric_limits<F>::infinity();
        if (s == "-Infinity")
            return -std::numeric_limits<F>::infinity();
    }
    FailConvert(ctx, json, sizeof(F) == 4 ? "Single" : "Double");
}

// Map keys: texts as they are, integers and enumerations as decimal texts.
template<class K, class = void>
struct KeyText;

template<>
struct KeyText<std::string> {
    static const std::string& ToText(const std::string& k) { return k; }
    static std::string FromText(const std::string& t, ReadContext&) { return t; }
    static void PushPath(KeyPath& p, const std::string& k) { p.PushKey(k); }
};

template<class K>
struct KeyText<K, std::enable_if_t<std::is_integral_v<K> || std::is_enum_v<K>>> {
    using N = std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
    static std::string ToText(K k)
    {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof(buf), static_cast<N>(k));
        return std::string(buf, r.ptr);
    }
    static K FromText(const std::string& t, ReadContext& ctx)
    {
        N n{};
        auto r = std::from_chars(t.data(), t.data() + t.size(), n);
        if (r.ec != std::errc() || r.ptr != t.data() + t.size() || t.empty())
            ctx.Fail(JsonErrorKind::Conversion, "Could not convert map key '" + t + "' to " + IntegerName<N>() + ".");
        return static_cast<K>(n);
    }
    static void PushPath(KeyPath& p, K k) { p.PushNumber(static_cast<long long>(k)); }
};

template<class Map>
struct MapTraits {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;

    // Each key of the text gets a new value read from the text; other keys stay.
    static void Read(Map& map, const Value& json, ReadContext& ctx)
    {
        if (json.IsNull()) {
            map.clear();
            return;
        }
        if (!json.IsObject())
            ctx.Fail(JsonErrorKind::Conversion, std::string("Expected an object for a map, got ") + Value::KindName(json.kind()) + ".");
        KeyPath& path = ctx.path();
        std::vector<PartReport>* reports = ctx.TakeEntriesOnTheirOwn() ? ctx.partReports() : nullptr;
        for (const Member& m : json.AsObject()) {
            const std::size_t depth = path.depth();
            path.PushKey(m.key);
            if (!reports) {
                K key = KeyText<K>::FromText(m.key, ctx);
                V fresh{};
                ReadValue(fresh, m.value, ctx);
                map.insert_or_assign(std::move(key), std::move(fresh));
                path.Pop();
                continue;
            }
            // An entry read on its own: one that does not fit is skipped and told, the rest are read.
            try {
                K key = KeyText<K>::FromText(m.key, ctx);
                V fresh{};
                ReadValue(fresh, m.value, ctx);
                map.insert_or_assign(std::move(key), std::move(fresh));
            } catch (const JsonException& e) {
                if (ctx.cutReached())
                    throw;
                reports->push_back({e.path().empty() ? path.Text() : e.path(), e.message()});
            } catch (const std::exception& e) {
                if (ctx.cutReached())
                    throw;
                reports->push_back({path.Text(), e.what()});
            }
            path.Truncate(depth);
        }
        ctx.CheckCut(json);
    }
    static void Write(const Map& map, WriteContext& ctx)
    {
        JsonWriter& w = ctx.writer();
        w.StartObject();
        const bool omitNone = ctx.omitNone();
        KeyPath& path = ctx.path();
        for (const auto& [key, value] : map) {
            if (omitNone && JsonTraits<V>::IsNone(value))
                continue;
            w.Key(KeyText<K>::ToText(key));
            KeyText<K>::PushPath(path, key);
            WriteValue(value, ctx);
            path.Pop();
        }
        w.EndObject();
    }
    static void Copy(const Map& from, Map& to, CopyContext& ctx)
    {
        Map result;
        for (const auto& [key, value] : from) {
            V copy{};
            CopyValue(value, copy, ctx);
            result.insert_or_assign(key, std::move(copy));
        }
        to = std::move(result);
    }
    static bool IsNone(const Map&) { return false; }
};

template<class T> struct ScalarCopy {
    static void Copy(const T& from, T& to, CopyContext&) { to = from; }
    static bool IsNone(const T&) { return false; }
};

} // namespace detail

template<>
struct JsonTraits<bool> : detail::ScalarCopy<bool> {
    static void Read(bool& v, const Value& json, ReadContext& ctx)
    {
        if (!json.IsBool())
            detail::FailConvert(ctx, json, "Boolean");
        v = json.AsBool();
    }
    static void Write(bool v, WriteContext& ctx) { ctx.writer().Bool(v); }
};

template<class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
struct JsonTraits<I> : detail::ScalarCopy<I> {
    static void Read(I& v, const Value& json, ReadContext& ctx) { v = detail::ReadInteger<I>(json, ctx); }
    static void Write(I v, WriteContext& ctx)
    {
        if constexpr (std::is_signed_v<I>)
            ctx.writer().Int(static_cast<std::int64_t>(v));
        else
            ctx.writer().UInt(static_cast<std::uint64_t>(v));
    }
};

template<class F>
    requires std::is_floating_point_v<F>
struct JsonTraits<F> : detail::ScalarCopy<F> {
    static void Read(F& v, const Value& json, ReadContext& ctx) { v = detail::ReadFloating<F>(json, ctx); }
    static void Write(F v, WriteContext& ctx)
    {
        if constexpr (std::is_same_v<F, float>)
            ctx.writer().Float(v);
        else
            ctx.writer().Double(static_cast<double>(v));
    }
};

// Enumerations as their numbers.
template<class E>
    requires std::is_enum_v<E>
struct JsonTraits<E> : detail::ScalarCopy<E> {
    using N = std::underlying_type_t<E>;
    static void Read(E& v, const Value& json, ReadContext& ctx) { v = static_cast<E>(detail::ReadInteger<N>(json, ctx)); }
    static void Write(E v, WriteContext& ctx) { JsonTraits<N>::Write(static_cast<N>(v), ctx); }
};

template<>
struct JsonTraits<std::string> : detail::ScalarCopy<std::string> {
    static void Read(std::string& v, const Value& json, ReadContext& ctx)
    {
        switch (json.kind()) {
        case Value::Kind::String: v = json.AsString(); return;
        case Value::Kind::Null: v.clear(); return;
        case Value::Kind::Integer:
        case Value::Kind::Unsigned:
        case Value::Kind::Float: v = detail::NumberText(json); return;
        default: detail::FailConvert(ctx, json, "String");
        }
    }
    static void Write(const std::string& v, WriteContext& ctx) { ctx.writer().String(v); }
};

// Raw JSON values, kept as they are.
template<>
struct JsonTraits<Value> : detail::ScalarCopy<Value> {
    static void Read(Value& v, const Value& json, ReadContext&) { v = json; }
    static void Write(const Value& v, WriteContext& ctx) { ctx.writer().Write(v); }
};

// Lists are replaced whole, never appended to.
template<class T, class A>
struct JsonTraits<std::vector<T, A>> {
    using List = std::vector<T, A>;
    static void Read(List& v, const Value& json, ReadContext& ctx)
    {
        if (json.IsNull()) {
            v.clear();
            return;
        }
        if (!json.IsArray())
            ctx.Fail(JsonErrorKind::Conversion, std::string("Expected an array, got ") + Value::KindName(json.kind()) + ".");
        const Array& items = json.AsArray();
        List fresh;
        fresh.reserve(items.size());
        KeyPath& path = ctx.path();
        for (std::size_t i = 0; i < items.size(); ++i) {
            path.PushIndex(i);
            T item{};
            ReadValue(item, items[i], ctx);
            fresh.push_back(std::move(item));
            path.Pop();
        }
        ctx.CheckCut(json);
        v = std::move(fresh);
    }
    static void Write(const List& v, WriteContext& ctx)
    {
        JsonWriter& w = ctx.writer();
        w.StartArray();
        KeyPath& path = ctx.path();
        for (std::size_t i = 0; i < v.size(); ++i) {
            path.PushIndex(i);
            if constexpr (std::is_same_v<T, bool>)
                w.Bool(v[i]);
            else
                WriteValue(v[i], ctx);
            path.Pop();
        }
        w.EndArray();
    }
    static void Copy(const List& from, List& to, CopyContext& ctx)
    {
        if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            (void)ctx;
            to = from;
        } else {
            List result(from.size());
            for (std::size_t i = 0; i < from.size(); ++i)
                CopyValue(from[i], result[i], ctx);
            to = std::move(result);
        }
    }
    static bool IsNone(const List&) { return false; }
};

template<class T, std::size_t N>
struct JsonTraits<std::array<T, N>> {
    using List = std::array<T, N>;
    static void Read(List& v, const Value& json, ReadContext& ctx)
    {
        if (json.IsNull()) {
            v = List{};
            return;
        }
        if (!json.IsArray() || json.AsArray().size() != N)
            ctx.Fail(JsonErrorKind::Conversion, "Expected an array of " + std::to_string(N) + " items.");
        List fresh{};
        KeyPath& path = ctx.path();
        for (std::size_t i = 0; i < N; ++i) {
            path.PushIndex(i);
            ReadValue(fresh[i], json.AsArray()[i], ctx);
            path.Pop();
        }
        ctx.CheckCut(json);
        v = std::move(fresh);
    }
    static void Write(const List& v, WriteContext& ctx)
    {
        ctx.writer().StartArray();
        for (std::size_t i = 0; i < N; ++i) {
            ctx.path().PushIndex(i);
            WriteValue(v[i], ctx);
            ctx.path().Pop();
        }
        ctx.writer().EndArray();
    }
    static void Copy(const List& from, List& to, CopyContext& ctx)
    {
        for (std::size_t i = 0; i < N; ++i)
            CopyValue(from[i], to[i], ctx);
    }
    static bool IsNone(const List&) { return false; }
};

template<class K, class V, class C, class A>
struct JsonTraits<std::map<K, V, C, A>> : detail::MapTraits<std::map<K, V, C, A>> {};
template<class K, class V, class H, class E, class A>
struct JsonTraits<std::unordered_map<K, V, H, E, A>> : detail::MapTraits<std::unordered_map<K, V, H, E, A>> {};
template<class K, class V, class H, class E>
struct JsonTraits<OrderedMap<K, V, H, E>> : detail::MapTraits<OrderedMap<K, V, H, E>> {};

template<class T>
struct JsonTraits<std::optional<T>> {
    static void Read(std::optional<T>& v, const Value& json, ReadContext& ctx)
    {
        if (json.IsNull()) {
            v.reset();
            return;
        }
        if (v) {
            ReadValue(*v, json, ctx);
            return;
        }
        T fresh{};
        ReadValue(fresh, json, ctx);
        v = std::move(fresh);
    }
    static void Write(const std::optional<T>& v, WriteContext& ctx)
    {
        if (!v)
            ctx.writer().Null();
        else
            WriteValue(*v, ctx);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, CopyContext& ctx)
    {
        if (!from) {
            to.reset();
            return;
        }
        if (!to)
            to.emplace();
        CopyValue(*from, *to, ctx);
    }
    static bool IsNone(const std::optional<T>& v) { return !v.has_value(); }
};

namespace detail {

// Populates an existing object through its dynamic type when that type is registered.
template<class T>
void ReadInPlace(T& object, const Value& json, ReadContext& ctx)
{
    if constexpr (std::is_polymorphic_v<T>) {
        if (DynamicType d = DynamicTypeOf(object, ctx.registry()); d.info) {
            ctx.Read(*d.info, dynamic_cast<void*>(&object), json);
            return;
        }
    }
    ReadValue(object, json, ctx);
}

// Writes an object through its dynamic type when that type is registered, with its
// type name first when asked.
template<class T>
void WriteDynamic(const T& object, WriteContext& ctx, bool withTypeName)
{
    if constexpr (std::is_polymorphic_v<T>) {
        if (DynamicType d = DynamicTypeOf(object, ctx.registry()); d.info) {
            if (withTypeName && ctx.typeNames() && d.registered)
                ctx.SetPendingTypeName(&d.registered->name);
            ctx.Write(*d.info, dynamic_cast<const void*>(&object));
            ctx.SetPendingTypeName(nullptr);
            return;
        }
    }
    WriteValue(object, ctx);
}

} // namespace detail

// Objects behind pointers: an existing object is filled in place (keeping its
// identity); an empty pointer gets a new object of the declared type or of the
// registered type named by "$type". Copies share the object.
template<class T>
struct JsonTraits<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& v, const Value& json, ReadContext& ctx)
    {
        if (json.IsNull()) {
            v.reset();
            return;
        }
        const RegisteredType* named = nullptr;
        if (json.IsObject() && ctx.typeNames()) {
            named = detail::CheckTypeName(json, TypeOf<T>(), ctx);
            if (named)
                ctx.MarkTypeNameChecked(json);
        }
        if (v) {
            detail::ReadInPlace(*v, json, ctx);
            return;
        }
        if (named && named->info->type != std::type_index(typeid(T))) {
            RegisteredType::Created made = named->CreateAs(std::type_index(typeid(T)));
            if (!made.object)
                ctx.Fail(JsonErrorKind::Reading, "Could not create an instance of type " + named->name + ".");
            ctx.Read(*named->info, made.object, json);
            v = std::static_pointer_cast<T>(made.asBase);
            return;
        }
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            auto fresh = std::make_shared<T>();
            ReadValue(*fresh, json, ctx);
            v = std::move(fresh);
        } else {
            ctx.Fail(JsonErrorKind::Reading, "Could not create an instance of type " + TypeOf<T>().name
                                                 + ". Type is an interface or abstract class and cannot be instantiated.");
        }
    }
    static void Write(const std::shared_ptr<T>& v, WriteContext& ctx)
    {
        if (!v) {
            ctx.writer().Null();
            return;
        }
        detail::WriteDynamic(*v, ctx, true);
    }
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, CopyContext&) { to = from; }
    static bool IsNone(const std::shared_ptr<T>& v) { return v == nullptr; }
};

} // namespace platform::json
