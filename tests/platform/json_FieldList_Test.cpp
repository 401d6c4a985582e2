/*
 * Tests how a type's field list drives reading, writing and copying. The types here cover plain
 * fields, getter and setter entries, a custom JsonTraits whose references go through context
 * hooks, and objects that report their own type. Most tests go through JsonSerializer, while
 * others take the TypeInfo from TypeOf and call read or copy on it with a context they build
 * themselves.
 */
#include "json_Fixtures.h"

#include <gtest/gtest.h>

using namespace jsontest;

namespace {

// A reference to another object, resolved through the context the way scene
// references are: the text holds a path, the hooks know the objects.
struct Ref {
    // Zero stands for no object, as IsNone reports.
    int id = 0;
};

// Reading uses byPath to turn a path into an id; copying uses remap to swap an id for another.
struct RefHooks : pj::ContextHooks {
    std::map<std::string, int> byPath;
    std::map<int, int> remap;
};

} // namespace

// The unnamed namespace is closed around this because a specialization must sit in a namespace
// that encloses the template. It also has to come before Linked, whose list is the first to need
// it.
template<>
struct platform::json::JsonTraits<Ref> {
    static void Read(Ref& v, const Value& j, ReadContext& ctx)
    {
        auto* hooks = ctx.Hooks<RefHooks>();
        // The checks run in this order so that a missing hooks pointer is not followed and
        // AsString is asked only of a string. The line after relies on Fail throwing, as it uses
        // hooks without another test.
        if (!hooks || !j.IsString() || !hooks->byPath.count(j.AsString()))
            ctx.Fail(JsonErrorKind::Conversion, "no such object");
        v.id = hooks->byPath.at(j.AsString());
    }
    // Writes the id, such as "#11", and not the path it was read from, so no hooks are needed for
    // writing.
    static void Write(const Ref& v, WriteContext& ctx) { ctx.writer().String("#" + std::to_string(v.id)); }
    static void Copy(const Ref& from, Ref& to, CopyContext& ctx)
    {
        auto* hooks = ctx.Hooks<RefHooks>();
        // An id without a remap entry is kept, and so is every id when there are no hooks. With
        // {11, 21} in remap, 11 becomes 21 and 12 stays 12.
        to.id = hooks && hooks->remap.count(from.id) ? hooks->remap.at(from.id) : from.id;
    }
    static bool IsNone(const Ref& v) { return v.id == 0; }
};

namespace {

struct Linked {
    Ref target;
    std::vector<Ref> others;
    int32_t plain = 0;
    // Left out of JsonFields on purpose, to show that a copy does not touch it.
    std::string unlisted = "u";
    static void JsonFields(pj::FieldList<Linked>& f)
    {
        f.Field("target", &Linked::target);
        f.Field("others", &Linked::others);
        f.Field("plain", &Linked::plain);
    }
};

// Getter/setter entries and the three marks.
class Account {
public:
    int32_t Level() const { return level_; }
    void SetLevel(int32_t l)
    {
        level_ = l;
        // Counts the calls, so the test can tell that a read goes through the setter exactly once.
        ++sets;
    }
    const std::map<std::string, int32_t>& Resources() const { return resources_; }
    // Merges what it is handed, as a property over a map would.
    void SetResources(std::map<std::string, int32_t> fresh)
    {
        // Records the argument before the merge. The merged map would be gold and wood whether the
        // reader passed only the new keys or a filled-up copy of the old map, so only this member
        // shows the difference.
        handed = fresh;
        for (auto& [k, v] : fresh)
            resources_[k] = v;
    }
    std::string Version() const { return "1.2"; }
    void SetSecret(std::string s) { secret = std::move(s); }

    static void JsonFields(pj::FieldList<Account>& f)
    {
        f.Property("level", &Account::Level, &Account::SetLevel);
        f.Property("resources", &Account::Resources, &Account::SetResources).Replace();
        // A getter entry is written but has nothing to read into, and a setter entry is the
        // reverse.
        f.Getter("version", &Account::Version);
        f.Setter("secret", &Account::SetSecret);
        // The marks are named from the JSON side: a ReadOnly field appears in the output but is
        // skipped on input, and a WriteOnly field is set from input but never written.
        f.Field("shown", &Account::shown).ReadOnly();
        f.Field("hidden", &Account::hidden).WriteOnly();
    }

    int sets = 0;
    std::string secret;
    std::map<std::string, int32_t> handed;
    int32_t shown = 1;
    int32_t hidden = 2;

private:
    int32_t level_ = 0;
    std::map<std::string, int32_t> resources_{{"gold", 1}};
};

} // namespace

TEST(JsonFieldList, GetterSetterEntriesAndMarks)
{
    Account a;
    pj::JsonSerializer json;
    EXPECT_EQ(json.Serialize(a), R"({"level":0,"resources":{"gold":1},"version":"1.2","shown":1})");

    // Carries a value for each entry, including "version", which has no setter and is passed over
    // without an error.
    json.Populate(R"({"level":5,"resources":{"wood":2},"version":"9","secret":"s","shown":7,"hidden":8})", a);
    EXPECT_EQ(a.Level(), 5);
    EXPECT_EQ(a.sets, 1);
    EXPECT_EQ(a.handed, (std::map<std::string, int32_t>{{"wood", 2}})) << "a replace entry hands over a new value";
    EXPECT_EQ(a.Resources(), (std::map<std::string, int32_t>{{"gold", 1}, {"wood", 2}}));
    EXPECT_EQ(a.secret, "s");
    EXPECT_EQ(a.shown, 1) << "read-only entries are not set from JSON";
    EXPECT_EQ(a.hidden, 8);
}

