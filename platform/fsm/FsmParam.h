#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/fsm/FsmVariables.h"

namespace platform::fsm {

class FsmAction;

enum ParamFlags : unsigned {
    kRequired = 0,
    kOptional = 1u << 0, // may be left unset (null or absent)
    kOutput = 1u << 1,   // must be bound to a variable; the action writes it
};

// What reading a literal may need: the machine's owner, against which scene-object paths
// resolve. Without an owner (graph validation) paths are only checked for form.
struct ParamContext {
    platform::engine::GameObject* owner = nullptr;
    // Filled when a scene-object path finds nothing (the parameter then reads empty).
    std::string* missingObject = nullptr;
};

// Resolves "." (the owner), "Child/Cube", "../Sibling" relative to `owner`; null when nothing.
platform::engine::GameObject* ResolveObjectPath(platform::engine::GameObject* owner, std::string_view path);

// One named parameter of an action. Parameters are members of the action, declared with the
// action as owner, in the order the action reads them.
class ParamBase {
public:
    ParamBase(FsmAction* owner, std::string name, unsigned flags);
    virtual ~ParamBase() = default;
    ParamBase(const ParamBase&) = delete;
    ParamBase& operator=(const ParamBase&) = delete;

    const std::string& Name() const { return name_; }
    bool IsOptional() const { return (flags_ & kOptional) != 0; }
    bool IsOutput() const { return (flags_ & kOutput) != 0; }
    // Given a literal or bound to a variable.
    bool IsSet() const { return set_; }
    bool IsBound() const { return bound_; }
    virtual std::string KindName() const = 0;

    // Each answers false with the reason when the value does not fit the parameter.
    virtual bool ReadLiteral(const nlohmann::json& value, const ParamContext& context, std::string& error) = 0;
    virtual bool BindTo(VarRef variable, std::string& error) = 0;

protected:
    bool set_ = false;
    bool bound_ = false;

private:
    std::string name_;
    unsigned flags_;
};

namespace detail {
bool ReadValue(const nlohmann::json& v, const ParamContext& c, float& out, std::string& error);
bool ReadValue(const nlohmann::json& v, const ParamContext& c, int& out, std::string& error);
bool ReadValue(const nlohmann::json& v, const ParamContext& c, std::string& out, std::string& error);
bool ReadValue(const nlohmann::json& v, const ParamContext& c, bool& out, std::string& error);
bool ReadValue(const nlohmann::json& v, const ParamContext& c, ObjectRef& out, std::string& error);
bool ReadValue(const nlohmann::json& v, const ParamContext& c, glm::vec3& out, std::string& error);
bool ReadValue(const nlohmann::json& v, const ParamContext& c, glm::quat& out, std::string& error);
bool ReadValue(const nlohmann::json& v, const ParamContext& c, glm::vec2& out, std::string& error);
bool ReadValue(const nlohmann::json& v, const ParamContext& c, std::vector<std::string>& out, std::string& error);
std::string KindMismatch(VarKind have, const std::string& need);
} // namespace detail

// A parameter of one of the seven variable kinds: a literal or bound to a variable.
template <class T>
class Param : public ParamBase {
public:
    Param(FsmAction* owner, std::string name, unsigned flags = kRequired, T fallback = T{})
        : ParamBase(owner, std::move(name), flags), literal_(std::move(fallback)) {}

    const T& Get() const { return variable_ ? variable_->value : literal_; }
    // Outputs write their bound variable.
    void Set(const T& value) {
        if (variable_) variable_->value = value;
        else literal_ = value;
    }
    Variable<T>* Bound() const { return variable_; }

