#pragma once

#include <cstdint>
#include <string>

#include "platform/json/FieldList.h"
#include "platform/json/ValueTraits.h"

namespace scene {

// The kinds of the game's scene points.
enum class ePointType : int32_t {
    None = 0,
    Transition = 1,
    Work = 2,
    Spawn = 3,
    WorldUI = 4,
    Vehicle = 5,
    CameraPoint = 6,
    Helicopter = 7,
    Plane = 8,
};

// The member name, or the number in decimal for a value that names none.
std::string PointTypeName(int32_t type);
// False when the text names no member.
bool PointTypeFromName(const std::string& name, ePointType& out);

// The points module's own kinds.
enum class eBasePointType : int32_t { None = 0, Use = 1, Transition = 2 };

} // namespace scene

namespace platform::json {
// Scene files name point kinds by member name (numbers are read too).
template <>
struct JsonTraits<scene::ePointType> : detail::ScalarCopy<scene::ePointType> {
    static void Read(scene::ePointType& v, const Value& json, ReadContext& ctx);
    static void Write(scene::ePointType v, WriteContext& ctx);
};
} // namespace platform::json
