/*
 * Exercises the JSON service through small local types, each aimed at one kind of member: dates,
 * rule arrays, vectors, observable properties, clan members and interfaces. Types list their
 * members in JsonFields, and the service reads and writes them through its converters or, for
 * interfaces without one, through registered type names. Later tests cover merging one dictionary
 * into another and use from several threads. The last part replaces the service with a recorder to
 * show which virtual method each generic call ends in.
 */
#include "coresystems/clans/ClanJsonTypes.h"
#include "coresystems/clans/ClanMember.h"
#include "coresystems/clans/ClanMemberJsonCreationConverter.h"
#include "coresystems/rules/RuleArray.h"
#include "kernel/json/DateTime.h"
#include "kernel/json/IntReactivePropertyConverter.h"
#include "kernel/json/JsonSystem.h"
#include "kernel/json/RuleArrayConverter.h"
#include "kernel/json/StringReactivePropertyConverter.h"
#include "kernel/json/UnixDateTimeConverter.h"
#include "kernel/json/Vector2Converter.h"
#include "kernel/json/Vector3Converter.h"
#include "platform/reactive/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <thread>
#include <typeinfo>

namespace pj = platform::json;
using namespace std::chrono;

namespace {

// Pairs a plain date with an optional one, because null is an error for the first and a normal
// value for the second.
struct Dated {
    kernel::DateTime when{};
    std::optional<kernel::DateTime> maybe;
    static void JsonFields(pj::FieldList<Dated>& f)
    {
        f.Field("when", &Dated::when);
        f.Field("maybe", &Dated::maybe);
    }
};

struct Rules {
    coresystems::RuleArray values;
    static void JsonFields(pj::FieldList<Rules>& f) { f.Field("values", &Rules::values); }
};

struct Placed {
    glm::vec3 position{0};
    glm::vec2 size{0};
    static void JsonFields(pj::FieldList<Placed>& f)
    {
        f.Field("position", &Placed::position);
        f.Field("size", &Placed::size);
    }
};

struct Wallet {
    std::shared_ptr<platform::reactive::IntReactiveProperty> gems;
    std::shared_ptr<platform::reactive::StringReactiveProperty> name;
    static void JsonFields(pj::FieldList<Wallet>& f)
    {
        f.Field("gems", &Wallet::gems);
        f.Field("name", &Wallet::name);
    }
};

// Has a number, a text, a pointer and an optional, since merging treats an empty text differently
// from a null pointer or an empty optional.
struct Record {
    int32_t level = 0;
    std::string title;
    std::shared_ptr<Record> child;
    std::optional<int32_t> bonus;
    static void JsonFields(pj::FieldList<Record>& f)
    {
        f.Field("level", &Record::level);
        f.Field("title", &Record::title);
        f.Field("child", &Record::child);
        f.Field("bonus", &Record::bonus);
    }
};

struct Clan {
    pj::OrderedMap<std::string, std::shared_ptr<coresystems::IClanMember>> members;
    std::shared_ptr<coresystems::IClanMember> leader;
    static void JsonFields(pj::FieldList<Clan>& f)
    {
        f.Field("members", &Clan::members);
        f.Field("leader", &Clan::leader);
    }
};

// The virtual destructor makes the type polymorphic, which the dynamic casts in the tests rely on.
// No converter exists for it, so its JSON has to carry a type name.
struct IPet {
    virtual ~IPet() = default;
};
struct Dog : IPet {
    int32_t barks = 0;
    static void JsonFields(pj::FieldList<Dog>& f) { f.Field("barks", &Dog::barks); }
};
struct Owner {
    std::shared_ptr<IPet> pet;
    static void JsonFields(pj::FieldList<Owner>& f) { f.Field("pet", &Owner::pet); }
};

class JsonSystemTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, because the registry is shared by the whole
    // process; the service below is new for each test.
    static void SetUpTestSuite()
    {
        coresystems::RegisterClanJsonTypes();
        pj::Registry::Default().Register<Dog, IPet>("Dog");
    }
    kernel::JsonSystem json{std::make_shared<coresystems::ClanMemberJsonCreationConverter>()};
};

