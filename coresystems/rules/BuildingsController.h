/*
 * Declares the controller that applies the building rules to one set of buildings. Templates, live
 * buildings, the resource warehouse, the rule time and the last record are its shared state, and
 * they are public, so a caller can change them between operations. The rule methods apart from the
 * static production formulas are virtual, so a subclass can replace a single rule, while lookups,
 * record writing and the shared checks are private helpers with fixed behaviour. An operation's
 * answer is a bare bool or number, and the reason behind it has to be read from the last record
 * before another operation replaces it.
 */
#pragma once

#include "coresystems/rules/BuildingDynamicModel.h"
#include "coresystems/rules/BuildingOperationRecord.h"
#include "coresystems/rules/BuildingStaticModel.h"
#include "coresystems/rules/ResourcesWarehouse.h"
#include "coresystems/rules/RuleMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ornavik::buildings {

// The shared building rules. The same checks, in the same order and with the same codes, decide an
// operation on the server and predict it on the client, so both sides agree on every answer.
//
// Every operation that can leave a record has a public form and an ...Internal twin with a trailing
// recordOperation flag; the public form runs the twin with true. A success is recorded only when the flag
// is set, an error always. Operations never throw: a refusal is its error record in lastOperation plus
// the answer named for it. The owner sets the rule time (UpdateTime) before each operation; one caller
// at a time per controller.
//
// Optional arguments are declared here only: a default on an overriding virtual would bind statically.
class BuildingsController {
public:
    using Template = BuildingStaticModel;
    using Instance = BuildingDynamicModel;
    using Record = records::BuildingOperationRecord;

    RuleMap<std::shared_ptr<BuildingStaticModel>> buildings_templates;
    // Values are shared pointers, so an entry can exist and still hold null; a building someone
    // else still holds outlives its removal from this map.
    RuleMap<std::shared_ptr<BuildingDynamicModel>> buildings_data;
    // A count kept apart from buildings_data: adding or erasing an entry directly in that map
    // leaves this number as it was, so the two have to be changed together.
    RuleMap<int32_t> buildings_type_quantities;
    // Plain member, not a constant, so a controller whose main building has another id can set it
    // before use.
    std::string main_building_id = "MAIN_BUILDING";
    int32_t time = 0;
    // A new controller starts with a warehouse of its own. Assigning another pointer lets several
    // controllers share one, and then the rule of one caller at a time covers all of them.
    std::shared_ptr<resources::ResourcesWarehouse> resources = std::make_shared<resources::ResourcesWarehouse>();
    // Empty until a record is written, so test it before reading. It is a single slot, not a log:
    // a caller that needs history copies the record out after the operation.
    std::optional<Record> lastOperation;

    BuildingsController() = default;
    // Declaring the destructor suppresses the implicit move operations, so moving a controller
    // falls back to copying it. A copy shares the warehouse with the source, as both hold the same
    // pointer.
    virtual ~BuildingsController() = default;

    // Records and queries; none of them writes a record.
    virtual void Init(const std::string& buildingsJson);
    virtual void Clear();
    virtual void ClearTemplates();
    virtual void ClearData();
    virtual void SetTemplates(const std::vector<std::shared_ptr<BuildingStaticModel>>& templates);
    // The const covers the list and its pointers, not the buildings they point to, which stay open
    // to change.
    virtual void SetData(const std::vector<std::shared_ptr<BuildingDynamicModel>>& buildings);
    // The queries are not const members, so code that holds only a const controller cannot ask
    // them.
    virtual int32_t QuantityOf(const std::string& templateId);
    virtual std::shared_ptr<BuildingStaticModel> GetTemplate(const std::string& id);
    virtual std::shared_ptr<BuildingDynamicModel> GetData(const std::string& id);
    virtual void RemoveData(const std::string& id);
    virtual std::string TemplatesList();
    virtual void UpdateTime(int32_t newTime);
    virtual bool IsValidId(const std::string& id);
    virtual bool IsIdAvailable(const std::string& id);

    // Workers: a worker kind is a resource id; a running construction of a template that names one holds a unit.
    virtual int32_t CalculateWorkerCapacity(const std::string& workerId);
    virtual int32_t CalculateWorkersInUse(const std::string& workerId);
    // The flag defaults to false here, the reverse of the ...Internal twins, so a caller that
    // wants the answer recorded has to say so.
    virtual bool IsWorkerAvailable(const std::string& workerId, bool recordOperation = false);
    virtual bool UseWorker(const std::string& workerId);
    virtual bool FreeWorker(const std::string& workerId);
    virtual bool RequiresWorker(const std::string& templateId);
    virtual bool CanBeBuiltByQuantity(const std::string& templateId);
    virtual bool CanBeBuiltByLevel(const std::string& templateId, int32_t level);
    virtual bool CanBeBuiltByResources(const std::string& templateId, int32_t level);
    virtual int32_t GetMainBuildingRequirement(const std::string& templateId, int32_t level);