    std::string KindName() const override { return VarKindName(KindOf<T>()); }
    bool ReadLiteral(const nlohmann::json& value, const ParamContext& context, std::string& error) override {
        T v{};
        if (!detail::ReadValue(value, context, v, error)) return false;
        literal_ = std::move(v);
        set_ = true;
        return true;
    }
    bool BindTo(VarRef ref, std::string& error) override {
        if (ref.kind != KindOf<T>()) {
            error = detail::KindMismatch(ref.kind, KindName());
            return false;
        }
        variable_ = static_cast<Variable<T>*>(ref.variable);
        set_ = bound_ = true;
        return true;
    }

private:
    T literal_;
    Variable<T>* variable_ = nullptr;
};

using FloatParam = Param<float>;
using IntParam = Param<int>;
using StringParam = Param<std::string>;
using BoolParam = Param<bool>;
using ObjectParam = Param<ObjectRef>;
using Vector3Param = Param<glm::vec3>;
using QuaternionParam = Param<glm::quat>;

// The name of an event of the graph (a text literal, or a string variable).
class EventParam : public Param<std::string> {
public:
    using Param<std::string>::Param;
    std::string KindName() const override { return "event"; }
};

// Literal-only kinds: 2-vectors and lists of strings.
template <class T>
class LiteralParam : public ParamBase {
public:
    LiteralParam(FsmAction* owner, std::string name, unsigned flags = kRequired, T fallback = T{})
        : ParamBase(owner, std::move(name), flags), value_(std::move(fallback)) {}
    const T& Get() const { return value_; }
    std::string KindName() const override {
        if constexpr (std::is_same_v<T, glm::vec2>) return "vector2";
        else return "string list";
    }
    bool ReadLiteral(const nlohmann::json& value, const ParamContext& context, std::string& error) override {
        T v{};
        if (!detail::ReadValue(value, context, v, error)) return false;
        value_ = std::move(v);
        set_ = true;
        return true;
    }
    bool BindTo(VarRef, std::string& error) override {
        error = "a " + KindName() + " parameter takes a literal only";
        return false;
    }

private:
    T value_;
};

using Vector2Param = LiteralParam<glm::vec2>;
using StringListParam = LiteralParam<std::vector<std::string>>;

// Members of an enumeration by name and value.
using EnumTable = std::vector<std::pair<std::string, int>>;

// An enumeration given by member name or number, or bound to an int variable.
class EnumParam : public ParamBase {
public:
    EnumParam(FsmAction* owner, std::string name, std::string enumName, EnumTable table, unsigned flags = kRequired,
              int fallback = 0);
    int Value() const { return variable_ ? variable_->value : literal_; }
    template <class E>
    E As() const {
        return static_cast<E>(Value());
    }
    std::string KindName() const override { return enumName_; }
    bool ReadLiteral(const nlohmann::json& value, const ParamContext& context, std::string& error) override;
    bool BindTo(VarRef ref, std::string& error) override;

private:
    std::string enumName_;
    EnumTable table_;
    int literal_;
    Variable<int>* variable_ = nullptr;
};

// The eases by name, for actions that take one.
const EnumTable& EaseEnumTable();

// A parameter whose kind is set by its value: one of `allowed` kinds. With `follow` it takes
// the kind of that earlier parameter (a value of the variable's kind, the second operand).
class AnyParam : public ParamBase {
public:
    AnyParam(FsmAction* owner, std::string name, std::vector<VarKind> allowed, unsigned flags = kRequired,
             const AnyParam* follow = nullptr);

    std::optional<VarKind> Kind() const;
    template <class T>
    T Get() const {
        if (variable_.variable) return static_cast<Variable<T>*>(variable_.variable)->value;
        return std::get<T>(literal_);
    }
    // The value in place: a compare of two strings reads them without copying.
    template <class T>
    const T& Ref() const {
        if (variable_.variable) return static_cast<Variable<T>*>(variable_.variable)->value;
        return std::get<T>(literal_);
    }
    // Writes the bound variable (outputs), converting from another parameter's value.
    void CopyFrom(const AnyParam& source);

    std::string KindName() const override;
    bool ReadLiteral(const nlohmann::json& value, const ParamContext& context, std::string& error) override;
    bool BindTo(VarRef ref, std::string& error) override;

private:
    bool Allowed(VarKind kind) const;

    std::vector<VarKind> allowed_;
    const AnyParam* follow_;
    std::optional<VarKind> kind_;
    std::variant<float, int, std::string, bool, ObjectRef, glm::vec3, glm::quat> literal_;
    VarRef variable_;
};

} // namespace platform::fsm
