/*
 * Binds what the scene needs to make units: the unit system, the sub-controller factories, the
 * unit factory and the settings with the visuals per district. UnitGameInstaller is the entry
 * point; it installs UnitModuleInstaller and adds the factory and settings ports. UnitSystem
 * resolves both ports by their interfaces, then asks the first for a unit and the second for that
 * unit's visuals folder.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "platform/di/IInstaller.h"
#include "platform/di/MonoInstaller.h"
#include "platform/engine/TemplateRef.h"
#include "platform/json/FieldList.h"
#include "scene/units/IUnitPorts.h"
#include "scene/units/UnitController.h"
#include "scene/units/UnitSystem.h"

namespace scene {

class IVehiclesSystem;

// Makes the unit class of each vehicle type through the vehicles system.
class UnitFactory final : public units::Secondary::IUnitFactory, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    std::shared_ptr<UnitController> CreateUnit(eVehicleType type) override;
    void RemoveUnit(const UnitController& unit) override;

private:
    // Null when no vehicles system is bound; CreateUnit and RemoveUnit both check for that.
    std::shared_ptr<IVehiclesSystem> _vehicles;
};

// One row of the visuals table. It also serves higher districts that have no nearer row for the
// same vehicle type.
struct DistrictUnitSetting {
    int districtIndex = 0;
    // UnitSystem turns Undefined away before it asks for a folder, so it never picks a row left at
    // this default.
    eVehicleType vehicleType = eVehicleType::Undefined;
    PrefabFolderData unitPrefabFolder;

    static void JsonFields(platform::json::FieldList<DistrictUnitSetting>& f)
    {
        f.Field("districtIndex", &DistrictUnitSetting::districtIndex);
        f.Field("vehicleType", &DistrictUnitSetting::vehicleType);
        f.Field("unitPrefabFolder", &DistrictUnitSetting::unitPrefabFolder);
    }
};

class UnitSettings final : public units::Secondary::IUnitSettings {
public:
    platform::engine::TemplateRef unitPrefab;
    // Order matters only between rows of the same district and type, where the first one wins.
    std::vector<DistrictUnitSetting> settingsByDistrict;

    static void JsonFields(platform::json::FieldList<UnitSettings>& f)
    {
        f.Field("unitPrefab", &UnitSettings::unitPrefab);
        f.Field("settingsByDistrict", &UnitSettings::settingsByDistrict);
    }
    const UnitView* GetUnitCarPrefab() const override;
    const PrefabFolderData* GetUnitPrefabFolder(int districIndex, eVehicleType vehicleType) const override;
};

class UnitModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IUnitSystem>().To<UnitSystem>().AsSingle();
        container.BindFactory<UnitSpeedSubController::Factory>();
        container.BindFactory<UnitDepositSubController::Factory>();
        container.BindFactory<UnitWorkersSubController::Factory>();
    }
};

// Placed on the game scene's context object with the unit template and the visuals of each type.
class UnitGameInstaller : public platform::di::MonoInstaller {
public:
    UnitSettings settings;

    static void JsonFields(platform::json::FieldList<UnitGameInstaller>& f)
    {
        f.Field("settings", &UnitGameInstaller::settings);
    }
    void InstallBindings(platform::di::Container& container) override
    {
        container.Install<UnitModuleInstaller>();
        container.Bind<units::Secondary::IUnitFactory>().To<UnitFactory>().AsSingle();
        // The bound settings are a copy taken now, so later changes to the installer's own field
        // do not reach them.
        container.Bind<units::Secondary::IUnitSettings>().FromInstance(
            std::static_pointer_cast<units::Secondary::IUnitSettings>(std::make_shared<UnitSettings>(settings)));
    }
};

} // namespace scene
