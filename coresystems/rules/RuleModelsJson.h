#pragma once

#include "coresystems/rules/BuildingDynamicModel.h"
#include "coresystems/rules/BuildingStaticModel.h"
#include "coresystems/rules/ResourceStaticModel.h"

#include <memory>
#include <string>
#include <vector>

namespace ornavik {

// Readers of the rule records from JSON text. Each reads into the given list only when the whole text
// reads; otherwise it answers false with a message naming the key path and leaves the list alone.
bool ReadResourceDefinitions(const std::string& text,
                             std::vector<std::shared_ptr<resources::ResourceStaticModel>>& out, std::string& error);
bool ReadBuildingTemplates(const std::string& text,
                           std::vector<std::shared_ptr<buildings::BuildingStaticModel>>& out, std::string& error);
bool ReadBuildingInstances(const std::string& text,
                           std::vector<std::shared_ptr<buildings::BuildingDynamicModel>>& out, std::string& error);

} // namespace ornavik
