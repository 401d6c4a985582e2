#pragma once

#include "coresystems/rules/BuildingsController.h"

#include <cstddef>
#include <stdexcept>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace devtools::ruletests {

inline constexpr const char* kResourcesFixture = "ornavik/buildings/test/resources.json";
inline constexpr const char* kBuildingsFixture = "ornavik/buildings/test/buildings.json";

struct RuleFixtures {
    std::string resources;
    std::string buildings;
};

// Reads both fixture files; throws naming the file that is missing, unreadable or not valid.
RuleFixtures LoadRuleFixtures();

// The stored template or instance; throws naming the id when it is missing, so a test never uses a null.
std::shared_ptr<ornavik::buildings::BuildingStaticModel> RequireTemplate(ornavik::buildings::BuildingsController& c,
                                                                          const std::string& id);
std::shared_ptr<ornavik::buildings::BuildingDynamicModel> RequireData(ornavik::buildings::BuildingsController& c,
                                                                       const std::string& id);

// Writes one entry of a per-level list, first growing a list that is too short.
template <class T, class V>
void Put(std::vector<T>& list, std::size_t index, V&& value)
{
    if (list.size() <= index)
        list.resize(index + 1);
    list[index] = T(std::forward<V>(value));
}

// Entry of a per-level list that the fixture must define; throws naming the template otherwise.
template <class T>
const T& Entry(const ornavik::buildings::BuildingStaticModel& t, const std::vector<T>& list, std::size_t index)
{
    if (index >= list.size())
        throw std::runtime_error("the template " + t.id + " lacks a level " + std::to_string(index) + " entry");
    return list[index];
}

} // namespace devtools::ruletests
