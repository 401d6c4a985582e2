#pragma once

#include "coresystems/rules/BuildingsController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ornavik::buildings {

// The player's resource amounts as a building operation sees them: the client's user, or the amounts the
// server stores for that user.
class IResourceAmounts {
public:
    virtual ~IResourceAmounts() = default;
    // 0 when the resource is not held.
    virtual int32_t Get(const std::string& resource) = 0;
    // No effect on a resource that is not held.
    virtual void Add(const std::string& resource, int32_t amount) = 0;
};

enum class eBuildingOperation {
    Create,
    CreateInstantly,
    Build,
    BuildInstantly,
    CancelBuild,
    FinishBuild,
    FinishBuildInstantly,
    BoostProduction,
    Produce,
    Collect,
};

struct BuildingOperationRequest {
    eBuildingOperation operation = eBuildingOperation::Create;
    std::string id;
    std::string templateId;  // creations
    int32_t level = 0;       // upgrades: the level to build (the building's level + 1)
    bool spendResources = true;
};

struct BuildingOperationOutcome {
    bool success = false;
    int32_t errorCode = 0;
    records::BuildingOperationRecord record;
    int32_t collected = 0;       // Collect: the units the rule gave
    std::string workerId;        // the template's worker resource, when it names one
    int32_t workerChange = 0;    // what the rule did to that resource in its store
    bool removed = false;        // the instance left the controller (a cancelled creation)
};

// One implementation of a building operation for the client's prediction and the server's answer: fill a
// controller, run the rule at a time over a player's amounts, apply what it decided to those amounts. Both
// sides apply the same outcome the same way, so their records and amounts agree.
class BuildingOperations {
public:
    // Templates straight into the map (no counts), the instances with their counts, the definitions.
    static void Fill(BuildingsController& controller,
                     const std::vector<std::shared_ptr<BuildingStaticModel>>& templates,
                     const std::vector<std::shared_ptr<BuildingDynamicModel>>& buildings,
                     const std::vector<std::shared_ptr<resources::ResourceStaticModel>>& definitions);
    // Every defined resource gets the held amount, or 0.
    static void FillStore(BuildingsController& controller, IResourceAmounts& amounts);
    // Sets the time, fills the store and runs the rule. Nothing reaches the amounts yet.
    static BuildingOperationOutcome Run(BuildingsController& controller, int32_t time, IResourceAmounts& amounts,
                                        const BuildingOperationRequest& request);
    // Applies a successful outcome: costs where the operation spends, refunds and collected units capped,
    // the worker unit uncapped.
    static void Apply(BuildingsController& controller, const BuildingOperationRequest& request,
                      const BuildingOperationOutcome& outcome, IResourceAmounts& amounts);

    static void ApplyResourceCosts(const records::BuildingOperationRecord& record, IResourceAmounts& amounts);
    // Adds at most max(0, capacity - held) of each amount.
    static void ApplyResourceRewards(BuildingsController& controller, const records::BuildingOperationRecord& record,
                                     IResourceAmounts& amounts);
    // The larger of the buildings' capacity and the definition's minimum.
    static int32_t GetMaxCapacity(BuildingsController& controller, const std::string& resource);
    // Whether the operation's row of the apply table takes its costs, and whether it earns experience.
    static bool SpendsCosts(const BuildingOperationRequest& request);
    static bool EarnsExperience(eBuildingOperation operation);
};

} // namespace ornavik::buildings
