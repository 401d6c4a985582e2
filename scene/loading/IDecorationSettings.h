/*
 * Describes which visuals decorate each district: one car template and one person template for the
 * whole game, and per district the folders to take car and people looks from. JsonFields ties the
 * stored keys to the members, and callers read the result through IDecorationSettings. A district
 * is known only by its zero-based position in settingsByDistrict, so the order of that list is
 * part of the data.
 */
#pragma once

#include "platform/engine/TemplateRef.h"
#include "scene/loading/PrefabFolderData.h"

#include <string>
#include <vector>

namespace scene {

// The looks of each district's decoration cars and people.
class IDecorationSettings {
public:
    virtual ~IDecorationSettings() = default;
    // Template roots; none when the setting names no template.
    virtual const platform::engine::GameObject* GetDecorationCarPrefab() const = 0;
    virtual const platform::engine::GameObject* GetDecorationPersonPrefab() const = 0;
    // Valid district indices run from 0 to this count less one.
    virtual int GetDistrictCount() const = 0;
    // Empty for a district index without an entry.
    virtual std::vector<PrefabFolderData> GetDecorationCarPrefabFolders(int districtIndex) const = 0;
    virtual std::vector<PrefabFolderData> GetDecorationPeoplePrefabFolders(int districtIndex) const = 0;
};

// One district's entry; it carries no index or name of its own, only its place in the list. Either
// list may be empty.
struct DistrictDecorationSetting {
    std::vector<PrefabFolderData> carPrefabFolders;
    std::vector<PrefabFolderData> peoplePrefabFolders;

    static void JsonFields(platform::json::FieldList<DistrictDecorationSetting>& f)
    {
        f.Field("carPrefabFolders", &DistrictDecorationSetting::carPrefabFolders);
        f.Field("peoplePrefabFolders", &DistrictDecorationSetting::peoplePrefabFolders);
    }
};

// The game's decoration settings; the templates are read by their resources paths.
class DecorationSettings final : public IDecorationSettings {
public:
    // One template for all districts; what differs by district comes from the folders below.
    platform::engine::TemplateRef carPrefab;
    platform::engine::TemplateRef personPrefab;
    std::vector<DistrictDecorationSetting> settingsByDistrict;

    // The strings are the keys of the stored settings: changing one means changing the data with
    // it.
    static void JsonFields(platform::json::FieldList<DecorationSettings>& f)
    {
        f.Field("carPrefab", &DecorationSettings::carPrefab);
        f.Field("personPrefab", &DecorationSettings::personPrefab);
        f.Field("settingsByDistrict", &DecorationSettings::settingsByDistrict);
    }

    const platform::engine::GameObject* GetDecorationCarPrefab() const override { return carPrefab.root; }
    const platform::engine::GameObject* GetDecorationPersonPrefab() const override { return personPrefab.root; }
    int GetDistrictCount() const override { return static_cast<int>(settingsByDistrict.size()); }
    std::vector<PrefabFolderData> GetDecorationCarPrefabFolders(int districtIndex) const override
    {
        // With three entries the indices 0 to 2 are answered, while -1 and 3 give an empty list.
        // The check comes before the cast, which would turn -1 into a huge index.
        if (districtIndex < 0 || districtIndex >= GetDistrictCount()) return {};
        // Returned by value, so a caller may alter its list without touching the settings.
        return settingsByDistrict[static_cast<size_t>(districtIndex)].carPrefabFolders;
    }
    std::vector<PrefabFolderData> GetDecorationPeoplePrefabFolders(int districtIndex) const override
    {
        if (districtIndex < 0 || districtIndex >= GetDistrictCount()) return {};
        return settingsByDistrict[static_cast<size_t>(districtIndex)].peoplePrefabFolders;
    }
};

} // namespace scene
