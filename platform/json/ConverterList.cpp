/*
 * Finds the first converter in a fixed, ordered list that handles a type. Find looks in a cache
 * indexed by type.index and falls back to Scan, which reports its result as a slot number for Find
 * to store. Reading and writing have separate caches because a converter may support one and not
 * the other.
 */
#include "platform/json/ConverterList.h"

#include "platform/json/TypeInfo.h"

namespace platform::json {

ConverterList::ConverterList(std::vector<std::shared_ptr<IJsonConverter>> converters)
    : converters_(std::move(converters)),
      readCache_(new std::atomic<std::uint16_t>[kCacheSize]),
      writeCache_(new std::atomic<std::uint16_t>[kCacheSize])
{
    for (std::size_t i = 0; i < kCacheSize; ++i) {
        readCache_[i].store(0, std::memory_order_relaxed);
        writeCache_[i].store(0, std::memory_order_relaxed);
    }
}

// Cache slots: 0 = not looked up yet, 1 = no converter, k + 2 = converter k.
const IJsonConverter* ConverterList::Find(const TypeInfo& type, const Cache& cache, bool reading) const
{
    // Also covers a default-constructed list, whose cache pointers are null.
    if (converters_.empty())
        return nullptr;
    if (type.index < kCacheSize) {
        // Relaxed order is enough: converters_ is filled before any lookup, and threads that both
        // see 0 just scan twice.
        std::uint16_t slot = cache[type.index].load(std::memory_order_relaxed);
        if (slot == 1)
            return nullptr;
        // Slot 3 means converters_[1].
        if (slot >= 2)
            return converters_[slot - 2].get();
        const IJsonConverter* found = Scan(type, reading, slot);
        cache[type.index].store(slot, std::memory_order_relaxed);
        return found;
    }
    // Types numbered 4096 and up have no slot, so they are scanned on each call and the slot is
    // dropped.
    std::uint16_t slot = 0;
    return Scan(type, reading, slot);
}

const IJsonConverter* ConverterList::Scan(const TypeInfo& type, bool reading, std::uint16_t& slot) const
{
    for (std::size_t i = 0; i < converters_.size(); ++i) {
        const IJsonConverter& c = *converters_[i];
        if ((reading ? c.CanRead() : c.CanWrite()) && c.CanConvert(type)) {
            slot = static_cast<std::uint16_t>(i + 2);
            return &c;
        }
    }
    slot = 1;
    return nullptr;
}

} // namespace platform::json
