/*
 * Defines the records the JSON tests fill and write, each with a JsonFields list that ties keys to
 * members and fixes the order of the output. Between them they cover nested values, pointers,
 * maps, number limits, an interface, a base class and a class template. Tests compare against the
 * default values and exact output order, so changing a default, a key or the order of a list
 * changes what they expect.
 */
#pragma once

// Small record types the JSON tests read and write.

#include "platform/json/FieldList.h"
#include "platform/json/JsonSerializer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jsontest {

namespace pj = platform::json;

struct Inner {
    int32_t count = 0;
    std::string label;
    // Compares member by member, which lets tests check a whole record against a literal such as
    // Inner{1, "new"}.
    bool operator==(const Inner&) const = default;
    static void JsonFields(pj::FieldList<Inner>& f)
    {
        f.Field("count", &Inner::count);
        f.Field("label", &Inner::label);
    }
};

// Has one number field per width, so each range can be tested by itself; small, for example, ends
// at 255.
struct Stats {
    int32_t level = 0;
    int64_t big = 0;
    uint8_t small = 0;
    float speed = 0;
    double money = 0;
    std::string name;
    std::vector<int32_t> list;
    static void JsonFields(pj::FieldList<Stats>& f)
    {
        f.Field("level", &Stats::level);
        f.Field("big", &Stats::big);
        f.Field("small", &Stats::small);
        f.Field("speed", &Stats::speed);
        f.Field("money", &Stats::money);
        f.Field("name", &Stats::name);
        f.Field("list", &Stats::list);
    }
};

// Holds Inner by value, through a pointer and as a map entry, since a read treats the three
// differently: the first two are updated in place, while a map entry is replaced.
struct Nest {
    Inner inner;
    std::shared_ptr<Inner> innerPtr;
    pj::OrderedMap<std::string, std::shared_ptr<Inner>> map;
    Stats stats;
    static void JsonFields(pj::FieldList<Nest>& f)
    {
        f.Field("inner", &Nest::inner);
        f.Field("innerPtr", &Nest::innerPtr);
        f.Field("map", &Nest::map);
        f.Field("stats", &Nest::stats);
    }
};

// Each member starts with something in it, so a null that had no effect would be noticed.
struct Nullable {
    std::string text = "t";
    std::vector<int32_t> list{1, 2};
    std::map<std::string, int32_t> map{{"a", 1}};
    Inner record{5, "r"};
    std::shared_ptr<Inner> pointer = std::make_shared<Inner>();
    std::optional<int32_t> optional = 4;
    static void JsonFields(pj::FieldList<Nullable>& f)
    {
        f.Field("text", &Nullable::text);
        f.Field("list", &Nullable::list);
        f.Field("map", &Nullable::map);
        f.Field("record", &Nullable::record);
        f.Field("pointer", &Nullable::pointer);
        f.Field("optional", &Nullable::optional);
    }
};

// The values leave gaps and skip zero, so a position in the list cannot pass for a value.
enum class Colour : int32_t { Red = 1, Blue = 7 };

struct Numbers {
    // The float and the double nearest to 0.1 are different numbers, so each needs to be handled
    // in its own precision.
    float f = 0.1f;
    double d = 0.1;
    double third = 1.0 / 3.0;
    int64_t min = INT64_MIN;
    // A double cannot hold this exactly and would round it up to 9223372036854775808, one past the
    // range, so it must not pass through floating point. The unsigned maximum below does not fit
    // int64_t either.
    int64_t max = INT64_MAX;
    uint64_t umax = UINT64_MAX;
    // This and the next two start at zero; a test must set them to get the non-finite values.
    float nan = 0;
    double inf = 0;
    float ninf = 0;
    Colour colour = Colour::Blue;
    std::map<int32_t, bool> keys;
    static void JsonFields(pj::FieldList<Numbers>& f)
    {
        f.Field("f", &Numbers::f);
        f.Field("d", &Numbers::d);
        f.Field("third", &Numbers::third);
        f.Field("min", &Numbers::min);
        f.Field("max", &Numbers::max);
        f.Field("umax", &Numbers::umax);
        f.Field("nan", &Numbers::nan);
        f.Field("inf", &Numbers::inf);
        f.Field("ninf", &Numbers::ninf);
        f.Field("colour", &Numbers::colour);
        f.Field("keys", &Numbers::keys);
    }
};

// Shapes behind an interface, registered by name.
struct IShape {
    // IShape is abstract and has no field list, so an object behind an IShape pointer needs a
    // concrete type from elsewhere.
    virtual ~IShape() = default;
    virtual std::string Kind() const = 0;
};

struct Circle : IShape {
    float radius = 1;
    std::string Kind() const override { return "circle"; }
    static void JsonFields(pj::FieldList<Circle>& f) { f.Field("radius", &Circle::radius); }
};

struct Square : IShape {
    float side = 1;
    std::string Kind() const override { return "square"; }
    static void JsonFields(pj::FieldList<Square>& f) { f.Field("side", &Square::side); }
};

// Does not derive from IShape, so an IShape pointer cannot hold it.
struct Unrelated {
    int32_t x = 0;
    static void JsonFields(pj::FieldList<Unrelated>& f) { f.Field("x", &Unrelated::x); }
};

// Covers three cases: a pointer whose declared type is abstract, a plain value, and a pointer
// whose declared type can be created as it stands.
struct Drawing {
    std::shared_ptr<IShape> shape;
    Circle concrete;
    std::shared_ptr<Circle> circle;
    static void JsonFields(pj::FieldList<Drawing>& f)
    {
        f.Field("shape", &Drawing::shape);
        f.Field("concrete", &Drawing::concrete);
        f.Field("circle", &Drawing::circle);
    }
};

// A base and a derived type: the base's fields come first.
struct Vehicle {
    std::string id = "v";
    int32_t wheels = 4;
    virtual ~Vehicle() = default;
    static void JsonFields(pj::FieldList<Vehicle>& f)
    {
        f.Field("id", &Vehicle::id);
        f.Field("wheels", &Vehicle::wheels);
    }
};

struct Truck : Vehicle {
    double load = 2.5;
    static void JsonFields(pj::FieldList<Truck>& f)
    {
        // Listing the base first gives the key order id, wheels, load.
        f.Base<Vehicle>();
        f.Field("load", &Truck::load);
    }
};

// A class template with a field list, as the generic game-data models are.
template<class R>
struct Catalogue {
    pj::OrderedMap<std::string, R> items;
    static void JsonFields(pj::FieldList<Catalogue>& f) { f.Field("items", &Catalogue::items); }
};

// Stores the pointer without taking ownership, so the registry must live as long as the settings
// are in use.
inline pj::JsonSettings AutoTypeNames(const pj::Registry* registry)
{
    pj::JsonSettings s;
    s.typeNames = pj::TypeNameHandling::Auto;
    s.registry = registry;
    return s;
}

} // namespace jsontest
