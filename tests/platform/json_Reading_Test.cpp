/*
 * Tests what Populate does to objects that already hold values: what it keeps, replaces, clears or
 * rejects. Most failure tests run the read inside Failure, which hands back the caught exception
 * so that its kind and key path can be checked. Malformed text gives the kind Reading, and a
 * well-formed value that does not suit its field gives Conversion. A failed read is not rolled
 * back, so several tests also check which fields were set before it stopped.
 */
#include "json_Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace jsontest;
using pj::JsonErrorKind;
using pj::JsonException;

namespace {

pj::JsonSerializer Plain() { return pj::JsonSerializer(); }

// Runs the callable and returns a copy of the JsonException it throws. Other exception types pass
// through to the test framework.
template<class F>
JsonException Failure(F&& f)
{
    try {
        f();
    } catch (const JsonException& e) {
        return e;
    }
    // Records the failure without leaving, because a value must still be returned. The kind
    // Writing matches none of the kinds expected here, so a check on it fails too.
    ADD_FAILURE() << "no JsonException";
    return JsonException(JsonErrorKind::Writing, "none");
}

} // namespace

TEST(JsonReading, NestedObjectsKeepIdentityAndMapsReplaceOnlyCarriedKeys)
{
    Nest n;
    n.innerPtr = std::make_shared<Inner>(Inner{1, "old"});
    auto keptEntry = std::make_shared<Inner>(Inner{2, "kept"});
    // Holding the old object here keeps it alive after the map lets go of it, so its address
    // cannot be reused and the later comparison is reliable.
    auto replacedEntry = std::make_shared<Inner>(Inner{3, "replaced"});
    n.map["stay"] = keptEntry;
    n.map["swap"] = replacedEntry;
    Inner* innerAddress = &n.inner;
    Inner* pointee = n.innerPtr.get();

    Plain().Populate(R"({"inner":{"count":9},"innerPtr":{"label":"new"},"map":{"swap":{"count":30},"added":{"label":"a"}}})", n);

    EXPECT_EQ(&n.inner, innerAddress);
    EXPECT_EQ(n.inner.count, 9);
    ASSERT_EQ(n.innerPtr.get(), pointee);
    // Only the label was in the text, so the count of 1 survives in the same object.
    EXPECT_EQ(*n.innerPtr, (Inner{1, "new"}));
    EXPECT_EQ(n.map["stay"], keptEntry);
    ASSERT_NE(n.map["swap"], replacedEntry);
    EXPECT_EQ(*n.map["swap"], (Inner{30, ""})) << "a carried key gets a new object read from the text";
    EXPECT_EQ(n.map["added"]->label, "a");
    std::vector<std::string> order;
    for (const auto& [k, v] : n.map)
        order.push_back(k);
    // A replaced entry keeps its position, and a new key goes to the end.
    EXPECT_EQ(order, (std::vector<std::string>{"stay", "swap", "added"}));
}

TEST(JsonReading, ListsAreReplacedUnknownKeysIgnoredMissingKeysKept)
{
    Stats s;
    s.list = {1, 2};
    s.name = "keep";
    // The unknown key carries nested content, which has to be skipped as a whole for the read to
    // go on.
    Plain().Populate(R"({"list":[3],"nobody":{"deep":[1,2,3]}})", s);
    EXPECT_EQ(s.list, (std::vector<int32_t>{3}));
    EXPECT_EQ(s.name, "keep");
}

TEST(JsonReading, MalformedTextFailsAfterSettingWhatCameBefore)
{
    Stats s;
    s.level = 7;
    s.name = "n";
    s.list = {5};
    // The text ends inside the list. The two fields before it are already set and stay so, while
    // the list still holds its old element.
    auto e = Failure([&] { Plain().Populate(R"({"level":1,"name":"x","list":[1,2)", s); });
    EXPECT_EQ(e.kind(), JsonErrorKind::Reading);
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.name, "x");
    EXPECT_EQ(s.list, (std::vector<int32_t>{5})) << "a list cut short is not handed over";

    Stats t;
    t.level = 5;
    // Here the text stops right after a colon, so big has no value to take and keeps its zero.
    auto e2 = Failure([&] { Plain().Populate(R"({"level":1,"big":)", t); });
    EXPECT_EQ(e2.kind(), JsonErrorKind::Reading);
    EXPECT_EQ(t.level, 1);
    EXPECT_EQ(t.big, 0);

    auto e3 = Failure([&] { Plain().Populate("nonsense", t); });
    EXPECT_EQ(e3.kind(), JsonErrorKind::Reading);
}

TEST(JsonReading, HostileNestingIsAReadingFailure)
{
    // Reading one level per bracket without a limit could exhaust the stack; the read must end in
    // an exception instead.
    std::string deep(100000, '[');
    Stats s;
    EXPECT_EQ(Failure([&] { Plain().Populate(deep, s); }).kind(), JsonErrorKind::Reading);
}

