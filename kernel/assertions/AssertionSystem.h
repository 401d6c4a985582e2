#pragma once

#include "kernel/assertions/AssertionSystemSettings.h"
#include "kernel/assertions/IAssertionSystem.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/TypeInfo.h"
#include "server/analytics/IAnalyticsProvider.h"

#include <memory>

namespace kernel {

// Checks values; a failed check sends the "ASSERTION_FAILED" error event (severity Debug) with the caller's
// message, the expected and received texts and the stack. No log line, no popup, no exception.
class AssertionSystem : public IAssertionSystem, public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::TypeList<IAssertionSystem, platform::di::IInitializable, platform::di::IDisposable>;

    AssertionSystem(std::shared_ptr<AssertionSystemSettings> settings,
                    std::shared_ptr<server::analytics::IAnalyticsProvider> analytics);

    // The approximate float test of the checks: |b - a| < max(1e-6 * max(|a|, |b|), 8 * smallest positive float).
    static bool Approximately(float a, float b);

    bool IsEqual(const AssertObject& expected, const AssertObject& received, const std::string& message = {},
                 EErrorMode mode = EErrorMode::OnFalse) override;
    bool IsEqual(int32_t expected, int32_t received, const std::string& message = {},
                 EErrorMode mode = EErrorMode::OnFalse) override;
    bool IsEqual(float expected, float received, const std::string& message = {},
                 EErrorMode mode = EErrorMode::OnFalse) override;
    bool IsEqual(const std::optional<std::string>& expected, const std::optional<std::string>& received,
                 const std::string& message = {}, EErrorMode mode = EErrorMode::OnFalse) override;

    bool IsNotEqual(const AssertObject& expected, const AssertObject& received, const std::string& message = {},
                    EErrorMode mode = EErrorMode::OnFalse) override;
    bool IsNotEqual(int32_t expected, int32_t received, const std::string& message = {},
                    EErrorMode mode = EErrorMode::OnFalse) override;
    bool IsNotEqual(float expected, float received, const std::string& message = {},
                    EErrorMode mode = EErrorMode::OnFalse) override;
    bool IsNotEqual(const std::optional<std::string>& expected, const std::optional<std::string>& received,
                    const std::string& message = {}, EErrorMode mode = EErrorMode::OnFalse) override;

    bool IsTrue(bool value, const std::string& message = {}, EErrorMode mode = EErrorMode::OnFalse) override;
    bool IsFalse(bool value, const std::string& message = {}, EErrorMode mode = EErrorMode::OnFalse) override;

    void Initialize() override {}
    void Dispose() override {}

private:
    // Reports when the check failed and answers the condition.
    bool Check(bool condition, EErrorMode mode, const std::string& message, const std::string& expected,
               const std::string& received);

    std::shared_ptr<AssertionSystemSettings> _settings;
    std::shared_ptr<server::analytics::IAnalyticsProvider> _analytics;
};

} // namespace kernel
