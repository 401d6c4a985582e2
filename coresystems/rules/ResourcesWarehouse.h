#pragma once

#include "coresystems/rules/ResourceStaticModel.h"
#include "coresystems/rules/RuleMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ornavik::resources {

// The rules' resource store: amounts by id, the definitions, and the price of any amount in premium.
class ResourcesWarehouse {
public:
    RuleMap<int32_t> resources;
    RuleMap<std::shared_ptr<ResourceStaticModel>> definitions;

    virtual ~ResourcesWarehouse() = default;

    // Parses a JSON array of definitions; malformed text logs one line and changes nothing.
    virtual void Init(const std::string& json);
    virtual void InitWithArray(const std::vector<std::shared_ptr<ResourceStaticModel>>& resourcesDefinitions);
    virtual void Set(const std::string& resource, int32_t amount);
    virtual int32_t Get(const std::string& resource);
    virtual std::shared_ptr<ResourceStaticModel> GetDefinition(const std::string& resource);
    virtual bool Spend(const std::string& resource, int32_t amount);
    // Refuses a negative amount, and one that would carry the amount past the 32-bit range.
    virtual bool Store(const std::string& resource, int32_t amount);
    virtual int32_t GetPremium();
    virtual std::string GetPremiumId();
    virtual int32_t CalculateConversionToPremium(const std::string& resource, int32_t amount);
    virtual int32_t ValueByRange(int32_t amount, const std::vector<int32_t>& ranges, const std::vector<int32_t>& values);
    virtual int32_t InterpolatedValueByRange(int32_t amount, const std::vector<int32_t>& ranges,
                                             const std::vector<int32_t>& values);
};

} // namespace ornavik::resources
