#pragma once

#include "kernel/assertions/AssertObject.h"
#include "kernel/assertions/EErrorMode.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kernel {

// Value checks that report a failed check to analytics. The first value of a pair is the expected one.
// Each answers its raw condition, whatever the mode; the mode only decides whether the check failed.
// Operations in slot order.
class IAssertionSystem {
public:
    virtual ~IAssertionSystem() = default;

    virtual bool IsEqual(const AssertObject& expected, const AssertObject& received, const std::string& message = {},
                         EErrorMode mode = EErrorMode::OnFalse) = 0;
    virtual bool IsEqual(int32_t expected, int32_t received, const std::string& message = {},
                         EErrorMode mode = EErrorMode::OnFalse) = 0;
    virtual bool IsEqual(float expected, float received, const std::string& message = {},
                         EErrorMode mode = EErrorMode::OnFalse) = 0;
    virtual bool IsEqual(const std::optional<std::string>& expected, const std::optional<std::string>& received,
                         const std::string& message = {}, EErrorMode mode = EErrorMode::OnFalse) = 0;

    virtual bool IsNotEqual(const AssertObject& expected, const AssertObject& received,
                            const std::string& message = {}, EErrorMode mode = EErrorMode::OnFalse) = 0;
    virtual bool IsNotEqual(int32_t expected, int32_t received, const std::string& message = {},
                            EErrorMode mode = EErrorMode::OnFalse) = 0;
    virtual bool IsNotEqual(float expected, float received, const std::string& message = {},
                            EErrorMode mode = EErrorMode::OnFalse) = 0;
    virtual bool IsNotEqual(const std::optional<std::string>& expected, const std::optional<std::string>& received,
                            const std::string& message = {}, EErrorMode mode = EErrorMode::OnFalse) = 0;

    virtual bool IsTrue(bool value, const std::string& message = {}, EErrorMode mode = EErrorMode::OnFalse) = 0;
    virtual bool IsFalse(bool value, const std::string& message = {}, EErrorMode mode = EErrorMode::OnFalse) = 0;
};

} // namespace kernel
