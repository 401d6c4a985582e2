/*
 * Runs the assertion system's checks in both error modes and compares the reports they send with
 * exact texts. Each row pairs a check with its known condition and expected text, and the
 * parameterized test runs it against a new system whose analytics provider only records. A check
 * returns its condition whatever the mode; the mode decides whether that condition counts as a
 * failure and is reported. Separate tests cover switching reports off, the float tolerance near
 * zero and the container bindings.
 */
#include "kernel/assertions/AssertionSystem.h"
#include "kernel/assertions/DiAssertionSystemInstaller.h"
#include "platform/di/Container.h"
#include "server/analytics/ErrorEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace asserttoy {

using kernel::AssertionSystem;
using kernel::AssertionSystemSettings;
using kernel::EErrorMode;
using server::analytics::ErrorEvent;

// Keeps name, severity and message of each error event, copied out because the event is only
// borrowed for the call.
struct RecordingAnalytics : server::analytics::IAnalyticsProvider {
    struct Sent {
        std::string name;
        ErrorEvent::ESeverity severity;
        std::string message;
    };
    std::vector<Sent> sent;
    bool answer = true;

    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const server::analytics::IEvent& e) override
    {
        // Events of another type are not recorded, yet they get the same answer.
        if (auto* error = dynamic_cast<const ErrorEvent*>(&e)) {
            sent.push_back({error->Name(), error->Severity(), error->Message});
        }
        return answer;
    }
};

struct Truck {
    std::string ToString() const { return "Truck"; }
};
// Has no ToString, so a report shows its type name with the namespace, asserttoy::Plain. Renaming
// either one changes the text a row expects.
struct Plain {};

Truck g_truck;
Truck g_otherTruck; // equal in value, another instance

// One row: a check whose condition is known; the expected text is the one of the mode in which it fails.
struct Row {
    // Also becomes the test's name in the suite, so it must be unique and use only characters that
    // GoogleTest accepts there.
    std::string name;
    std::function<bool(AssertionSystem&, EErrorMode)> check;
    bool condition;
    std::string expected;
    std::string received;
};

// GoogleTest finds this function through the argument's namespace and prints the row's name on
// failure; without it a row would be shown as raw bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

const std::string kMessage = "check";