    // Construction.
    virtual bool Create(const std::string& id, const std::string& templateId, bool spendResources = true);
    // Two trailing bools invite a mix-up: CreateInternal(id, templateId, false) turns off the
    // spending and still records, while CreateInternal(id, templateId, true, false) spends without
    // recording a success. Because Create runs this twin, an override here changes both forms,
    // whereas an override of Create misses direct calls to the twin.
    virtual bool CreateInternal(const std::string& id, const std::string& templateId, bool spendResources = true,
                                bool recordOperation = true);
    virtual bool CreateInstantly(const std::string& id, const std::string& templateId, bool spendResources = true);
    virtual bool CreateInstantlyInternal(const std::string& id, const std::string& templateId,
                                         bool spendResources = true, bool recordOperation = true);
    virtual bool Build(const std::string& id, int32_t level, bool spendResources = true);
    // The level sits before the flags, and a bool converts silently to a number, so leaving the
    // level out and passing a flag in its place still compiles.
    virtual bool BuildInternal(const std::string& id, int32_t level, bool spendResources = true,
                               bool recordOperation = true);
    virtual bool BuildInstantly(const std::string& id, int32_t level, bool spendResources = true);
    virtual bool BuildInstantlyInternal(const std::string& id, int32_t level, bool spendResources = true,
                                        bool recordOperation = true);
    virtual bool HasEnoughResources(const std::string& resource, int32_t amount);
    virtual bool CheckBuildCompletion(const std::string& id);
    virtual bool CheckBuildCompletionInternal(const std::string& id, bool recordOperation = true);
    virtual int32_t CalculateBuildRemainingTime(const std::string& id, int32_t level);
    // The answer is a plain number with no separate failure channel, so a refusal is told apart by
    // the error in lastOperation rather than by the number alone.
    virtual int32_t CalculateBuildRemainingTimeInternal(const std::string& id, int32_t level,
                                                        bool recordOperation = true);
    // Takes a template id because no building exists yet; the build and finish costs take the id
    // of a building and a level.
    virtual int32_t CalculateCreatePremiumCost(const std::string& templateId);
    virtual int32_t CalculateCreatePremiumCostInternal(const std::string& templateId, bool recordOperation = true);
    virtual int32_t CalculateBuildPremiumCost(const std::string& id, int32_t level);
    virtual int32_t CalculateBuildPremiumCostInternal(const std::string& id, int32_t level,
                                                      bool recordOperation = true);
    virtual int32_t CalculateFinishPremiumCost(const std::string& id, int32_t level);
    virtual int32_t CalculateFinishPremiumCostInternal(const std::string& id, int32_t level,
                                                       bool recordOperation = true);
    virtual bool FinishBuild(const std::string& id);
    virtual bool FinishBuildInternal(const std::string& id, bool recordOperation = true);
    // Only the instant form has a spendResources flag; FinishBuild offers its caller no choice
    // about payment.
    virtual bool FinishBuildInstantly(const std::string& id, bool spendResources = true);
    virtual bool FinishBuildInstantlyInternal(const std::string& id, bool spendResources = true,
                                              bool recordOperation = true);
    virtual bool CancelBuild(const std::string& id);
    virtual bool CancelBuildInternal(const std::string& id, bool recordOperation = true);
    virtual bool Destroy(const std::string& id);
    virtual bool DestroyInternal(const std::string& id, bool recordOperation = true);

    // Production, storage and boost. Rates are units per hour.
    virtual int32_t CalculateMaxCapacity(const std::string& resource);
    virtual int32_t CalculateCurrentAmount(const std::string& resource);
    virtual int32_t ProduceResources(const std::string& id);
    virtual int32_t ProduceResourcesInternal(const std::string& id, bool recordOperation = true);
    virtual int32_t ProduceCombinedResources(const std::string& id);
    virtual int32_t ProduceCombinedResourcesInternal(const std::string& id, bool recordOperation = true);
    virtual bool UpdateLastProductionTime(const std::string& id);
    virtual bool UpdateLastProductionTimeInternal(const std::string& id, bool recordOperation = true);
    virtual int32_t CollectResources(const std::string& id);
    virtual int32_t CollectResourcesInternal(const std::string& id, bool recordOperation = true);
    virtual int32_t RemoveResources(const std::string& id, int32_t amount);
    virtual int32_t RemoveResourcesInternal(const std::string& id, int32_t amount, bool recordOperation = true);
    virtual bool BoostProduction(const std::string& id);
    virtual bool BoostProductionInternal(const std::string& id, bool recordOperation = true);
    virtual int32_t CalculateRemainingBoostTime(const std::string& id);
    virtual bool UpdateBoostState(const std::string& id);
    virtual bool UpdateBoostStateInternal(const std::string& id, bool recordOperation = true);

