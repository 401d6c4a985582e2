/*
 * Joins a building's shared template with the player's shared record and offers null-tolerant
 * getters over both. State getters read the record, descriptive and per-level getters read the
 * template, and the per-level ones go through At, which handles a missing template, an empty list
 * and an out-of-range level. Nothing is cached, so a change to either record shows on the next
 * call.
 */
#pragma once

#include "coresystems/rules/BuildingDynamicModel.h"
#include "coresystems/rules/BuildingStaticModel.h"
#include "kernel/mvc/IModel.h"
#include "platform/di/PlaceholderFactory.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace coresystems {

// A building entity: its template and the player's building record (the very record the building rules and
// the dynamic model hold, so a prediction shows everywhere at once). Per-level getters clamp their level to
// the list they read.
class Building : public kernel::IModel {
public:
    using StaticModel = ornavik::buildings::BuildingStaticModel;
    using DynamicModel = ornavik::buildings::BuildingDynamicModel;

    // Until Init runs, both pointers are null and the getters return their fallbacks.
    Building() = default;
    // Init is virtual, but a call from this constructor runs Building's own version; a subclass
    // override is not reached from here.
    Building(std::shared_ptr<StaticModel> templateRecord, std::shared_ptr<DynamicModel> data) { Init(std::move(templateRecord), std::move(data)); }

    virtual void Init(std::shared_ptr<StaticModel> templateRecord, std::shared_ptr<DynamicModel> data)
    {
        Template = std::move(templateRecord);
        Data = std::move(data);
    }
    std::string Id() const override { return Data ? Data->id : std::string(); }
    // Writes into the shared record, so every other holder sees the new id; without a record the
    // call does nothing.
    void SetId(const std::string& id) override
    {
        if (Data) Data->id = id;
    }

    int32_t Level() const { return Data ? Data->level : 0; }
    int32_t StoredResources() const { return Data ? Data->storedResources : 0; }
    int32_t LastProductionTime() const { return Data ? Data->lastProductionTime : 0; }
    int32_t StartBuildTime() const { return Data ? Data->startBuildTime : 0; }
    int32_t BoostStartTime() const { return Data ? Data->boostStartTime : 0; }
    bool IsBuilding() const { return Data && Data->bIsBuilding != 0; }
    bool IsBoosted() const { return Data && Data->bIsBoosted != 0; }

    std::string TemplateId() const { return Template ? Template->id : std::string(); }
    std::string Name() const { return Template ? Template->name : std::string(); }
    int32_t Width() const { return Template ? Template->width : 0; }
    int32_t Height() const { return Template ? Template->height : 0; }
    std::string Category() const { return Template ? Template->category : std::string(); }
    std::string WorkerRequired() const { return Template ? Template->worker_required : std::string(); }
    int32_t BoostDuration() const { return Template ? Template->boost_duration : 0; }
    double BoostFactor() const { return Template ? Template->boost_factor : 0.0; }
    // Levels count from 0, so four build durations give a maximum level of 3. An empty list or a
    // missing template gives -1. Only build_duration decides this; another list may be shorter,
    // and its last entry then serves the higher levels.
    int32_t MaxLevel() const { return Template ? static_cast<int32_t>(Template->build_duration.size()) - 1 : -1; }

    int32_t GetBuildDuration(int32_t level) const { return At(&StaticModel::build_duration, level, 0); }
    int32_t GetExperienceReward(int32_t level) const { return At(&StaticModel::experience_reward, level, 0); }
    int32_t GetMainBuildingRequirement(int32_t level) const { return At(&StaticModel::main_building_requeriment, level, 0); }
    // Indexed by the level of the main building, not by this building's own level.
    int32_t GetMaxPerMainBuildingLevel(int32_t mainBuildingLevel) const
    {
        return At(&StaticModel::max_per_main_building_level, mainBuildingLevel, 0);
    }
    std::string GetResourceProduced(int32_t level) const { return At(&StaticModel::resource_produced, level, std::string()); }
    int32_t GetResourceProduction(int32_t level) const { return At(&StaticModel::resource_production, level, 0); }
    int32_t GetResourceStorage(int32_t level) const { return At(&StaticModel::resource_storage, level, 0); }
    int32_t GetBoostCost(int32_t level) const { return At(&StaticModel::boost_cost, level, 0); }
    // A level has two resource slots, 0 and 1. Any other index gives "none", the same answer as a
    // missing template or an empty list, and GetBuildCost gives 0 in those cases.
    std::string GetBuildResource(int32_t level, int32_t resourceIndex) const
    {
        if (resourceIndex == 0) return At(&StaticModel::build_resource_1, level, std::string("none"));
        if (resourceIndex == 1) return At(&StaticModel::build_resource_2, level, std::string("none"));
        return "none";
    }
    int32_t GetBuildCost(int32_t level, int32_t resourceIndex) const
    {
        if (resourceIndex == 0) return At(&StaticModel::build_cost_1, level, 0);
        if (resourceIndex == 1) return At(&StaticModel::build_cost_2, level, 0);
        return 0;
    }

    std::shared_ptr<StaticModel> Template;
    std::shared_ptr<DynamicModel> Data;

private:
    // Takes a pointer to the template's list member, so one function serves every per-level list
    // whatever its element type.
    template <class T>
    T At(std::vector<T> StaticModel::*list, int32_t level, T fallback) const
    {
        if (!Template) return fallback;
        const auto& values = (*Template).*list;
        // Must come before the clamp: with no values the upper bound would be -1, below the lower
        // bound, which std::clamp does not allow.
        if (values.empty()) return fallback;
        // With four values, level 7 reads index 3 and level -2 reads index 0.
        const auto index = static_cast<std::size_t>(std::clamp<int32_t>(level, 0, static_cast<int32_t>(values.size()) - 1));
        return values[index];
    }
};

// Its parameter types follow the order of Building's two-argument constructor: template first,
// then record.
class BuildingFactory
    : public platform::di::PlaceholderFactory<Building, std::shared_ptr<Building::StaticModel>,
                                              std::shared_ptr<Building::DynamicModel>> {
};

} // namespace coresystems
