/*
 * Compares values and reports failed comparisons as analytics events. Each check computes its
 * condition, turns the expected and received values into text and passes them to Check, which
 * applies the mode, sends the event if needed and returns the raw condition. The two shared
 * services are set once in the constructor, and either may be null: without analytics nothing is
 * sent, without settings sending counts as switched on.
 */
#include "kernel/assertions/AssertionSystem.h"

#include "platform/engine/NumberFormat.h"
#include "platform/engine/StackTrace.h"
#include "server/analytics/ErrorEvent.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kernel {

namespace {

std::string Text(int32_t value) { return platform::engine::NumberFormat::Format(value); }
std::string Text(float value) { return platform::engine::NumberFormat::Format(value); }
// A missing string prints the same as an empty one, though the comparisons tell them apart.
std::string Text(const std::optional<std::string>& value) { return value.value_or(std::string()); }
std::string Text(bool value) { return value ? "True" : "False"; }

// "Not " + X in the inverted mode, X otherwise.
std::string Plain(EErrorMode mode, const std::string& x) { return mode == EErrorMode::OnTrue ? "Not " + x : x; }

} // namespace

AssertionSystem::AssertionSystem(std::shared_ptr<AssertionSystemSettings> settings,
                                 std::shared_ptr<server::analytics::IAnalyticsProvider> analytics)
    : _settings(std::move(settings)), _analytics(std::move(analytics))
{
}

bool AssertionSystem::Approximately(float a, float b)
{
    return std::fabs(b - a) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
}

bool AssertionSystem::Check(bool condition, EErrorMode mode, const std::string& message, const std::string& expected,
                            const std::string& received)
{
    // OnFalse reports a false condition, OnTrue a true one. IsEqual(3, 3) with OnTrue therefore
    // sends "Expected: Not 3 Received: 3".
    const bool passed = mode == EErrorMode::OnFalse ? condition : !condition;
    if (!passed && _analytics && (!_settings || _settings->SendAnalyticOnError)) {
        // The stack is taken only when an event will be sent, but the callers have already built
        // both value texts, even for a passing check.
        std::string text = fmt::format("{0}\nExpected: {1} Received: {2}\nStack: {3}", message, expected, received,
                                       platform::engine::StackTrace::Current());
        server::analytics::ErrorEvent event("ASSERTION_FAILED", server::analytics::ErrorEvent::ESeverity::Debug,
                                            std::move(text));
        (void)_analytics->SendEvent(event);
    }
    // The result ignores the mode, so that same OnTrue call reports a failure and still returns
    // true.
    return condition;
}

bool AssertionSystem::IsEqual(const AssertObject& expected, const AssertObject& received, const std::string& message,
                              EErrorMode mode)
{
    return Check(expected.identity() == received.identity(), mode, message, Plain(mode, expected.Text()),
                 received.Text());
}

bool AssertionSystem::IsEqual(int32_t expected, int32_t received, const std::string& message, EErrorMode mode)
{
    return Check(expected == received, mode, message, Plain(mode, Text(expected)), Text(received));
}

bool AssertionSystem::IsEqual(float expected, float received, const std::string& message, EErrorMode mode)
{
    return Check(Approximately(expected, received), mode, message, Plain(mode, Text(expected)), Text(received));
}

bool AssertionSystem::IsEqual(const std::optional<std::string>& expected, const std::optional<std::string>& received,
                              const std::string& message, EErrorMode mode)
{
    return Check(expected == received, mode, message, Plain(mode, Text(expected)), Text(received));
}

bool AssertionSystem::IsNotEqual(const AssertObject& expected, const AssertObject& received,
                                 const std::string& message, EErrorMode mode)
{
    std::string text;
    // In the default mode a null expected object reads "Not null"; in the inverted mode null
    // itself is wanted, so it reads "null".
    if (expected.isNone()) {
        text = mode == EErrorMode::OnTrue ? "null" : "Not null";
    } else {
        text = "Not " + Plain(mode, expected.Text());
    }
    return Check(expected.identity() != received.identity(), mode, message, text, received.Text());
}

bool AssertionSystem::IsNotEqual(int32_t expected, int32_t received, const std::string& message, EErrorMode mode)
{
    return Check(expected != received, mode, message, Plain(mode, Text(expected)), Text(received));
}

bool AssertionSystem::IsNotEqual(float expected, float received, const std::string& message, EErrorMode mode)
{
    return Check(!Approximately(expected, received), mode, message, "NOT " + Plain(mode, Text(expected)),
                 Text(received));
}

bool AssertionSystem::IsNotEqual(const std::optional<std::string>& expected,
                                 const std::optional<std::string>& received, const std::string& message,
                                 EErrorMode mode)
{
    return Check(expected != received, mode, message, Plain(mode, Text(expected)), Text(received));
}

bool AssertionSystem::IsTrue(bool value, const std::string& message, EErrorMode mode)
{
    // The expected word follows the mode, as OnTrue passes only for false. IsTrue(false) by
    // default sends "Expected: true Received: False", the capital coming from Text.
    return Check(value, mode, message, mode == EErrorMode::OnTrue ? "false" : "true", Text(value));
}

bool AssertionSystem::IsFalse(bool value, const std::string& message, EErrorMode mode)
{
    return Check(!value, mode, message, mode == EErrorMode::OnTrue ? "true" : "false", Text(value));
}

} // namespace kernel
