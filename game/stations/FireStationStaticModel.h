/*
 * Describes one station as read from the balance data, with a field list that maps each JSON key
 * to its member. FireStationSystem reads id and districtNumber to create and find the station.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::stations {

// Balance record of a district's fire station ("D{0:00}_STATION").
struct FireStationStaticModel {
    // The district number is padded to two digits: district 3 gives "D03_STATION", district 12
    // gives "D12_STATION".
    std::string id;
    int32_t districtNumber = 0;
    std::string mainGenerator;
    // Text, not an amount, like waterGeneration.
    std::string waterCapacity;
    std::string waterGeneration;
    double captainCost = 0;
    std::vector<std::string> vehicles;

    static void JsonFields(platform::json::FieldList<FireStationStaticModel>& f)
    {
        using S = FireStationStaticModel;
        f.Field("id", &S::id);
        f.Field("districtNumber", &S::districtNumber);
        f.Field("mainGenerator", &S::mainGenerator);
        f.Field("waterCapacity", &S::waterCapacity);
        f.Field("waterGeneration", &S::waterGeneration);
        f.Field("captainCost", &S::captainCost);
        f.Field("vehicles", &S::vehicles);
    }
};

} // namespace game::stations
