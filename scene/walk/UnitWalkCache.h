#pragma once

#include <memory>
#include <string>

#include "platform/json/OrderedMap.h"
#include "scene/walk/UnitWalkModel.h"

namespace scene {

// Walks between named places, replayed instead of searched again. The first walk stored under a
// name stays. The preference "cache" holds them only through Save and Load.
class UnitWalkCache {
public:
    static constexpr const char* kPreferenceKey = "cache";

    void Initialize() {}
    const UnitWalkModel* GetFromCache(const std::string& from, const std::string& to) const;
    void AddToCache(const std::string& from, const std::string& to, const UnitWalkModel& resultModel);
    void Save() const;
    void Load();
    static std::string BuildName(const std::string& from, const std::string& to) { return from + "-" + to; }
    int Count() const { return static_cast<int>(_cache.size()); }

    std::string ToJson() const;
    // False (cache emptied, error logged) for a text that is not a stored cache.
    bool FromJson(const std::string& text);

private:
    platform::json::OrderedMap<std::string, std::unique_ptr<UnitWalkModel>> _cache;
};

} // namespace scene
