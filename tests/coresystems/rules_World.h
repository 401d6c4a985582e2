#pragma once

#include "coresystems/rules/BuildingsController.h"
#include "coresystems/rules/ResourcesWarehouse.h"

#include <memory>
#include <string>

namespace rules_test {

using ornavik::buildings::BuildingDynamicModel;
using ornavik::buildings::BuildingsController;
using ornavik::buildings::BuildingStaticModel;
using ornavik::resources::ResourcesWarehouse;
using ornavik::resources::ResourceStaticModel;

inline std::shared_ptr<ResourceStaticModel> Definition(const std::string& id, std::vector<int32_t> ranges,
                                                       std::vector<int32_t> values, bool premium = false,
                                                       bool interpolate = false)
{
    auto d = std::make_shared<ResourceStaticModel>();
    d->id = id;
    d->premium = premium;
    d->interpolate_conversion = interpolate;
    d->premium_conversion_range = std::move(ranges);
    d->premium_conversion_value = std::move(values);
    return d;
}

// A template of `levels` levels, each costing 10 "wood", lasting `duration` seconds, producing "gold"
// at 10 per hour into a storage of 100, with a boost of factor 2 for 1800 s at 5 "gems".
inline std::shared_ptr<BuildingStaticModel> MakeTemplate(const std::string& id, int levels, int duration,
                                                         bool produceWhenFull = true)
{
    auto t = std::make_shared<BuildingStaticModel>();
    t->id = id;
    t->worker_required = "none";
    for (int level = 0; level < levels; ++level) {
        t->build_resource_1.push_back("wood");
        t->build_cost_1.push_back(10);
        t->build_resource_2.push_back("none");
        t->build_cost_2.push_back(0);
        t->build_duration.push_back(duration);
        t->experience_reward.push_back(10 * (level + 1));
        t->main_building_requeriment.push_back(0);
        t->resource_produced.push_back("gold");
        t->resource_production.push_back(10);
        t->resource_storage.push_back(100);
        t->boost_cost.push_back(5);
    }
    t->max_per_main_building_level = {5};
    t->boost_duration = 1800;
    t->boost_factor = 2.0;
    t->produce_when_full = produceWhenFull;
    return t;
}

// A controller with "gems" as premium, "time" priced 1 per started 10 s up to 10, a free main building at
// level 0 and a template "HOUSE" of three 60-second levels; 1000 "wood" and 100 "gems" at hand.
struct World {
    std::shared_ptr<ResourcesWarehouse> store = std::make_shared<ResourcesWarehouse>();
    BuildingsController c;
    std::shared_ptr<BuildingStaticModel> house = MakeTemplate("HOUSE", 3, 60);

    explicit World(bool withMain = true)
    {
        store->InitWithArray({Definition("gems", {1}, {1}, true), Definition("wood", {1, 100}, {1, 2}),
                              Definition("time", {1, 10, 20, 30, 40, 50, 60, 100}, {1, 2, 3, 4, 5, 6, 7, 10})});
        c.resources = store;
        auto main = MakeTemplate("MAIN_BUILDING", 3, 0);
        for (auto& r : main->build_resource_1)
            r = "none";
        c.SetTemplates({main, house});
        if (withMain)
            c.Create("MAIN_BUILDING", "MAIN_BUILDING");
        store->Set("wood", 1000);
        store->Set("gems", 100);
    }

    std::shared_ptr<BuildingDynamicModel> Data(const std::string& id) { return c.GetData(id); }
    int32_t Code() const { return c.lastOperation ? c.lastOperation->errorCode : -1; }

    // A complete "HOUSE" instance at level 0 whose production clock starts at `at`.
    std::shared_ptr<BuildingDynamicModel> Complete(const std::string& id, int32_t at = 0)
    {
        c.UpdateTime(at);
        c.CreateInstantly(id, "HOUSE", false);
        return c.GetData(id);
    }
};

} // namespace rules_test
