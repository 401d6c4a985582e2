/*
 * Turns a variable kind chosen at run time into a lookup in the typed lists of VariableTable: text
 * is parsed to a VarKind, a switch on it picks the template lookup, and the result travels as a
 * type-erased VarRef.
 */
#include "platform/fsm/FsmVariables.h"

#include <array>
#include <cctype>

namespace platform::fsm {

namespace {

// Indexed by VarKind's numeric value, so the order must match the enum: VarKind::Bool is 3 and
// gives "bool".
constexpr std::array<const char*, 7> kKindNames{"float", "int", "string", "bool", "object", "vector3", "quaternion"};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

template <class T>
VarRef RefTo(VariableTable& table, std::string_view name) {
    if (auto* v = table.Find<T>(name)) return VarRef{KindOf<T>(), v};
    return {};
}

} // namespace

const char* VarKindName(VarKind kind) { return kKindNames[static_cast<size_t>(kind)]; }

std::optional<VarKind> ParseVarKind(std::string_view name) {
    for (size_t i = 0; i < kKindNames.size(); ++i)
        if (EqualsNoCase(name, kKindNames[i])) return static_cast<VarKind>(i);
    // Accepted on input only; VarKindName answers "object".
    if (EqualsNoCase(name, "gameObject")) return VarKind::Object;
    return std::nullopt;
}

VarRef VariableTable::Find(std::string_view name, VarKind kind) {
    switch (kind) {
    case VarKind::Float: return RefTo<float>(*this, name);
    case VarKind::Int: return RefTo<int>(*this, name);
    case VarKind::String: return RefTo<std::string>(*this, name);
    case VarKind::Bool: return RefTo<bool>(*this, name);
    case VarKind::Object: return RefTo<ObjectRef>(*this, name);
    case VarKind::Vector3: return RefTo<glm::vec3>(*this, name);
    case VarKind::Quaternion: return RefTo<glm::quat>(*this, name);
    }
    return {};
}

// Tries kinds 0 to 6, so a name held by both a float and a string answers Float. The cast is
// needed because Find by kind is non-const; nothing is changed through it.
std::optional<VarKind> VariableTable::KindOfName(std::string_view name) const {
    auto* self = const_cast<VariableTable*>(this);
    for (int k = 0; k < 7; ++k)
        if (self->Find(name, static_cast<VarKind>(k))) return static_cast<VarKind>(k);
    return std::nullopt;
}

// Destroys the variables, so a VarRef taken earlier dangles afterwards.
void VariableTable::Clear() {
    floats_.clear();
    ints_.clear();
    strings_.clear();
    bools_.clear();
    objects_.clear();
    vectors_.clear();
    quaternions_.clear();
}

} // namespace platform::fsm