// Runs the call and returns the exception it throws, so that a test can check message, kind and
// path. If nothing is thrown, it records a failure and returns a stand-by exception so the caller
// can go on. Exceptions of other types pass through.
template<class F>
pj::JsonException Failure(F&& f)
{
    try {
        f();
    } catch (const pj::JsonException& e) {
        return e;
    }
    ADD_FAILURE() << "no JsonException";
    return pj::JsonException(pj::JsonErrorKind::Writing, "none");
}

} // namespace

TEST_F(JsonSystemTest, ConvertersAreInTheirOrder)
{
    const auto& list = json.Converters();
    // Stops here on a wrong size, since the lines below index up to 6.
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(typeid(*list[0]), typeid(kernel::RuleArrayConverter));
    EXPECT_EQ(typeid(*list[1]), typeid(kernel::UnixDateTimeConverter));
    EXPECT_EQ(typeid(*list[2]), typeid(kernel::Vector2Converter));
    EXPECT_EQ(typeid(*list[3]), typeid(kernel::Vector3Converter));
    EXPECT_EQ(typeid(*list[4]), typeid(kernel::IntReactivePropertyConverter));
    EXPECT_EQ(typeid(*list[5]), typeid(kernel::StringReactivePropertyConverter));
    // The converter given to the constructor comes after the six built-in ones.
    EXPECT_EQ(typeid(*list[6]), typeid(coresystems::ClanMemberJsonCreationConverter));
}

TEST_F(JsonSystemTest, DatesAreWholeUnixSeconds)
{
    Dated d;
    // 10.9 s is written as 10: the fraction is dropped, not rounded.
    d.when = kernel::DateTime(seconds(10) + milliseconds(900));
    EXPECT_EQ(json.SerializeObject(d), R"({"when":10,"maybe":null})");

    Dated back;
    json.PopulateObject(R"({"when":-86400,"maybe":5})", back);
    EXPECT_EQ(back.when, kernel::DateTime(seconds(-86400))) << "a negative time reads as a date before 1970";
    EXPECT_EQ(back.maybe, kernel::DateTime(seconds(5)));
}

TEST_F(JsonSystemTest, DateFailures)
{
    Dated early;
    // One millisecond before 1970 is already refused, although cutting it to whole seconds towards
    // zero would give 0. Reading differs: the test above accepts -86400, one day before 1970.
    early.when = kernel::DateTime(milliseconds(-1));
    EXPECT_EQ(Failure([&] { json.SerializeObject(early); }).message(), "Unix epoc starts January 1st, 1970");

    kernel::UnixDateTimeConverter converter;
    pj::JsonWriter w;
    pj::JsonSettings settings;
    pj::WriteContext ctx(w, settings);
    // A date member can never hold the wrong type, so the converter is called directly with an int
    // to reach this error.
    int notADate = 3;
    EXPECT_EQ(Failure([&] { converter.WriteJson(w, &notADate, pj::TypeOf<int>(), ctx); }).message(), "Expected date object value.");

    struct Case {
        const char* text;
        const char* message;
    };
    // Only an integer token counts as a date: 10.0 is refused although its value is whole, and
    // null is refused because "when" is not optional.
    for (Case c : {Case{R"({"when":"abc"})", "Unexpected token parsing date. Expected Integer, got String."},
                   Case{R"({"when":10.0})", "Unexpected token parsing date. Expected Integer, got Float."},
                   Case{R"({"when":null})", "Unexpected token parsing date. Expected Integer, got Null."},
                   Case{R"({"when":{}})", "Unexpected token parsing date. Expected Integer, got StartObject."}}) {
        Dated d;
        auto e = Failure([&] { json.PopulateObject(c.text, d); });
        EXPECT_EQ(e.message(), c.message);
        EXPECT_EQ(e.kind(), pj::JsonErrorKind::Conversion);
        EXPECT_EQ(e.path(), "when");
    }
}