std::vector<Row> Rows()
{
    using S = AssertionSystem;
    using Text = std::optional<std::string>;
    // A typed null pointer, so the checks are called for Truck objects. The lambdas capture it by
    // value because the rows outlive this function.
    const Truck* none = nullptr;
    // The expected text belongs to the failing mode: IsEqual(5, 5) is true, fails under OnTrue and
    // says "Not 5", while IsEqual(5, -6) fails under OnFalse and says "5". The wording differs by
    // type and is matched literally, as in "Not Not Truck" for objects and "NOT Not 1.5" for
    // floats. Objects are equal only as the same instance, and an absent text prints as nothing
    // but does not equal an empty one.
    return {
        {"IsEqualObjectSame", [](S& s, EErrorMode m) { return s.IsEqual(&g_truck, &g_truck, kMessage, m); }, true,
         "Not Truck", "Truck"},
        {"IsEqualObjectDistinctButEqual",
         [](S& s, EErrorMode m) { return s.IsEqual(&g_truck, &g_otherTruck, kMessage, m); }, false, "Truck", "Truck"},
        {"IsEqualObjectNoToString",
         [none](S& s, EErrorMode m) {
             static Plain plain;
             return s.IsEqual(none, &plain, kMessage, m);
         },
         false, "null", "asserttoy::Plain"},
        {"IsEqualIntSame", [](S& s, EErrorMode m) { return s.IsEqual(5, 5, kMessage, m); }, true, "Not 5", "5"},
        {"IsEqualIntDiffer", [](S& s, EErrorMode m) { return s.IsEqual(5, -6, kMessage, m); }, false, "5", "-6"},
        {"IsEqualFloatClose", [](S& s, EErrorMode m) { return s.IsEqual(1.0f, 1.0000001f, kMessage, m); }, true,
         "Not 1", "1.0000001"},
        {"IsEqualFloatDiffer", [](S& s, EErrorMode m) { return s.IsEqual(1.5f, 0.1f, kMessage, m); }, false, "1.5",
         "0.1"},
        {"IsEqualTextSame", [](S& s, EErrorMode m) { return s.IsEqual(Text("a"), Text("a"), kMessage, m); }, true,
         "Not a", "a"},
        {"IsEqualTextBothNone", [](S& s, EErrorMode m) { return s.IsEqual(Text(), Text(), kMessage, m); }, true,
         "Not ", ""},
        {"IsEqualTextNoneAgainstEmpty", [](S& s, EErrorMode m) { return s.IsEqual(Text(), Text(""), kMessage, m); },
         false, "", ""},
        {"IsNotEqualObjectDiffer",
         [](S& s, EErrorMode m) { return s.IsNotEqual(&g_truck, &g_otherTruck, kMessage, m); }, true,
         "Not Not Truck", "Truck"},
        {"IsNotEqualObjectSame", [](S& s, EErrorMode m) { return s.IsNotEqual(&g_truck, &g_truck, kMessage, m); },
         false, "Not Truck", "Truck"},
        {"IsNotEqualObjectNoneAgainstValue",
         [none](S& s, EErrorMode m) { return s.IsNotEqual(none, &g_truck, kMessage, m); }, true, "null", "Truck"},
        {"IsNotEqualObjectBothNone", [none](S& s, EErrorMode m) { return s.IsNotEqual(none, none, kMessage, m); },
         false, "Not null", "null"},
        {"IsNotEqualIntDiffer", [](S& s, EErrorMode m) { return s.IsNotEqual(5, 6, kMessage, m); }, true, "Not 5",
         "6"},
        {"IsNotEqualIntSame", [](S& s, EErrorMode m) { return s.IsNotEqual(5, 5, kMessage, m); }, false, "5", "5"},
        {"IsNotEqualFloatDiffer", [](S& s, EErrorMode m) { return s.IsNotEqual(1.5f, 2.25f, kMessage, m); }, true,
         "NOT Not 1.5", "2.25"},
        {"IsNotEqualFloatSame", [](S& s, EErrorMode m) { return s.IsNotEqual(1.5f, 1.5f, kMessage, m); }, false,
         "NOT 1.5", "1.5"},
        {"IsNotEqualTextDiffer", [](S& s, EErrorMode m) { return s.IsNotEqual(Text("a"), Text("b"), kMessage, m); },
         true, "Not a", "b"},
        {"IsNotEqualTextSame", [](S& s, EErrorMode m) { return s.IsNotEqual(Text("a"), Text("a"), kMessage, m); },
         false, "a", "a"},
        {"IsTrueOfTrue", [](S& s, EErrorMode m) { return s.IsTrue(true, kMessage, m); }, true, "false", "True"},
        {"IsTrueOfFalse", [](S& s, EErrorMode m) { return s.IsTrue(false, kMessage, m); }, false, "true", "False"},
        {"IsFalseOfFalse", [](S& s, EErrorMode m) { return s.IsFalse(false, kMessage, m); }, true, "true", "False"},
        {"IsFalseOfTrue", [](S& s, EErrorMode m) { return s.IsFalse(true, kMessage, m); }, false, "false", "True"},
    };
}

struct AssertionTexts : ::testing::TestWithParam<Row> {
    std::shared_ptr<AssertionSystemSettings> settings = std::make_shared<AssertionSystemSettings>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    // Built from the two members above, so they have to be declared before it. The settings keep
    // their defaults, under which failures are reported.
    AssertionSystem system{settings, analytics};
};