namespace {
// Wraps int in N vectors by recursion: DeepListOf<2>::type is a vector of vectors of int.
template<int N>
struct DeepListOf {
    using type = std::vector<typename DeepListOf<N - 1>::type>;
};
// Ends the recursion, and must be declared before DeepLists asks for nine levels.
template<>
struct DeepListOf<0> {
    using type = int;
};
struct DeepLists {
    DeepListOf<9>::type deep;
    int after = 0;
    static void JsonFields(pj::FieldList<DeepLists>& f)
    {
        f.Field("deep", &DeepLists::deep);
        f.Field("after", &DeepLists::after);
    }
};
} // namespace

// The key path is named in full however deep the failure lies, and a path that went deep is back at
// its start for the next key.
TEST(JsonReading, AFailureDeepDownNamesItsWholePath)
{
    struct Case {
        const char* text;
        const char* path;
    };
    // The first case fails at the innermost int. The second has moved on to other indices at
    // several levels, so stale ones would show. The third fails after a deep list was read in
    // full, and the fourth has a string where the ninth list should begin.
    const Case cases[] = {
        {R"({"deep":[[[[[[[[["x"]]]]]]]]]})", "deep[0][0][0][0][0][0][0][0][0]"},
        {R"({"deep":[[[[[[[[[1,2]],[[3,"x"]]]]]]]]]})", "deep[0][0][0][0][0][0][1][0][1]"},
        {R"({"deep":[[[[[[[[[1]]]]]]]]],"after":"x"})", "after"},
        {R"({"deep":[[[[[[[["x"]]]]]]]]})", "deep[0][0][0][0][0][0][0][0]"},
    };
    for (const Case& c : cases) {
        // A new object per case keeps one failure from affecting the next.
        DeepLists d;
        EXPECT_EQ(Failure([&] { Plain().Populate(c.text, d); }).path(), c.path) << c.text;
    }
    DeepLists d;
    Plain().Populate(R"({"deep":[[[[[[[[[5]]]]]]]]],"after":3})", d);
    EXPECT_EQ(d.deep[0][0][0][0][0][0][0][0][0], 5);
    EXPECT_EQ(d.after, 3);
}

struct IntCase {
    const char* text;
};

class JsonIntegerConversion : public ::testing::TestWithParam<IntCase> {};

TEST_P(JsonIntegerConversion, FailsNamingTheKeyPathAndKeepsEarlierFields)
{
    Nest n;
    n.stats.level = 42;
    // The parameter goes in as raw JSON, so a string case has to bring its own quotes. The inner
    // object comes first, to show that it is set before the failure.
    std::string text = std::string(R"({"inner":{"count":3},"stats":{"level":)") + GetParam().text + "}}";
    auto e = Failure([&] { Plain().Populate(text, n); });
    EXPECT_EQ(e.kind(), JsonErrorKind::Conversion);
    EXPECT_EQ(e.path(), "stats.level");
    EXPECT_NE(std::string(e.what()).find("Path 'stats.level'"), std::string::npos) << e.what();
    EXPECT_EQ(n.stats.level, 42);
    EXPECT_EQ(n.inner.count, 3);
}

// Each text is valid JSON that an int32_t cannot take: a fraction, wrong types, 3e9, which is
// whole but too large, and 2147483648, one above the maximum.
INSTANTIATE_TEST_SUITE_P(JsonInt32, JsonIntegerConversion,
                         ::testing::Values(IntCase{"1.5"}, IntCase{"null"}, IntCase{"3e9"}, IntCase{"\"x\""},
                                           IntCase{"true"}, IntCase{"2147483648"}, IntCase{"{}"}));

TEST(JsonReading, IntegerRangesPerWidth)
{
    Stats s;
    // Each value sits exactly on a limit of its type and must be accepted.
    Plain().Populate(R"({"small":255,"big":-9223372036854775808,"level":-2147483648})", s);
    EXPECT_EQ(s.small, 255);
    EXPECT_EQ(s.big, INT64_MIN);
    EXPECT_EQ(s.level, INT32_MIN);
    Plain().Populate(R"({"level":3.0})", s);
    EXPECT_EQ(s.level, 3) << "a whole number written with a fraction part";
    // The next three are one step outside a range: 256 and -1 for uint8_t, then the int64_t
    // maximum plus one.
    EXPECT_EQ(Failure([&] { Plain().Populate(R"({"small":256})", s); }).path(), "small");
    EXPECT_EQ(Failure([&] { Plain().Populate(R"({"small":-1})", s); }).path(), "small");
    EXPECT_EQ(Failure([&] { Plain().Populate(R"({"big":9223372036854775808})", s); }).path(), "big");
}