TEST_F(JsonSystemTest, RuleArraysRoundTripTheirPlainValues)
{
    // One value of each kind, nested ones included. The text must come back unchanged, so order
    // and the difference between 1 and 2.5 have to survive.
    const std::string text = R"({"values":[1,"a",true,null,2.5,{"k":[1]}]})";
    Rules r;
    json.PopulateObject(text, r);
    ASSERT_EQ(r.values.Count(), 6u);
    EXPECT_EQ(r.values[1].AsString(), "a");
    EXPECT_TRUE(r.values[3].IsNull());
    EXPECT_EQ(json.SerializeObject(r), text);

    kernel::RuleArrayConverter converter;
    pj::JsonWriter w;
    pj::JsonSettings settings;
    pj::WriteContext ctx(w, settings);
    int notAnArray = 0;
    EXPECT_EQ(Failure([&] { converter.WriteJson(w, &notAnArray, pj::TypeOf<int>(), ctx); }).message(),
              "Unexpected value when converting object. Expected coresystems::RuleArray");
}

TEST_F(JsonSystemTest, VectorsAreWrittenByConvertersAndReadByFields)
{
    Placed p;
    p.position = glm::vec3(1, 2.5f, -3);
    p.size = glm::vec2(0.1f, 2);
    const std::string text = json.SerializeObject(p);
    // Whole floats keep a ".0", and 0.1f appears as 0.1 without the extra digits it would show as
    // a double.
    EXPECT_EQ(text, R"({"position":{"x":1.0,"y":2.5,"z":-3.0},"size":{"x":0.1,"y":2.0}})");
    Placed back;
    // The unknown member "extra" is skipped without an error.
    json.PopulateObject(R"({"position":{"x":1.0,"y":2.5,"z":-3.0,"extra":7},"size":{"x":0.1,"y":2.0}})", back);
    EXPECT_EQ(back.position, p.position);
    EXPECT_EQ(back.size, p.size);
}

TEST_F(JsonSystemTest, ObservablesAreSetInPlaceAndTellTheirSubscribers)
{
    Wallet w;
    w.gems = std::make_shared<platform::reactive::IntReactiveProperty>(5);
    auto same = w.gems;
    std::vector<int32_t> told;
    auto subscription = w.gems->Subscribe([&](int32_t v) { told.push_back(v); });
    // Drops whatever was delivered on subscribing, so that only changes made by the JSON are
    // counted.
    told.clear();

    json.PopulateObject(R"({"gems":8})", w);
    // The value must change inside the existing property; a replacement object would leave the
    // subscriber attached to the old one.
    EXPECT_EQ(w.gems, same);
    EXPECT_EQ(told, (std::vector<int32_t>{8}));
    json.PopulateObject(R"({"gems":8})", w);
    EXPECT_EQ(told, (std::vector<int32_t>{8})) << "an equal value tells nobody";

    // Both pointers start null, so here the converters have to create the properties.
    Wallet fresh;
    json.PopulateObject(R"({"gems":3,"name":"n"})", fresh);
    ASSERT_NE(fresh.gems, nullptr);
    EXPECT_EQ(fresh.gems->Value(), 3);
    EXPECT_EQ(fresh.name->Value(), "n");
    EXPECT_EQ(json.SerializeObject(fresh), R"({"gems":3,"name":"n"})");
    EXPECT_EQ(Failure([&] { json.PopulateObject(R"({"gems":1.5})", w); }).path(), "gems");
}

