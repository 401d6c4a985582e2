#pragma once

// A weak reference to an owner that is not an engine object, small enough for a std::function's inline
// room: a `Ref` is eight trivially copyable bytes, where a captured weak_ptr sends every callback that
// holds one to the heap. A ref finds its owner while the owner lives and has not renewed its ticket
// since the ref was taken. Slots are reused under a new generation, so an old ref never finds a new owner.

#include <cstdint>
#include <mutex>
#include <vector>

namespace platform::engine {

class OwnerTicket {
public:
    class Ref {
    public:
        Ref() = default;
        // The owner, or null when it is gone or has renewed its ticket.
        template <class T>
        T* get() const
        {
            return static_cast<T*>(Find(slot_, generation_));
        }

    private:
        friend class OwnerTicket;
        Ref(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
        std::uint32_t slot_ = 0;
        std::uint32_t generation_ = 0; // 0: finds nothing
    };

    OwnerTicket() = default;
    ~OwnerTicket()
    {
        if (!generation_) return;
        Table& t = Shared();
        std::lock_guard lock(t.mutex);
        t.slots[slot_] = Slot{nullptr, NextGeneration(t.slots[slot_].generation)};
        t.free.push_back(slot_);
    }
    OwnerTicket(const OwnerTicket&) = delete;
    OwnerTicket& operator=(const OwnerTicket&) = delete;

    // A ref to `owner`, which must be the object holding this ticket. The slot is taken at the first ref.
    Ref ref(void* owner)
    {
        Table& t = Shared();
        std::lock_guard lock(t.mutex);
        if (!generation_) {
            if (t.free.empty()) {
                slot_ = static_cast<std::uint32_t>(t.slots.size());
                t.slots.push_back(Slot{nullptr, 1});
            } else {
                slot_ = t.free.back();
                t.free.pop_back();
            }
            generation_ = t.slots[slot_].generation;
        }
        t.slots[slot_].owner = owner;
        return Ref(slot_, generation_);
    }
    // The refs taken so far find nothing from now on.
    void Renew()
    {
        if (!generation_) return;
        Table& t = Shared();
        std::lock_guard lock(t.mutex);
        generation_ = t.slots[slot_].generation = NextGeneration(generation_);
    }

private:
    struct Slot {
        void* owner;
        std::uint32_t generation;
    };
    struct Table {
        std::mutex mutex;
        std::vector<Slot> slots;
        std::vector<std::uint32_t> free;
    };
    // Never destroyed: tickets held by statics may outlive any table torn down at exit.
    static Table& Shared()
    {
        static Table* table = new Table;
        return *table;
    }
    static std::uint32_t NextGeneration(std::uint32_t g) { return g == UINT32_MAX ? 1 : g + 1; }
    static void* Find(std::uint32_t slot, std::uint32_t generation)
    {
        if (!generation) return nullptr;
        Table& t = Shared();
        std::lock_guard lock(t.mutex);
        return slot < t.slots.size() && t.slots[slot].generation == generation ? t.slots[slot].owner : nullptr;
    }

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0; // 0: no slot taken yet
};

} // namespace platform::engine