TEST(JsonFieldList, EntriesAreInDeclarationOrderWithBaseFirst)
{
    std::vector<std::string> keys;
    for (const auto& slot : pj::FieldsOf<Truck>().slots())
        keys.push_back(slot.entry->key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "wheels", "load"}));
    // Compares addresses, as TypeOf gives one TypeInfo object per type.
    EXPECT_EQ(&pj::TypeOf<Truck>().fields()->slots()[0].entry->valueType(), &pj::TypeOf<std::string>());
}

TEST(JsonFieldList, ContextHooksResolveReferencesOnReadAndRemapThemOnCopy)
{
    RefHooks hooks;
    hooks.byPath = {{"Root/A", 11}, {"Root/B", 12}};
    // Only 11 is remapped, so the id 12 tests the fallback in the same copy.
    hooks.remap = {{11, 21}};
    pj::JsonSerializer json;

    Linked l;
    json.Populate(R"({"target":"Root/A","others":["Root/B","Root/A"],"plain":3})", l, &hooks);
    EXPECT_EQ(l.target.id, 11);
    ASSERT_EQ(l.others.size(), 2u);
    EXPECT_EQ(l.others[0].id, 12);
    EXPECT_EQ(json.Serialize(l), R"({"target":"#11","others":["#12","#11"],"plain":3})");

    Linked copy;
    copy.unlisted = "own";
    pj::CopyContext cc(&hooks);
    // The source comes first and the destination second; the hooks travel in the context.
    pj::TypeOf<Linked>().copy(&l, &copy, cc);
    EXPECT_EQ(copy.target.id, 21);
    EXPECT_EQ(copy.others[0].id, 12);
    EXPECT_EQ(copy.others[1].id, 21);
    EXPECT_EQ(copy.plain, 3);
    EXPECT_EQ(copy.unlisted, "own") << "only listed fields are copied";

    Linked noHooks;
    // Without hooks the path cannot be resolved, so Read fails instead of leaving an empty
    // reference.
    EXPECT_THROW(json.Populate(R"({"target":"Root/A"})", noHooks), pj::JsonException);
}

TEST(JsonFieldList, TypeErasedReadFromATree)
{
    pj::Value tree = pj::Value::Parse(R"({"count":4,"label":"z"})");
    Inner i;
    pj::JsonSettings settings;
    pj::ReadContext ctx(settings);
    pj::TypeOf<Inner>().read(&i, tree, ctx);
    EXPECT_EQ(i, (Inner{4, "z"}));
}

TEST(JsonFieldList, ClassTemplatesHaveLists)
{
    Catalogue<Truck> c;
    c.items["t"].load = 1;
    // The entry is a default Truck apart from its load, and a whole double is written with a
    // fraction part, as 1.0.
    EXPECT_EQ(pj::JsonSerializer().Serialize(c), R"({"items":{"t":{"id":"v","wheels":4,"load":1.0}}})");
}

TEST(JsonFieldList, ATypeWithoutAFormFailsAtRunTime)
{
    struct Opaque {
        int x = 0;
    };
    struct HasOpaque {
        Opaque o;
        // Listing a field of such a type compiles; the failure comes only when the field is
        // written.
        static void JsonFields(pj::FieldList<HasOpaque>& f) { f.Field("o", &HasOpaque::o); }
    };
    HasOpaque h;
    EXPECT_THROW(pj::JsonSerializer().Serialize(h), pj::JsonException);
}

TEST(JsonFieldList, AContextCanBeReusedAfterAFailure)
{
    pj::JsonSettings settings;
    pj::ReadContext ctx(settings);
    Nest n;
    // Fails at the second list element, several levels below the root, so the path has names and
    // an index to unwind.
    EXPECT_THROW(pj::TypeOf<Nest>().read(&n, pj::Value::Parse(R"({"stats":{"list":[1,"x"]}})"), ctx), pj::JsonException);
    EXPECT_EQ(ctx.path().depth(), 0u);
    try {
        // Uses the same context again. Anything left over from "stats.list[1]" would show up in
        // front of "inner.count".
        pj::TypeOf<Nest>().read(&n, pj::Value::Parse(R"({"inner":{"count":true}})"), ctx);
        FAIL();
    } catch (const pj::JsonException& e) {
        EXPECT_EQ(e.path(), "inner.count");
    }
}

namespace {

// A hierarchy whose objects name their own type, with nothing registered.
struct Call {
    int32_t code = 0;
    virtual ~Call() = default;
    // Gives the serializer the real type behind a Call reference. A derived class that does not
    // override this would be handled as its base, and its own fields would be left out.
    virtual const pj::TypeInfo& JsonType() const { return pj::TypeOf<Call>(); }
    static void JsonFields(pj::FieldList<Call>& f) { f.Field("code", &Call::code); }
};

struct CallGetPlayer : Call {
    std::string player;
    const pj::TypeInfo& JsonType() const override { return pj::TypeOf<CallGetPlayer>(); }
    static void JsonFields(pj::FieldList<CallGetPlayer>& f)
    {
        f.Base<Call>();
        f.Field("player", &CallGetPlayer::player);
    }
};

} // namespace

TEST(JsonFieldList, ObjectsThatNameTheirTypeAreReachedThroughABaseReference)
{
    CallGetPlayer concrete;
    Call& call = concrete;
    pj::JsonSettings unregistered;
    // An empty registry rules out finding the type by registration, so only JsonType can lead to
    // CallGetPlayer. It is declared before the serializer and therefore outlives it.
    pj::Registry empty;
    unregistered.registry = &empty;
    pj::JsonSerializer json(unregistered);
    json.Populate(R"({"code":1,"player":"p"})", call);
    EXPECT_EQ(concrete.code, 1);
    EXPECT_EQ(concrete.player, "p");
    EXPECT_EQ(json.Serialize(call), R"({"code":1,"player":"p"})");
}
