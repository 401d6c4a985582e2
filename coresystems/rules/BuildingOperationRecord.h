#pragma once

#include "coresystems/rules/OperationRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ornavik::buildings::records {

// What a building operation moved: the instance and template it concerned, the resources with their
// amounts (same index) and the experience it earned.
struct BuildingOperationRecord : ornavik::records::OperationRecord {
    std::string buildingDataId;
    std::string buildingTemplateId;
    std::vector<std::string> resources;
    std::vector<int32_t> amounts;
    int32_t xp = 0;
};

} // namespace ornavik::buildings::records