TEST(JsonReading, NullEmptiesResetsOrClears)
{
    Nullable n;
    Plain().Populate(R"({"text":null,"list":null,"map":null,"record":null,"pointer":null,"optional":null})", n);
    EXPECT_EQ(n.text, "");
    EXPECT_TRUE(n.list.empty());
    EXPECT_TRUE(n.map.empty());
    // A null record is reset to its defaults, here a count of 0 and an empty label, not to the
    // values Nullable gave it.
    EXPECT_EQ(n.record, Inner{});
    EXPECT_EQ(n.pointer, nullptr);
    EXPECT_FALSE(n.optional.has_value());
}

TEST(JsonReading, NullIsAConversionFailureForScalars)
{
    Stats s;
    // Unlike texts, lists and pointers, a number has no empty state that null could stand for.
    for (const char* key : {"speed", "money", "small"}) {
        auto e = Failure([&] { Plain().Populate(std::string("{\"") + key + "\":null}", s); });
        EXPECT_EQ(e.kind(), JsonErrorKind::Conversion) << key;
    }
    Numbers n;
    EXPECT_EQ(Failure([&] { Plain().Populate(R"({"colour":null})", n); }).kind(), JsonErrorKind::Conversion);
}

TEST(JsonReading, FloatFieldsTakeAnyNumberAndTheNonFiniteTexts)
{
    Numbers n;
    // JSON has no number form for these values, so they arrive as quoted texts. Whole numbers are
    // also accepted for float and double fields.
    Plain().Populate(R"({"f":3,"d":-2,"nan":"NaN","inf":"Infinity","ninf":"-Infinity"})", n);
    EXPECT_EQ(n.f, 3.0f);
    EXPECT_EQ(n.d, -2.0);
    EXPECT_TRUE(std::isnan(n.nan));
    EXPECT_EQ(n.inf, std::numeric_limits<double>::infinity());
    EXPECT_EQ(n.ninf, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Failure([&] { Plain().Populate(R"({"f":"fast"})", n); }).kind(), JsonErrorKind::Conversion);
}

TEST(JsonReading, IntegerMapKeysAreDecimalTexts)
{
    Numbers n;
    // JSON object keys are strings, so each has to be converted to the map's int32_t key, sign
    // included.
    Plain().Populate(R"({"keys":{"1":true,"-4":false}})", n);
    EXPECT_EQ(n.keys, (std::map<int32_t, bool>{{1, true}, {-4, false}}));
    auto e = Failure([&] { Plain().Populate(R"({"keys":{"x1":true}})", n); });
    EXPECT_EQ(e.kind(), JsonErrorKind::Conversion);
    // The rejected key itself becomes the last part of the path.
    EXPECT_EQ(e.path(), "keys.x1");
}

TEST(JsonReading, TextOrderOfALargeMapIsKept)
{
    std::string text = "{\"items\":{";
    // Counts down, so sorted keys would come out in a different order. The text has no spaces and
    // lists the fields in Inner's order, because the last check compares it with the serializer's
    // output character by character.
    for (int i = 10000; i > 0; --i) {
        text += "\"k" + std::to_string(i) + "\":{\"count\":" + std::to_string(i) + ",\"label\":\"\"}";
        if (i > 1)
            text += ",";
    }
    text += "}}";
    Catalogue<Inner> c;
    Plain().Populate(text, c);
    ASSERT_EQ(c.items.size(), 10000u);
    int expected = 10000;
    for (const auto& [k, v] : c.items) {
        // An ASSERT stops at the first mismatch instead of reporting thousands.
        ASSERT_EQ(v.count, expected);
        ASSERT_EQ(k, "k" + std::to_string(expected));
        --expected;
    }
    EXPECT_EQ(Plain().Serialize(c), text);
}

TEST(JsonReading, GlmVectorsUseTheirFieldsAndIgnoreExtraKeys)
{
    glm::vec3 v;
    Plain().Populate(R"({"x":1,"y":2.5,"z":-3,"w":9})", v);
    EXPECT_EQ(v, glm::vec3(1, 2.5f, -3));
}

TEST(JsonReading, GlmVectorsAndQuaternionsAlsoTakeArrays)
{
    glm::vec3 v;
    Plain().Populate("[1,2.5,-3]", v);
    EXPECT_EQ(v, glm::vec3(1, 2.5f, -3));
    glm::vec2 w(7, 7);
    // Three numbers for a two-part vector are rejected, and w must keep both old values rather
    // than take the first two.
    EXPECT_THROW(Plain().Populate("[1,2,3]", w), JsonException);
    EXPECT_EQ(w, glm::vec2(7, 7));
    glm::quat q;
    // The array order is x, y, z, w, whereas glm's own constructor takes w first.
    Plain().Populate("[0,0,0.7071068,0.7071068]", q);
    EXPECT_FLOAT_EQ(q.w, 0.7071068f);
    EXPECT_FLOAT_EQ(q.z, 0.7071068f);
    // Output uses the object form even though the value was read from an array.
    EXPECT_EQ(Plain().Serialize(q), R"({"x":0.0,"y":0.0,"z":0.7071068,"w":0.7071068})");
}
