#pragma once

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace devtools::ruletests {

// Where an assertion stands in a test source: the file's base name, the line and the test method.
struct AssertPosition {
    std::string file;
    int line = 0;
    std::string method;
};

std::string BaseName(std::string_view path);

// Thrown by a failed assertion; it ends the test method.
class AssertionFailed : public std::runtime_error {
public:
    AssertionFailed(std::string message, AssertPosition position);
    const AssertPosition& Position() const { return position_; }

private:
    AssertPosition position_;
};

// How a value appears in "expected '…' but was '…'": integers in decimal, doubles in their shortest
// round-trip form (96.0 is "96").
template <class T>
std::string AssertText(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_arithmetic_v<T>)
        return fmt::format("{}", value);
    else
        return std::string(value);
}

// A test case: a class of "test…" methods registered by name in source order, run each after setup.
class TestCase {
public:
    using Method = std::function<void()>;

    explicit TestCase(std::string className);
    virtual ~TestCase() = default;

    virtual void setup() {}
    virtual void tearDown() {}

    const std::string& ClassName() const { return className_; }
    const std::vector<std::pair<std::string, Method>>& Methods() const { return methods_; }
    bool HasAsserted() const { return asserted_; }
    void ResetAsserted() { asserted_ = false; }

    void AssertTrue(bool condition, const AssertPosition& position);
    void AssertFalse(bool condition, const AssertPosition& position);

    // Numbers are compared by value through their common type, so the integer 96 equals 96.0.
    template <class E, class A>
    void AssertEquals(const E& expected, const A& actual, const AssertPosition& position)
    {
        asserted_ = true;
        bool equal = false;
        if constexpr (std::is_arithmetic_v<E> && std::is_arithmetic_v<A>) {
            using C = std::common_type_t<E, A>;
            equal = static_cast<C>(expected) == static_cast<C>(actual);
        } else {
            equal = expected == actual;
        }
        if (!equal)
            throw AssertionFailed("expected '" + AssertText(expected) + "' but was '" + AssertText(actual) + "'",
                                  position);
    }

protected:
    void AddTest(std::string name, Method method);

private:
    std::string className_;
    std::vector<std::pair<std::string, Method>> methods_;
    bool asserted_ = false;
};

} // namespace devtools::ruletests

#define RULETEST_HERE \
    ::devtools::ruletests::AssertPosition { ::devtools::ruletests::BaseName(__FILE__), __LINE__, __func__ }
#define RT_ASSERT_TRUE(condition) AssertTrue((condition), RULETEST_HERE)
#define RT_ASSERT_FALSE(condition) AssertFalse((condition), RULETEST_HERE)
#define RT_ASSERT_EQUALS(expected, actual) AssertEquals((expected), (actual), RULETEST_HERE)