TEST_P(AssertionTexts, AnswersTheConditionInBothModesAndReportsOnlyInTheFailingMode)
{
    const Row& row = GetParam();
    // A true condition is a failure under OnTrue, a false one under OnFalse.
    const EErrorMode failing = row.condition ? EErrorMode::OnTrue : EErrorMode::OnFalse;
    const EErrorMode passing = row.condition ? EErrorMode::OnFalse : EErrorMode::OnTrue;

    // The passing mode runs first, so the one report counted further down can only come from the
    // failing mode.
    EXPECT_EQ(row.check(system, passing), row.condition);
    EXPECT_TRUE(analytics->sent.empty());

    analytics->answer = false; // the provider's answer changes nothing
    EXPECT_EQ(row.check(system, failing), row.condition);
    // Stops the test on an empty list, before the first element is read.
    ASSERT_EQ(analytics->sent.size(), 1u);
    const auto& sent = analytics->sent[0];
    EXPECT_EQ(sent.name, "ASSERTION_FAILED");
    EXPECT_EQ(sent.severity, ErrorEvent::ESeverity::Debug);
    const std::string head = kMessage + "\nExpected: " + row.expected + " Received: " + row.received + "\nStack: ";
    // Only the head is compared, for IsEqualIntSame "check", then "Expected: Not 5 Received: 5",
    // then "Stack: ". substr stops at the end of a shorter message, so that case fails the
    // comparison instead of throwing.
    EXPECT_EQ(sent.message.substr(0, head.size()), head);
    EXPECT_GT(sent.message.size(), head.size()); // the stack follows
}

INSTANTIATE_TEST_SUITE_P(EveryTextRow, AssertionTexts, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

TEST(AssertionSystem, WithoutSendAnalyticOnErrorAFailedCheckSendsNothingAndStillAnswers)
{
    auto settings = std::make_shared<AssertionSystemSettings>();
    settings->SendAnalyticOnError = false;
    auto analytics = std::make_shared<RecordingAnalytics>();
    AssertionSystem system(settings, analytics);
    // One false condition, and one true condition under OnTrue: the answers still follow the
    // conditions, and only the reports stay away.
    EXPECT_FALSE(system.IsEqual(1, 2, "x"));
    EXPECT_TRUE(system.IsEqual(3, 3, "x", EErrorMode::OnTrue));
    EXPECT_TRUE(analytics->sent.empty());
}

TEST(AssertionSystem, FloatCheckUsesTheSmallestPositiveFloatNearZero)
{
    const float tiny = std::numeric_limits<float>::denorm_min();
    // Around zero the tolerance is eight times the smallest positive float, with the border
    // excluded: seven such steps count as equal, eight do not. epsilon(), about 1.2e-7, is vastly
    // larger than that and counts as different.
    EXPECT_TRUE(AssertionSystem::Approximately(0.0f, 7 * tiny));
    EXPECT_FALSE(AssertionSystem::Approximately(0.0f, 8 * tiny));
    EXPECT_FALSE(AssertionSystem::Approximately(0.0f, std::numeric_limits<float>::epsilon()));
}

TEST(AssertionSystem, InstallerBindsOneSingleUnderItsInterfacesAndItself)
{
    auto c = platform::di::Container::Create();
    // The system takes its settings and its provider from the container, so both are bound before
    // Build.
    c->Bind<AssertionSystemSettings>().FromInstance(std::make_shared<AssertionSystemSettings>());
    auto analytics = std::make_shared<RecordingAnalytics>();
    c->Bind<server::analytics::IAnalyticsProvider>().FromInstance(analytics);
    kernel::DiAssertionSystemInstaller installer;
    c->Install(installer);
    ASSERT_TRUE(c->Build());
    auto system = c->Resolve<AssertionSystem>();
    // Under multiple inheritance, pointers to one object can hold different addresses for its
    // bases, so the class pointer is cast to the interface before the two are compared.
    EXPECT_EQ(c->Resolve<kernel::IAssertionSystem>().get(), static_cast<kernel::IAssertionSystem*>(system.get()));
    EXPECT_EQ(c->Resolve<platform::di::IDisposable>().get(), static_cast<platform::di::IDisposable*>(system.get()));
    system->IsTrue(false, "through the container");
    // The report arriving in this recorder shows that the container handed the system the bound
    // provider. It also shows that IsTrue without a mode treats a false condition as a failure.
    EXPECT_EQ(analytics->sent.size(), 1u);
}

} // namespace asserttoy
