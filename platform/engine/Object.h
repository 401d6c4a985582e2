#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace platform::engine {

// Thrown when code dereferences a handle whose object has been destroyed. The engine's callback
// edges (component callbacks, routines, hooks) catch it and log it.
class MissingObjectError : public std::runtime_error {
public:
    explicit MissingObjectError(const std::string& what) : std::runtime_error(what) {}
};

// Throws MissingObjectError naming the type ("The object of type X has been destroyed ...").
[[noreturn]] void ThrowMissingObject(const std::type_info& type);

// Readable (demangled) name of a C++ type.
std::string TypeName(const std::type_info& type);

// Base of every engine object that handles can refer to (scene objects and components).
// Each live object owns one slot of a process-wide table; when the object is deleted the slot's
// generation moves on, so every handle to it reads empty from then on.
class Object {
public:
    Object();
    // A copy is a new object with a slot of its own.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    uint32_t slotIndex() const { return slot_; }
    uint32_t slotGeneration() const { return generation_; }
    // Unique for the life of the process (slot and generation together).
    int64_t GetInstanceID() const { return (static_cast<int64_t>(generation_) << 32) | slot_; }

    // Main thread only. Answers the object in a slot if its generation still matches.
    static Object* Resolve(uint32_t slot, uint32_t generation);
    // Moves on whenever any object is deleted. Hot paths that keep raw pointers to objects found
    // through handles may use them as long as this has not moved since they resolved them.
    static uint64_t DeletionEpoch() { return deletionEpoch_; }

private:
    inline static uint64_t deletionEpoch_ = 0;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

} // namespace platform::engine
