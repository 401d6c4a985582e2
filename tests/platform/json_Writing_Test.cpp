/*
 * Serialises fixture objects and compares the result with exact JSON text, then reads many of
 * those texts back with Populate or Deserialize to see that values and types survive. Plain tests
 * build a default serializer on the spot. Tests about the "$type" member share a fixture whose
 * serializer works from a registry of names. Reads that should fail go through a helper that hands
 * back the thrown exception, so that its kind, message or path can be checked. The last test
 * covers the insertion-ordered map on its own.
 */
#include "json_Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace jsontest;
using pj::JsonErrorKind;
using pj::JsonException;

namespace {

template<class F>
JsonException WritingFailure(F&& f)
{
    try {
        f();
    } catch (const JsonException& e) {
        return e;
    }
    ADD_FAILURE() << "no JsonException";
    return JsonException(JsonErrorKind::Writing, "none");
}

// The registry is declared before the serializer because members are built in that order and the
// serializer's settings take its address. The names are added only later, in SetUp, so the tests
// also rely on the serializer seeing registrations made after it was built.
class JsonTypeNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry.Register<Circle, IShape>("Circle");
        registry.Register<Square, IShape>("Square");
        // Registered without a base, so the name is known but may not fill an IShape pointer;
        // Truck below is tied to Vehicle for the same kind of check.
        registry.Register<Unrelated>("Unrelated");
        registry.Register<Truck, Vehicle>("Truck");
    }
    pj::Registry registry;
    pj::JsonSerializer json{AutoTypeNames(&registry)};
};

} // namespace

TEST(JsonWriting, BaseFieldsFirstCompactNoSpaces)
{
    Truck t;
    EXPECT_EQ(pj::JsonSerializer().Serialize(t), R"({"id":"v","wheels":4,"load":2.5})");
}

// Written into a buffer from its start, whatever it held, the same text as a new one; its room is kept.
TEST(JsonWriting, SerializingIntoABufferReplacesItsTextAndKeepsItsRoom)
{
    Truck t;
    const std::string want = pj::JsonSerializer().Serialize(t);
    // An empty buffer, one shorter than the 32-character result and one longer. The 500-character
    // one would show a tail left behind.
    for (const std::string& before : {std::string(), std::string("{\"old\":1}"), std::string(500, 'x')}) {
        SCOPED_TRACE(before.size());
        std::string out = before;
        // Reserving more than the result needs means no growth is called for, so a changed
        // capacity could only come from the buffer being swapped or shrunk.
        out.reserve(1024);
        const std::size_t room = out.capacity();
        pj::JsonSerializer().SerializeInto(pj::TypeOf<Truck>(), &t, out);
        EXPECT_EQ(out, want);
        EXPECT_EQ(out.capacity(), room);
    }
}

TEST(JsonWriting, NumbersRoundTrip)
{
    Numbers n;
    // JSON has no literals for these three values, so they are expected as the strings "NaN",
    // "Infinity" and "-Infinity".
    n.nan = std::numeric_limits<float>::quiet_NaN();
    n.inf = std::numeric_limits<double>::infinity();
    n.ninf = -std::numeric_limits<float>::infinity();
    n.keys = {{1, true}};
    pj::JsonSerializer json;
    std::string text = json.Serialize(n);
    // Each number has the shortest text that reads back to the same value in its own type: the
    // float 0.1f gives 0.1, not the longer digits it has as a double. The enum is written as its
    // number and the integer map key as a string.
    EXPECT_EQ(text, R"({"f":0.1,"d":0.1,"third":0.3333333333333333,"min":-9223372036854775808,)"
                    R"("max":9223372036854775807,"umax":18446744073709551615,"nan":"NaN","inf":"Infinity",)"
                    R"("ninf":"-Infinity","colour":7,"keys":{"1":true}})");

    Numbers back;
    // These fields are overwritten first, so the checks below can only pass if Populate really
    // stored the values from the text.
    back.f = back.d = back.third = 0;
    back.min = back.max = 0;
    back.umax = 0;
    back.colour = Colour::Red;
    json.Populate(text, back);
    EXPECT_EQ(back.f, 0.1f);
    EXPECT_EQ(back.d, 0.1);
    EXPECT_EQ(back.third, 1.0 / 3.0);
    // The 64-bit limits must not pass through a double on the way: 9223372036854775807 would be
    // rounded to 9223372036854775808.
    EXPECT_EQ(back.min, INT64_MIN);
    EXPECT_EQ(back.max, INT64_MAX);
    EXPECT_EQ(back.umax, UINT64_MAX);
    // NaN is unequal even to itself, so it needs isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(back.nan));
    EXPECT_EQ(back.inf, n.inf);
    EXPECT_EQ(back.ninf, n.ninf);
    EXPECT_EQ(back.colour, Colour::Blue);
    EXPECT_EQ(back.keys, n.keys);
}