TEST_F(JsonSystemTest, ClanMembersAreCreatedByTheConverter)
{
    Clan c;
    // Neither member names its type, and the leader gives only an id. Its other fields keep their
    // defaults, which the written text below shows as "", 0 and 0.
    json.PopulateObject(R"({"members":{"u1":{"id":"u1","nick":"Ann","elo":1200,"level":3}},"leader":{"id":"u1"}})", c);
    ASSERT_EQ(c.members.size(), 1u);
    auto* member = dynamic_cast<coresystems::ClanMember*>(c.members["u1"].get());
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->Id(), "u1");
    EXPECT_EQ(member->nick(), "Ann");
    EXPECT_EQ(member->elo(), 1200);
    EXPECT_EQ(member->level(), 3);
    EXPECT_EQ(json.SerializeObject(c), R"({"members":{"u1":{"id":"u1","nick":"Ann","elo":1200,"level":3}},)"
                                       R"("leader":{"id":"u1","nick":"","elo":0,"level":0}})");
    // The converter must also work when the interface is the root of the text and not just a
    // member.
    auto root = json.DeserializeObject<coresystems::IClanMember>(R"({"id":"u9"})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Id(), "u9");
}

TEST_F(JsonSystemTest, InterfaceMembersCarryTheirTypeName)
{
    Owner o;
    o.pet = std::make_shared<Dog>();
    const std::string text = json.SerializeObject(o);
    EXPECT_EQ(text, R"({"pet":{"$type":"Dog","barks":0}})");
    auto back = json.DeserializeObject<Owner>(R"({"pet":{"$type":"Dog","barks":2}})");
    ASSERT_NE(dynamic_cast<Dog*>(back->pet.get()), nullptr);
    EXPECT_EQ(static_cast<Dog&>(*back->pet).barks, 2);
    // A type name that does not stand for a pet must fail while reading rather than end up in the
    // pointer.
    EXPECT_EQ(Failure([&] { json.DeserializeObject<Owner>(R"({"pet":{"$type":"ClanMember"}})"); }).kind(),
              pj::JsonErrorKind::Reading);
    const pj::TypeInfo* type = nullptr;
    // The class is chosen by a run-time name and comes back as an untyped pointer. The reported
    // type is what justifies the cast to Dog below.
    auto any = json.DeserializeObject("Dog", R"({"barks":4})", &type);
    EXPECT_EQ(type, &pj::TypeOf<Dog>());
    EXPECT_EQ(static_cast<Dog*>(any.get())->barks, 4);
}

TEST_F(JsonSystemTest, MergingKeepsIdentityAndAbsentOrNoneMembers)
{
    pj::OrderedMap<std::string, std::shared_ptr<Record>> data;
    auto existing = std::make_shared<Record>();
    existing->level = 1;
    existing->title = "keep";
    existing->child = std::make_shared<Record>();
    existing->bonus = 7;
    data["a"] = existing;
    auto untouched = std::make_shared<Record>();
    data["z"] = untouched;

    pj::OrderedMap<std::string, std::shared_ptr<Record>> incoming;
    // Deserialising fills the absent title with "", which then counts as a value and overwrites
    // "keep". The null child and the empty bonus leave the old ones in place.
    incoming["a"] = json.DeserializeObject<Record>(R"({"level":2})"); // title absent, child and bonus none
    incoming["b"] = json.DeserializeObject<Record>(R"({"level":9})");
    json.PopulateDictionary(data, incoming);

    EXPECT_EQ(data["a"], existing);
    EXPECT_EQ(existing->level, 2);
    EXPECT_EQ(existing->title, "") << "a member the new record carries as empty text is written and read";
    EXPECT_NE(existing->child, nullptr) << "a none member does not erase";
    EXPECT_EQ(existing->bonus, 7);
    // A key that was missing takes over the incoming pointer itself, while an existing record is
    // updated in place and keeps its address.
    EXPECT_EQ(data["b"], incoming["b"]);
    EXPECT_EQ(data["z"], untouched);
}

