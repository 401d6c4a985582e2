/*
 * Assertions first record that they ran and then throw on a mismatch, so the first failure ends
 * the test method. Methods are kept in the order they were added.
 */
#include "devtools/ruletests/TestCase.h"

namespace devtools::ruletests {

std::string BaseName(std::string_view path)
{
    // Both separators count: "a/b\C.cpp" gives "C.cpp", and a path without one is returned whole.
    const auto slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

AssertionFailed::AssertionFailed(std::string message, AssertPosition position)
    : std::runtime_error(std::move(message))
    , position_(std::move(position))
{
}

TestCase::TestCase(std::string className)
    : className_(std::move(className))
{
}

void TestCase::AssertTrue(bool condition, const AssertPosition& position)
{
    // Set before the check, since TestRunner reads this flag to tell a passed method from one that
    // asserted nothing.
    asserted_ = true;
    if (!condition)
        throw AssertionFailed("expected true but was false", position);
}

void TestCase::AssertFalse(bool condition, const AssertPosition& position)
{
    asserted_ = true;
    if (condition)
        throw AssertionFailed("expected false but was true", position);
}

void TestCase::AddTest(std::string name, Method method)
{
    methods_.emplace_back(std::move(name), std::move(method));
}

} // namespace devtools::ruletests
