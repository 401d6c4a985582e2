/*
 * Describes one kind of building as configured in JSON. The lists are parallel and read in two
 * ways: the build costs, durations and rewards need an entry for the exact level, while
 * production, storage and requirement lists let their last entry serve higher levels.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ornavik::buildings {

// One building template. Per-level lists hold one entry per level; entry 0 is the creation.
struct BuildingStaticModel {
    std::string id;
    std::string name;
    int32_t width = 0;
    int32_t height = 0;
    std::string category;
    // "none" means no worker; otherwise the resource of which a construction holds one unit until
    // it ends.
    std::string worker_required;
    // "none" here or in the second resource means that cost is not charged.
    std::vector<std::string> build_resource_1;
    std::vector<int32_t> build_cost_1; // its length is the number of levels
    std::vector<std::string> build_resource_2;
    std::vector<int32_t> build_cost_2;
    // Seconds. 0 completes within the call that starts the construction; a negative value makes
    // the definition invalid.
    std::vector<int32_t> build_duration;
    std::vector<int32_t> experience_reward;
    std::vector<int32_t> main_building_requeriment; // empty: no requirement
    // Indexed by the main building's level, not this building's: with {1, 2, 4}, a main building
    // at level 1 allows 2.
    std::vector<int32_t> max_per_main_building_level;
    std::vector<std::string> resource_produced;
    std::vector<int32_t> resource_production; // units per hour
    // The building's own limit when it produces; with a production of 0 it adds to the player's
    // capacity instead.
    std::vector<int32_t> resource_storage;
    std::vector<int32_t> boost_cost;
    int32_t boost_duration = 0;
    // Only factor - 1 is added to the regular output, so 2.0 doubles it.
    double boost_factor = 0.0;
    bool produce_when_full = false;

    static void JsonFields(platform::json::FieldList<BuildingStaticModel>& f)
    {
        f.Field("id", &BuildingStaticModel::id);
        f.Field("name", &BuildingStaticModel::name);
        f.Field("width", &BuildingStaticModel::width);
        f.Field("height", &BuildingStaticModel::height);
        f.Field("category", &BuildingStaticModel::category);
        f.Field("worker_required", &BuildingStaticModel::worker_required);
        f.Field("build_resource_1", &BuildingStaticModel::build_resource_1);
        f.Field("build_cost_1", &BuildingStaticModel::build_cost_1);
        f.Field("build_resource_2", &BuildingStaticModel::build_resource_2);
        f.Field("build_cost_2", &BuildingStaticModel::build_cost_2);
        f.Field("build_duration", &BuildingStaticModel::build_duration);
        f.Field("experience_reward", &BuildingStaticModel::experience_reward);
        f.Field("main_building_requeriment", &BuildingStaticModel::main_building_requeriment);
        f.Field("max_per_main_building_level", &BuildingStaticModel::max_per_main_building_level);
        f.Field("resource_produced", &BuildingStaticModel::resource_produced);
        f.Field("resource_production", &BuildingStaticModel::resource_production);
        f.Field("resource_storage", &BuildingStaticModel::resource_storage);
        f.Field("boost_cost", &BuildingStaticModel::boost_cost);
        f.Field("boost_duration", &BuildingStaticModel::boost_duration);
        f.Field("boost_factor", &BuildingStaticModel::boost_factor);
        f.Field("produce_when_full", &BuildingStaticModel::produce_when_full);
    }
};

} // namespace ornavik::buildings