TEST(JsonWriting, ShortestFloatTexts)
{
    struct Case {
        float f;
        const char* text;
    };
    // Whole values keep a ".0", and very large or small ones use an exponent of at least two
    // digits, as in 1e-07. Each text is also read back into a float and must give the identical
    // value.
    for (Case c : {Case{0.1f, "0.1"}, Case{1.0f, "1.0"}, Case{-3.0f, "-3.0"}, Case{1.1f, "1.1"}, Case{3.4028235e38f, "3.4028235e+38"},
                   Case{1e-7f, "1e-07"}}) {
        pj::JsonWriter w;
        w.Float(c.f);
        EXPECT_EQ(w.str(), c.text);
        float back = 0;
        pj::JsonSerializer().Populate(w.str(), back);
        EXPECT_EQ(back, c.f) << c.text;
    }
}

TEST(JsonWriting, TextsAreEscaped)
{
    pj::JsonWriter w;
    w.String("a\"b\\c\n\x01\xc3\xa9");
    EXPECT_EQ(w.str(), "\"a\\\"b\\\\c\\n\\u0001\xc3\xa9\"");
    std::string back;
    pj::JsonSerializer().Populate(w.str(), back);
    EXPECT_EQ(back, "a\"b\\c\n\x01\xc3\xa9");
}

TEST(JsonWriting, NoneIsNullUnlessLeftOut)
{
    Nullable n;
    n.pointer.reset();
    n.optional.reset();
    EXPECT_EQ(pj::JsonSerializer().Serialize(n),
              R"({"text":"t","list":[1,2],"map":{"a":1},"record":{"count":5,"label":"r"},"pointer":null,"optional":null})");
    pj::JsonSettings omit;
    omit.omitNone = true;
    // With omitNone the key goes as well as the value, and no comma is left behind after "record".
    EXPECT_EQ(pj::JsonSerializer(omit).Serialize(n), R"({"text":"t","list":[1,2],"map":{"a":1},"record":{"count":5,"label":"r"}})");
}

TEST_F(JsonTypeNames, InterfaceMemberCarriesItsTypeFirstAndReadsBackAsThatType)
{
    Drawing d;
    auto square = std::make_shared<Square>();
    square->side = 2;
    d.shape = square;
    d.circle = std::make_shared<Circle>();
    std::string text = json.Serialize(d);
    // Only the member held through the interface gets "$type", ahead of its own fields; the other
    // two are written without it.
    EXPECT_EQ(text, R"({"shape":{"$type":"Square","side":2.0},"concrete":{"radius":1.0},"circle":{"radius":1.0}})");

    // The shape starts out empty here, so Populate has to create the Square from the name in the
    // text.
    Drawing back;
    json.Populate(text, back);
    ASSERT_NE(back.shape, nullptr);
    EXPECT_EQ(back.shape->Kind(), "square");
    EXPECT_EQ(static_cast<Square&>(*back.shape).side, 2.0f);
}

TEST_F(JsonTypeNames, NoTypeNameAtTheRootNorWithoutAutoNames)
{
    std::shared_ptr<IShape> shape = std::make_shared<Circle>();
    EXPECT_EQ(json.Serialize(shape), R"({"radius":1.0})");
    Drawing d;
    d.shape = shape;
    pj::JsonSettings none;
    // The registry alone does not switch type names on: these settings know the names but write
    // none.
    none.registry = &registry;
    EXPECT_EQ(pj::JsonSerializer(none).Serialize(d), R"({"shape":{"radius":1.0},"concrete":{"radius":1.0},"circle":null})");
}