TEST_F(JsonSystemTest, AFailedMergeKeepsWhatMergedBeforeIt)
{
    using Map = pj::OrderedMap<std::string, std::shared_ptr<Dated>>;
    Map data;
    data["1"] = std::make_shared<Dated>();
    data["2"] = std::make_shared<Dated>();
    Map incoming;
    incoming["1"] = std::make_shared<Dated>();
    incoming["1"]->when = kernel::DateTime(seconds(50));
    incoming["2"] = std::make_shared<Dated>();
    // A merge writes the incoming record and reads it back, and a date before 1970 cannot be
    // written, so entry "2" throws. Entry "1" is already merged and stays so, as nothing is rolled
    // back, and "3" is never reached.
    incoming["2"]->when = kernel::DateTime(seconds(-50));
    incoming["3"] = std::make_shared<Dated>();
    EXPECT_THROW(json.PopulateDictionary(data, incoming), pj::JsonException);
    EXPECT_EQ(data["1"]->when, kernel::DateTime(seconds(50)));
    EXPECT_FALSE(data.contains("3"));
}

TEST_F(JsonSystemTest, OneServiceServesSeveralThreads)
{
    const std::string text = R"({"pet":{"$type":"Dog","barks":3}})";
    // Sized up front so that each thread writes only to its own element; the vector never grows,
    // and no lock is needed.
    std::vector<std::string> results(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < results.size(); ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                auto o = json.DeserializeObject<Owner>(text);
                results[t] = json.SerializeObject(*o);
            }
        });
    // All threads must end before the results are compared and before the locals they refer to go
    // out of scope.
    for (auto& t : threads)
        t.join();
    for (const auto& r : results)
        EXPECT_EQ(r, text);
}

namespace {

// Stands in for the service: the generic calls reach its type-erased slots.
struct RecordingJson : kernel::IJsonSystem {
    // Filled in call order, so the test can compare the exact sequence.
    std::vector<std::string> calls;
    std::shared_ptr<void> DeserializeObject(const pj::TypeInfo& type, std::string_view) override
    {
        calls.push_back("deserialize " + type.name);
        return nullptr;
    }
    void PopulateObject(std::string_view json, const pj::TypeInfo& type, void*) override
    {
        calls.push_back("populate " + type.name + " " + std::string(json));
    }
    void PopulateValue(const pj::TypeInfo& type, void*, const void*) override { calls.push_back("merge " + type.name); }
    std::string SerializeObject(const pj::TypeInfo& type, const void*) override
    {
        calls.push_back("serialize " + type.name);
        return "{}";
    }

protected:
    // Leaves the target as it was, so a generic deserialise returns its pointer still null.
    void ReadNewObject(std::string_view, const pj::TypeInfo& type, void*) override { calls.push_back("new " + type.name); }
};

} // namespace

TEST(JsonSystemDouble, GenericCallsReachTheVirtualSlots)
{
    RecordingJson fake;
    // Calls go through the base type because the overrides in the derived struct hide the generic
    // overloads of the same name.
    kernel::IJsonSystem& json = fake;
    Record r;
    json.PopulateObject("{}", r);
    EXPECT_EQ(json.SerializeObject(r), "{}");
    EXPECT_EQ(json.DeserializeObject<Record>("{}"), nullptr);
    // "a" is in both maps and goes through the merge method. "b" is new and is added without a
    // call to the service, so four calls are recorded while the map grows to two entries.
    std::map<std::string, Record> data{{"a", {}}}, fresh{{"a", {}}, {"b", {}}};
    json.PopulateDictionary(data, fresh);
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"populate " + pj::TypeOf<Record>().name + " {}",
                                                     "serialize " + pj::TypeOf<Record>().name,
                                                     "new " + pj::TypeOf<std::shared_ptr<Record>>().name,
                                                     "merge " + pj::TypeOf<Record>().name}));
    EXPECT_EQ(data.size(), 2u);
}
