#pragma once

#include <string>
#include <vector>

#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"
#include "scene/traffic/ITrafficSettings.h"

namespace scene {

// The districts' traffic areas by graph name; a name resolves to the live area of that name, so a
// district that is not loaded reads as an empty entry.
class TrafficSettings final : public ITrafficSettings {
public:
    std::vector<std::string> vehiclesTrafficByDistrict;
    std::vector<std::string> peopleTrafficByDistrict;

    traffic::TrafficAreaController* GetCarTrafficController(int districtIndex) const override;
    traffic::TrafficAreaController* GetPeopleTrafficController(int districtIndex) const override;

    static void JsonFields(platform::json::FieldList<TrafficSettings>& f)
    {
        f.Field("vehiclesTrafficByDistrict", &TrafficSettings::vehiclesTrafficByDistrict);
        f.Field("peopleTrafficByDistrict", &TrafficSettings::peopleTrafficByDistrict);
    }
};

// Binds ITrafficSettings to the scene's settings.
class TrafficGameInstaller : public platform::di::MonoInstaller {
public:
    TrafficSettings settings;

    void InstallBindings(platform::di::Container& container) override;
    static void JsonFields(platform::json::FieldList<TrafficGameInstaller>& f)
    {
        f.Field("settings", &TrafficGameInstaller::settings);
    }
};

} // namespace scene