TEST_F(JsonTypeNames, UnknownOrUnassignableTypeNamesAreReadingFailures)
{
    // One name registered without a base, one not registered at all and one registered for another
    // base. The message must give both the rejected name and the wanted type, and the pointer must
    // stay empty.
    for (const char* name : {"Unrelated", "Nope", "Truck"}) {
        Drawing d;
        auto e = WritingFailure([&] { json.Populate(std::string(R"({"shape":{"$type":")") + name + R"(","x":1}})", d); });
        EXPECT_EQ(e.kind(), JsonErrorKind::Reading) << name;
        EXPECT_NE(e.message().find(name), std::string::npos) << e.message();
        EXPECT_NE(e.message().find("IShape"), std::string::npos) << e.message();
        EXPECT_EQ(d.shape, nullptr);
    }
}

TEST_F(JsonTypeNames, AnExistingObjectIsFilledInPlace)
{
    Drawing d;
    auto circle = std::make_shared<Circle>();
    d.shape = circle;
    // The type name does not replace an object that is already there: the Circle stays, the same
    // pointer is kept and its radius becomes 4.
    json.Populate(R"({"shape":{"$type":"Square","radius":4}})", d);
    EXPECT_EQ(d.shape, circle);
    EXPECT_EQ(circle->radius, 4.0f);
}

TEST_F(JsonTypeNames, AnEmptyInterfacePointerWithoutTypeNameCannotBeMade)
{
    Drawing d;
    // With no object to fill and no name to create one from, the read fails, and the exception's
    // path points at the member concerned.
    EXPECT_EQ(WritingFailure([&] { json.Populate(R"({"shape":{"radius":4}})", d); }).path(), "shape");
}

TEST_F(JsonTypeNames, DeserializeHonoursAnAssignableRootTypeName)
{
    auto v = json.Deserialize<Vehicle>(R"({"$type":"Truck","id":"t1","load":9})");
    ASSERT_NE(dynamic_cast<Truck*>(v.get()), nullptr);
    EXPECT_EQ(v->id, "t1");
    EXPECT_EQ(static_cast<Truck&>(*v).load, 9.0);
    // Circle is a registered name, but for IShape, so it cannot be the root of a Vehicle read.
    EXPECT_EQ(WritingFailure([&] { json.Deserialize<Vehicle>(R"({"$type":"Circle"})"); }).kind(), JsonErrorKind::Reading);

    // This overload picks the type by name at run time and returns an untyped owner. The reported
    // type is asserted before the cast because nothing else tells what the pointer refers to.
    const pj::TypeInfo* type = nullptr;
    auto any = json.Deserialize("Truck", R"({"wheels":6})", &type);
    ASSERT_EQ(type, &pj::TypeOf<Truck>());
    EXPECT_EQ(static_cast<Truck*>(any.get())->wheels, 6);
}

TEST_F(JsonTypeNames, RootIsWrittenAndPopulatedThroughItsDynamicType)
{
    Truck t;
    // Seen through a Vehicle reference, yet load is written and read too, so the serializer must
    // look up the object's real type.
    Vehicle& v = t;
    EXPECT_EQ(json.Serialize(v), R"({"id":"v","wheels":4,"load":2.5})");
    json.Populate(R"({"load":1})", v);
    EXPECT_EQ(t.load, 1.0);
}

TEST(JsonWriting, OrderedMapKeepsInsertionOrderWithHashedLookup)
{
    pj::OrderedMap<std::string, int> m;
    m["b"] = 1;
    m["a"] = 2;
    m.insert_or_assign("c", 3);
    // Assigning to a present key keeps its place: b, a, c stays in that order with b now 4, and
    // erasing a leaves b 4, c 3.
    m.insert_or_assign("b", 4);
    EXPECT_EQ(m.erase("a"), 1u);
    std::vector<std::pair<std::string, int>> items(m.begin(), m.end());
    EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{{"b", 4}, {"c", 3}}));
    // The entry for c moved up one place when a was erased, and lookup by key must still find it.
    EXPECT_EQ(m.at("c"), 3);
    EXPECT_FALSE(m.contains("a"));
}
