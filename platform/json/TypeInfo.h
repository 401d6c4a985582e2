#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

namespace platform::json {

class Value;
class ReadContext;
class WriteContext;
class CopyContext;
class FieldListBase;
class Registry;
struct TypeInfo;

// An object together with its type.
struct ObjectRef {
    const TypeInfo* type;
    void* object;
};

// Demangled C++ name of a type, e.g. "coresystems::RuleArray".
std::string DemangledName(const std::type_info& type);

// What the JSON layer knows about one C++ type: its identity and its own JSON form as
// type-erased operations. One per type, made on first use by TypeOf<T>() (FieldList.h).
// The operations are the type's own form: converters are consulted by callers
// (see ReadContext::Read / WriteContext::Write), never by these.
struct TypeInfo {
    std::type_index type;
    std::string name;      // demangled C++ name
    std::uint32_t index;   // small dense number, used by converter caches
    bool isPolymorphic = false;
    bool isAbstract = false;
    // For std::shared_ptr<X>: X's info, else null.
    const TypeInfo* pointee = nullptr;
    // For std::optional<X>: X's info, else null.
    const TypeInfo* optionalOf = nullptr;

    // Populate the object at `object` (of this type) from `json`.
    void (*read)(void* object, const Value& json, ReadContext& ctx) = nullptr;
    // Write the object at `object` (of this type).
    void (*write)(const void* object, WriteContext& ctx) = nullptr;
    // Make `to` a copy of `from`, remapping references through the context's hooks.
    void (*copy)(const void* from, void* to, CopyContext& ctx) = nullptr;
    // A none value: an empty pointer or optional.
    bool (*isNone)(const void* object) = nullptr;
    // A new default-constructed object, null when the type cannot be made so.
    std::shared_ptr<void> (*create)() = nullptr;
    // The type's field list, null when it has none.
    const FieldListBase* (*fields)() = nullptr;
    // The object a value stands for: a non-empty shared_ptr's object, and a polymorphic
    // object's registered dynamic type; otherwise the value itself.
    ObjectRef (*resolve)(void* object, const Registry& registry) = nullptr;

    bool operator==(const TypeInfo& other) const { return this == &other || type == other.type; }

    static std::uint32_t NextIndex();
};

} // namespace platform::json
