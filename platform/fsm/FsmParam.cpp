/*
 * Turns JSON literals and variable references from a graph into typed parameter values. The
 * ReadValue overloads each check the JSON form for one C++ type and report a mismatch as false
 * with a text in error. EnumParam and AnyParam build on them or on their own tables, and mark
 * themselves set only once a value was accepted. An AnyParam that follows another takes its kind
 * from it, so the followed one has to be read or bound first. Object paths are resolved by walking
 * the transform hierarchy from the owner in the context.
 */
#include "platform/fsm/FsmParam.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"

namespace platform::fsm {

using platform::engine::GameObject;

// Walks one segment at a time from the owner: "../Door/Handle" goes to the parent, then its child
// Door, then that one's child Handle. An empty path or "." gives the owner itself. Null comes back
// when a name has no match or ".." climbs past a root.
GameObject* ResolveObjectPath(GameObject* owner, std::string_view path) {
    if (!owner) return nullptr;
    platform::engine::Transform* current = &owner->GetTransform();
    size_t start = 0;
    while (current && start <= path.size()) {
        // find gives npos for the last segment, which min cuts to the path's length; start then
        // becomes size + 1 and ends the loop.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        start = end + 1;
        // Empty segments stay on the same object, so doubled, leading and trailing slashes have no
        // effect.
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") {
            current = current->parent();
            continue;
        }
        platform::engine::Transform* next = nullptr;
        // Only direct children are searched, and among equal names the first in child order wins.
        for (auto* child : current->children())
            if (child->gameObject() && child->gameObject()->name() == segment) {
                next = child;
                break;
            }
        current = next;
    }
    return current ? current->gameObject() : nullptr;
}

