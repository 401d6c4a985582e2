#include "platform/engine/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace platform::engine {

namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Process-wide and never shrinking, so a handle stays safe to test after its application is gone.
// Main thread only, like the objects themselves.
struct SlotTable {
    std::vector<Slot> slots;
    std::vector<uint32_t> free;
};

SlotTable& Table()
{
    static SlotTable* table = new SlotTable();  // never destroyed: objects may die during static teardown
    return *table;
}

} // namespace

Object::Object()
{
    SlotTable& t = Table();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    Slot& s = t.slots[slot_];
    s.object = this;
    generation_ = s.generation;
}

Object::Object(const Object&) : Object() {}

Object::~Object()
{
    SlotTable& t = Table();
    Slot& s = t.slots[slot_];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;  // generation 0 means "never set"
    t.free.push_back(slot_);
    ++deletionEpoch_;
}

Object* Object::Resolve(uint32_t slot, uint32_t generation)
{
    const SlotTable& t = Table();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void ThrowMissingObject(const std::type_info& type)
{
    throw MissingObjectError("The object of type '" + TypeName(type) +
                             "' has been destroyed but you are still trying to access it.");
}

} // namespace platform::engine
