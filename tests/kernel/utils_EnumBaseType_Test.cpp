/*
 * Checks parsing, numbering and comparison of enumeration objects through a small type with three
 * members. The members live in a function-local static list and are looked up by name, so one name
 * yields one object and the tests can compare addresses. Numbers come from a static counter that
 * moves on with new objects, so the tests check differences, not fixed values.
 */
#include "kernel/utils/EnumBaseType.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

using kernel::EnumBaseType;
using kernel::EnumMembers;

namespace fixture {
class Gear final : public EnumBaseType {
public:
    explicit Gear(std::string name) : EnumBaseType(std::move(name)) {}
    static const EnumMembers<Gear>& Members()
    {
        static const EnumMembers<Gear> m({"NONE", "WEAPON", "SHIELD"});
        return m;
    }
    static const Gear& NONE() { return Members().Get("NONE"); }
    static const Gear& WEAPON() { return Members().Get("WEAPON"); }
    static const Gear& SHIELD() { return Members().Get("SHIELD"); }
    const EnumBaseType* GetDefaultValue() const override { return &NONE(); }
};
} // namespace fixture

using fixture::Gear;

TEST(EnumBaseType, ParseTrimsIgnoresCaseAndFallsBackToTheDefault)
{
    std::vector<std::string> lines;
    auto sink = platform::engine::Log::AddSink([&](const platform::engine::LogEntry& e) { lines.push_back(e.text); }, true);
    EXPECT_EQ(EnumBaseType::Parse<Gear>("  weapon "), &Gear::WEAPON());

    // Read after the first parse has built the member list, whose construction would move the
    // counter too. If it reads 3 here, the miss takes 3 and the next object gets 4.
    int before = EnumBaseType::id();
    EXPECT_EQ(EnumBaseType::Parse<Gear>("sword"), &Gear::NONE());
    EXPECT_EQ(EnumBaseType::id(), before + 1); // the miss consumed a number
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "sword is not defined for type fixture::Gear");
    Gear next("later");
    EXPECT_EQ(next.Value, before + 1);

    auto many = EnumBaseType::Parse<Gear>(std::vector<std::string>{"SHIELD", "x", "weapon"});
    ASSERT_EQ(many.size(), 3u);
    EXPECT_EQ(many[0], &Gear::SHIELD());
    EXPECT_EQ(many[1], &Gear::NONE());
    EXPECT_EQ(many[2], &Gear::WEAPON());
    platform::engine::Log::RemoveSink(sink);
}

TEST(EnumBaseType, CompareEqualityAndName)
{
    const Gear& w = Gear::WEAPON();
    const Gear& s = Gear::SHIELD();
    EXPECT_EQ(w.CompareTo(&s), s.Value - w.Value);
    EXPECT_EQ(w.CompareTo(nullptr), -1);
    Gear alias("other");
    // Gives an object with another name the same number.
    alias.Value = w.Value;
    EXPECT_TRUE(w == alias); // Value only
    EXPECT_FALSE(EnumBaseType::AreEqual(&w, nullptr));
    EXPECT_TRUE(EnumBaseType::AreEqual(nullptr, nullptr));
    EXPECT_EQ(Gear("mixed Case").ToString(), "MIXED CASE");
}