    // Static, so it cannot see the controller's time or buildings: the caller passes currentTime
    // itself. The result is a double and may carry a fraction, which a caller that stores whole
    // units has to convert.
    static double CalculateRegularProduction(double production, int32_t lastCollectionTime, int32_t currentTime);
    // The arguments are numbers that convert to one another, so a swapped pair, such as
    // boostDuration and boostFactor, compiles without an error. Check the order at each call.
    static double CalculateBoostedProduction(double production, int32_t lastCollectionTime, int32_t boostStartTime,
                                             int32_t boostDuration, double boostFactor, int32_t currentTime);
    static double CalculateProduction(double production, int32_t lastCollectionTime, int32_t boostStartTime,
                                      int32_t boostDuration, double boostFactor, int32_t currentTime);

    // Error generators: each writes its error record into lastOperation.
    virtual void GenerateMissingTemplateError(const std::string& templateId, int32_t atTime);
    // An override of a generator has to write the record itself or call the base version, or the
    // refusal would leave no error behind.
    virtual void GenerateMissingDataError(const std::string& dataId, int32_t atTime);
    virtual void GenerateMissingMainBuildingError(const std::string& dataId, const std::string& templateId,
                                                  int32_t atTime);
    virtual void GenerateMaxQuantityReachedError(const std::string& dataId, const std::string& templateId,
                                                 int32_t atTime);
    virtual void GenerateInvalidDefinitionError(const std::string& dataId, const std::string& templateId,
                                                int32_t atTime);
    virtual void GenerateMaxLevelReachedError(const std::string& dataId, const std::string& templateId,
                                              int32_t atTime);
    virtual void GenerateNoResourcesError(const std::string& dataId, const std::string& templateId, int32_t atTime);
    virtual void GenerateNoProductionError(const std::string& dataId, const std::string& templateId, int32_t atTime);
    virtual void GenerateInvalidOperationError(const std::string& dataId, const std::string& templateId,
                                               int32_t atTime);
    virtual void GenerateInvalidMainBuildingLevelError(const std::string& dataId, const std::string& templateId,
                                                       int32_t atTime);
    // Has no atTime parameter, unlike the generators above, so a caller cannot date this error
    // itself.
    virtual void GenerateInvalidIdError(const std::string& id);
    virtual void GenerateIdUsedError(const std::string& id);
    virtual void GenerateInvalidStateError(const std::string& dataId, const std::string& templateId);
    virtual void GenerateWorkerNotAvailableError(const std::string& dataId, const std::string& templateId,
                                                 int32_t atTime);
    // Takes counts instead of ids. All three are the same type, so only their order tells used,
    // capacity and stocked workers apart.
    virtual void GenerateAllWorkersUsedError(int32_t currentWorkersUsed, int32_t workersCapacity,
                                             int32_t workersInResources);

private:
    // A borrowed pointer that keeps nothing alive: it must not be used after the entry is removed
    // or replaced. GetTemplate is the form to use when the result has to be kept.
    BuildingStaticModel* FindTemplate(const std::string& id);
    BuildingDynamicModel* FindData(const std::string& id);
    // A building's data with its template. Both are null, with the error recorded, when either is missing.
    struct BuildingRef {
        BuildingDynamicModel* data = nullptr;
        // Const because many buildings can share one template; a change meant for one building
        // goes through data.
        const BuildingStaticModel* t = nullptr;
    };
    // A miss leaves an error record, so a query that promises to write none cannot go through
    // here. As both pointers are null together, testing one of them is enough.
    BuildingRef FindBuilding(const std::string& id);
    // The checks a new building passes before anything is spent; answers its template, or null with the error recorded.
    const BuildingStaticModel* CheckCreatable(const std::string& id, const std::string& templateId);
    // Answers a reference so that the caller can fill in further fields in place. Finish with it
    // before another record is begun.
    Record& BeginRecord(int32_t atTime, bool success, int32_t errorCode);
    // Has no recordOperation parameter, so the caller tests the flag before calling; otherwise a
    // success would be recorded that nobody asked for.
    Record& WriteSuccess(const std::string& dataId, const std::string& templateId);
    // The message is taken by value, so a text built for the call can be moved in instead of
    // copied.
    void WriteError(int32_t errorCode, std::string message, const std::string& dataId, const std::string& templateId,
                    int32_t atTime);
    bool PassesMainChecks(const std::string& id, const std::string& templateId, int32_t level, bool creation);
    // data is a reference to the caller's own pointer, so one call can hand back both the building
    // and its template. Test the returned template before using data.
    const BuildingStaticModel* CheckBuildable(const std::string& id, int32_t level, BuildingDynamicModel*& data);
    int32_t MainBuildingLevel();
    bool CanPay(const std::string& r1, int32_t c1, const std::string& r2, int32_t c2);
    // Takes references, so both lookups must have succeeded before the call. It has no flag
    // either, which leaves the choice of recording to the caller.
    void CompleteConstruction(BuildingDynamicModel& data, const BuildingStaticModel& tpl);
    int32_t LevelPremiumCost(const BuildingStaticModel& tpl, int32_t level);
    // Neither flag has a default, so each call states which kind of production it wants and
    // whether a success is recorded.
    int32_t Produce(const std::string& id, bool combined, bool recordOperation);
};

} // namespace ornavik::buildings