namespace detail {

std::string KindMismatch(VarKind have, const std::string& need) {
    return fmt::format("a {} variable cannot stand for a {} parameter", VarKindName(have), need);
}

bool ReadValue(const nlohmann::json& v, const ParamContext&, float& out, std::string& error) {
    if (!v.is_number()) {
        error = "expects a number";
        return false;
    }
    out = v.get<float>();
    return true;
}

bool ReadValue(const nlohmann::json& v, const ParamContext&, int& out, std::string& error) {
    if (v.is_number_integer()) {
        out = v.get<int>();
        return true;
    }
    // A float is taken when the round trip through int leaves it unchanged: 3.0 gives 3, while 2.5
    // becomes 2, differs and is refused.
    if (v.is_number_float() && v.get<double>() == static_cast<double>(static_cast<int>(v.get<double>()))) {
        out = static_cast<int>(v.get<double>());
        return true;
    }
    error = "expects a whole number";
    return false;
}

bool ReadValue(const nlohmann::json& v, const ParamContext&, std::string& out, std::string& error) {
    if (!v.is_string()) {
        error = "expects a text";
        return false;
    }
    out = v.get<std::string>();
    return true;
}

bool ReadValue(const nlohmann::json& v, const ParamContext&, bool& out, std::string& error) {
    if (!v.is_boolean()) {
        error = "expects true or false";
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool ReadValue(const nlohmann::json& v, const ParamContext& c, ObjectRef& out, std::string& error) {
    // An explicit null is a valid value, the empty reference.
    if (v.is_null()) {
        out = ObjectRef();
        return true;
    }
    if (!v.is_string()) {
        error = "expects a scene-object path such as \".\" or \"Child/Cube\"";
        return false;
    }
    const std::string path = v.get<std::string>();
    // Without an owner there is nothing to resolve against, so out keeps its previous value.
    if (!c.owner) return true; // checked for form only
    GameObject* found = ResolveObjectPath(c.owner, path);
    out = found ? found->handle() : ObjectRef();
    // A path that finds nothing still reads successfully, as an empty reference; the caller learns
    // of it through missingObject when it supplied one.
    if (!found && c.missingObject) *c.missingObject = path;
    return true;
}

namespace {
// Needs exactly n numbers. A failure can leave out partly filled, which is why the callers read
// into a local array and assign their result only on success.
bool Numbers(const nlohmann::json& v, size_t n, float* out) {
    if (!v.is_array() || v.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}
} // namespace

bool ReadValue(const nlohmann::json& v, const ParamContext&, glm::vec3& out, std::string& error) {
    float f[3];
    if (!Numbers(v, 3, f)) {
        error = "expects [x, y, z]";
        return false;
    }
    out = glm::vec3(f[0], f[1], f[2]);
    return true;
}

bool ReadValue(const nlohmann::json& v, const ParamContext&, glm::quat& out, std::string& error) {
    float f[4];
    if (!Numbers(v, 4, f)) {
        error = "expects [x, y, z, w]";
        return false;
    }
    // The JSON order is x, y, z, w, but this glm constructor takes w first: [0, 0, 0, 1] becomes
    // quat(1, 0, 0, 0), the identity.
    out = glm::quat(f[3], f[0], f[1], f[2]);
    return true;
}

bool ReadValue(const nlohmann::json& v, const ParamContext&, glm::vec2& out, std::string& error) {
    float f[2];
    if (!Numbers(v, 2, f)) {
        error = "expects [x, y]";
        return false;
    }
    out = glm::vec2(f[0], f[1]);
    return true;
}

bool ReadValue(const nlohmann::json& v, const ParamContext&, std::vector<std::string>& out, std::string& error) {
    if (!v.is_array()) {
        error = "expects a list of texts";
        return false;
    }
    // Texts are appended as they are read, so a bad entry leaves the earlier ones in out.
    out.clear();
    for (const auto& e : v) {
        if (!e.is_string()) {
            error = "expects a list of texts";
            return false;
        }
        out.push_back(e.get<std::string>());
    }
    return true;
}

} // namespace detail

// ---- enumerations ----

EnumParam::EnumParam(FsmAction* owner, std::string name, std::string enumName, EnumTable table, unsigned flags,
                     int fallback)
    : ParamBase(owner, std::move(name), flags), enumName_(std::move(enumName)), table_(std::move(table)),
      literal_(fallback) {}

// Accepts a member's name or its number and stores the number either way. Names must match
// exactly, and a number outside the table is refused.
bool EnumParam::ReadLiteral(const nlohmann::json& value, const ParamContext&, std::string& error) {
    if (value.is_string()) {
        const auto text = value.get<std::string>();
        for (const auto& [member, number] : table_)
            if (member == text) {
                literal_ = number;
                set_ = true;
                return true;
            }
        error = fmt::format("\"{}\" is not a member of {}", text, enumName_);
        return false;
    }
    if (value.is_number_integer()) {
        const int number = value.get<int>();
        for (const auto& entry : table_)
            if (entry.second == number) {
                literal_ = number;
                set_ = true;
                return true;
            }
        error = fmt::format("{} is not a value of {}", number, enumName_);
        return false;
    }
    error = fmt::format("expects a member name or number of {}", enumName_);
    return false;
}

bool EnumParam::BindTo(VarRef ref, std::string& error) {
    if (ref.kind != VarKind::Int) {
        error = detail::KindMismatch(ref.kind, enumName_);
        return false;
    }
    // The cast relies on ref.kind telling the variable's real type, so the kind check has to come
    // first.
    variable_ = static_cast<Variable<int>*>(ref.variable);
    set_ = bound_ = true;
    return true;
}

// Built on the first call and shared from then on. The loop includes Curve, so every value from 0
// up to it gets its name and number.
const EnumTable& EaseEnumTable() {
    static const EnumTable table = [] {
        EnumTable t;
        for (int i = 0; i <= static_cast<int>(platform::tween::Ease::Curve); ++i)
            t.emplace_back(platform::tween::EaseName(static_cast<platform::tween::Ease>(i)), i);
        return t;
    }();
    return table;
}

// ---- values of a kind chosen by the graph ----

AnyParam::AnyParam(FsmAction* owner, std::string name, std::vector<VarKind> allowed, unsigned flags,
                   const AnyParam* follow)
    : ParamBase(owner, std::move(name), flags), allowed_(std::move(allowed)), follow_(follow) {}

std::optional<VarKind> AnyParam::Kind() const { return kind_; }

bool AnyParam::Allowed(VarKind kind) const {
    // A followed parameter with no kind yet compares unequal to every kind, so nothing is allowed
    // until it is set.
    if (follow_) return follow_->Kind() == kind;
    for (auto k : allowed_)
        if (k == kind) return true;
    return false;
}

// Names the followed parameter's kind once known, otherwise the allowed kinds joined with slashes,
// for error messages.
std::string AnyParam::KindName() const {
    if (follow_ && follow_->Kind()) return VarKindName(*follow_->Kind());
    std::string names;
    for (auto k : allowed_) names += (names.empty() ? "" : "/") + std::string(VarKindName(k));
    return names;
}

// Without a followed parameter the JSON form picks the kind. A whole number such as 5 becomes Int
// where Int is allowed and Float otherwise; a text becomes String where allowed and otherwise an
// object path. Arrays of 3 and 4 become Vector3 and Quaternion.
bool AnyParam::ReadLiteral(const nlohmann::json& value, const ParamContext& context, std::string& error) {
    std::optional<VarKind> kind;
    if (follow_) {
        kind = follow_->Kind();
        if (!kind) {
            error = "its kind follows a parameter that is not set";
            return false;
        }
    } else if (value.is_boolean()) kind = VarKind::Bool;
    else if (value.is_number_integer() && Allowed(VarKind::Int)) kind = VarKind::Int;
    else if (value.is_number()) kind = VarKind::Float;
    else if (value.is_string()) kind = Allowed(VarKind::String) ? VarKind::String : VarKind::Object;
    else if (value.is_array() && value.size() == 3) kind = VarKind::Vector3;
    else if (value.is_array() && value.size() == 4) kind = VarKind::Quaternion;
    if (!kind || !Allowed(*kind)) {
        error = fmt::format("expects a value of kind {}", KindName());
        return false;
    }
    bool ok = false;
    // The sample only carries the type. Reading into a fresh local leaves literal_ as it was when
    // the value is refused.
    auto read = [&](auto sample) {
        using T = decltype(sample);
        T v{};
        ok = detail::ReadValue(value, context, v, error);
        if (ok) literal_ = std::move(v);
    };
    switch (*kind) {
    case VarKind::Float: read(float{}); break;
    case VarKind::Int: read(int{}); break;
    case VarKind::String: read(std::string{}); break;
    case VarKind::Bool: read(bool{}); break;
    case VarKind::Object: read(ObjectRef{}); break;
    case VarKind::Vector3: read(glm::vec3{}); break;
    case VarKind::Quaternion: read(glm::quat{}); break;
    }
    if (!ok) return false;
    // The kind is published only after a successful read, since parameters following this one take
    // it from here.
    kind_ = kind;
    set_ = true;
    return true;
}

bool AnyParam::BindTo(VarRef ref, std::string& error) {
    if (!Allowed(ref.kind)) {
        error = detail::KindMismatch(ref.kind, KindName());
        return false;
    }
    variable_ = ref;
    kind_ = ref.kind;
    set_ = bound_ = true;
    return true;
}

void AnyParam::CopyFrom(const AnyParam& source) {
    // Does nothing unless this parameter is bound to a variable and the source has the same kind;
    // there is no conversion, so an Int source leaves a Float variable unchanged. Passing this
    // check also means kind_ holds a value for the switch below.
    if (!variable_.variable || !source.Kind() || source.Kind() != kind_) return;
    auto copy = [&](auto sample) {
        using T = decltype(sample);
        // Assigned from the source in place: a text variable keeps its storage.
        static_cast<Variable<T>*>(variable_.variable)->value = source.Ref<T>();
    };
    switch (*kind_) {
    case VarKind::Float: copy(float{}); break;
    case VarKind::Int: copy(int{}); break;
    case VarKind::String: copy(std::string{}); break;
    case VarKind::Bool: copy(bool{}); break;
    case VarKind::Object: copy(ObjectRef{}); break;
    case VarKind::Vector3: copy(glm::vec3{}); break;
    case VarKind::Quaternion: copy(glm::quat{}); break;
    }
}

} // namespace platform::fsm
