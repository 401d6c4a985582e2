#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace platform::fsm {

using ObjectRef = platform::engine::Handle<platform::engine::GameObject>;

// The seven kinds of machine and global variables.
enum class VarKind { Float, Int, String, Bool, Object, Vector3, Quaternion };

const char* VarKindName(VarKind kind);
// "float", "int", "string", "bool", "object", "vector3", "quaternion" (case-insensitive).
std::optional<VarKind> ParseVarKind(std::string_view name);

template <class T>
constexpr VarKind KindOf() {
    if constexpr (std::is_same_v<T, float>) return VarKind::Float;
    else if constexpr (std::is_same_v<T, int>) return VarKind::Int;
    else if constexpr (std::is_same_v<T, std::string>) return VarKind::String;
    else if constexpr (std::is_same_v<T, bool>) return VarKind::Bool;
    else if constexpr (std::is_same_v<T, ObjectRef>) return VarKind::Object;
    else if constexpr (std::is_same_v<T, glm::vec3>) return VarKind::Vector3;
    else {
        static_assert(std::is_same_v<T, glm::quat>, "not a variable kind");
        return VarKind::Quaternion;
    }
}

template <class T>
struct Variable {
    std::string name;
    T value{};
};

using FsmFloat = Variable<float>;
using FsmInt = Variable<int>;
using FsmString = Variable<std::string>;
using FsmBool = Variable<bool>;
using FsmGameObject = Variable<ObjectRef>;
using FsmVector3 = Variable<glm::vec3>;
using FsmQuaternion = Variable<glm::quat>;

// A variable of any kind, as parameters bind to it.
struct VarRef {
    VarKind kind = VarKind::Float;
    void* variable = nullptr; // Variable<T>* of that kind
    explicit operator bool() const { return variable != nullptr; }
};

// Named variables of the seven kinds, looked up by name and kind. Addresses stay stable as
// variables are added, so parameters may hold them.
class VariableTable {
public:
    template <class T>
    Variable<T>* Find(std::string_view name) {
        for (auto& v : List<T>())
            if (v.name == name) return &v;
        return nullptr;
    }
    template <class T>
    const Variable<T>* Find(std::string_view name) const {
        return const_cast<VariableTable*>(this)->Find<T>(name);
    }
    // Adds a variable, or answers the one of that kind and name already there.
    template <class T>
    Variable<T>& Add(std::string name, T value = T{}) {
        if (auto* v = Find<T>(name)) return *v;
        List<T>().push_back(Variable<T>{std::move(name), std::move(value)});
        return List<T>().back();
    }
    VarRef Find(std::string_view name, VarKind kind);
    // The first kind (in the order of VarKind) that has a variable of this name.
    std::optional<VarKind> KindOfName(std::string_view name) const;
    void Clear();

    template <class T>
    std::deque<Variable<T>>& List() {
        if constexpr (std::is_same_v<T, float>) return floats_;
        else if constexpr (std::is_same_v<T, int>) return ints_;
        else if constexpr (std::is_same_v<T, std::string>) return strings_;
        else if constexpr (std::is_same_v<T, bool>) return bools_;
        else if constexpr (std::is_same_v<T, ObjectRef>) return objects_;
        else if constexpr (std::is_same_v<T, glm::vec3>) return vectors_;
        else return quaternions_;
    }

private:
    std::deque<FsmFloat> floats_;
    std::deque<FsmInt> ints_;
    std::deque<FsmString> strings_;
    std::deque<FsmBool> bools_;
    std::deque<FsmGameObject> objects_;
    std::deque<FsmVector3> vectors_;
    std::deque<FsmQuaternion> quaternions_;
};

} // namespace platform::fsm
