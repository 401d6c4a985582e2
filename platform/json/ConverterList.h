#pragma once

#include "platform/json/IJsonConverter.h"

#include <atomic>
#include <memory>
#include <vector>

namespace platform::json {

struct TypeInfo;

// An ordered, fixed list of converters with a per-type lookup cache, so asking
// "which converter reads this type" costs one array read after the first time.
// Safe to use from several threads once built.
class ConverterList {
public:
    ConverterList() = default;
    explicit ConverterList(std::vector<std::shared_ptr<IJsonConverter>> converters);
    ConverterList(const ConverterList&) = delete;
    ConverterList& operator=(const ConverterList&) = delete;

    const std::vector<std::shared_ptr<IJsonConverter>>& converters() const { return converters_; }
    bool empty() const { return converters_.empty(); }

    // The first converter that converts the type and reads (writes), or null.
    const IJsonConverter* FindReader(const TypeInfo& type) const { return Find(type, readCache_, true); }
    const IJsonConverter* FindWriter(const TypeInfo& type) const { return Find(type, writeCache_, false); }

private:
    static constexpr std::size_t kCacheSize = 4096;
    using Cache = std::unique_ptr<std::atomic<std::uint16_t>[]>;

    const IJsonConverter* Find(const TypeInfo& type, const Cache& cache, bool reading) const;
    const IJsonConverter* Scan(const TypeInfo& type, bool reading, std::uint16_t& slot) const;

    std::vector<std::shared_ptr<IJsonConverter>> converters_;
    Cache readCache_;
    Cache writeCache_;
};

} // namespace platform::json
