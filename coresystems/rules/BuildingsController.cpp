/*
 * Runs the rules for creating, upgrading, finishing, cancelling, boosting and harvesting buildings
 * over templates, instances, per-template counts and a resource store. Many public operations
 * forward to an Internal twin with recording switched on; a rule that calls another switches it
 * off for the inner call, so the outer success record survives. Errors are written regardless of
 * that switch, and success and error share the single `lastOperation`. Elapsed time is measured
 * against the `time` member, so UpdateTime has to come before the rule. Checks precede changes,
 * and a creation that fails late removes its instance again.
 */
#include "coresystems/rules/BuildingsController.h"

#include "coresystems/rules/RuleLog.h"
#include "coresystems/rules/RuleModelsJson.h"
#include "server/calls/ErrorCodes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ornavik::buildings {
namespace {

using server::ErrorCodes;

// Stands for "no resource" or "no worker": a cost in it counts as payable and is not spent.
constexpr const char* kNone = "none";

// The -1 that ClampIndex gives for an empty list fails here too, so its result can be passed on
// without a separate test.
template <class T>
bool HasEntry(const std::vector<T>& list, int32_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// The index of a level in a list that is read "clamped": the last entry serves every level beyond it.
// An empty list has no index (-1).
int32_t ClampIndex(int32_t level, std::size_t size)
{
    if (size == 0)
        return -1;
    // With 3 entries, level 5 reads entry 2. Level -1 reads entry 0, which is how a building still
    // being created is looked up.
    return std::clamp<int32_t>(level, 0, static_cast<int32_t>(size) - 1);
}

int32_t ClampedValue(const std::vector<int32_t>& list, int32_t level)
{
    const int32_t index = ClampIndex(level, list.size());
    // The 0 for an empty list means different things to the callers: no main building level is
    // required, but also no building of the type is allowed.
    return index < 0 ? 0 : list[index];
}

// Every construction list has an entry for the level. A list shorter than build_cost_1 would otherwise be
// read past its end.
bool LevelDefined(const BuildingStaticModel& t, int32_t level)
{
    return HasEntry(t.build_cost_1, level) && HasEntry(t.build_resource_1, level) &&
        HasEntry(t.build_resource_2, level) && HasEntry(t.build_cost_2, level) && HasEntry(t.build_duration, level) &&
        HasEntry(t.experience_reward, level);
}

int32_t Saturate(double value)
{
    // Written as a negation so that NaN, for which each comparison is false, ends here as well.
    // Casting NaN or an out-of-range double to int32_t would be undefined behaviour.
    if (!(value > static_cast<double>(std::numeric_limits<int32_t>::min())))
        return std::numeric_limits<int32_t>::min();
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

int32_t Saturate(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The production clock is set back by the unused part of a production, in whole seconds per unit.
int32_t ClockKeepingRemainder(int32_t now, double produced, int32_t taken, int32_t rate)
{
    // Rounded up to whole seconds: a rate of 1000 per hour is 3.6 s per unit and counts as 4. The
    // rate must be positive, which Produce checks before it gets here.
    const double secondsPerUnit = std::ceil(1.0 / (static_cast<double>(rate) / 3600.0));
    // The unused part is the fraction plus any whole units that found no room. With 2.5 produced,
    // 2 taken and 4 s per unit, the clock is set 2 s before now, so the half unit is not lost.
    return Saturate(static_cast<double>(now) - std::floor((produced - taken) * secondsPerUnit));
}

} // namespace

// ---- records and queries ----

void BuildingsController::Init(const std::string& buildingsJson)
{
    std::vector<std::shared_ptr<BuildingStaticModel>> list;
    std::string error;
    // The templates are read into a separate list first, so a failed read is logged and leaves the
    // existing templates and counts as they were.
    if (!ReadBuildingTemplates(buildingsJson, list, error)) {
        RuleLogError("BuildingsController.Init: " + error);
        return;
    }
    for (auto& t : list) {
        buildings_templates.Set(t->id, t);
        // Resets the count to 0, so templates have to be initialised before the instances are
        // loaded; the other way round the counts made by SetData would be lost.
        buildings_type_quantities.Set(t->id, 0);
    }
}

void BuildingsController::Clear()
{
    // Must come before the templates are cleared: ClearData walks them to know which counts to
    // erase, and with none left the old counts would stay.
    ClearData();
    ClearTemplates();
}

void BuildingsController::ClearTemplates()
{
    buildings_templates.Clear();
}

void BuildingsController::ClearData()
{
    buildings_data.Clear();
    // Only the counts of templates that are loaded now are erased.
    for (const auto& [id, t] : buildings_templates)
        buildings_type_quantities.Erase(id);
}

// Null entries are skipped and, unlike in Init, the counts are not touched, so this can run while
// instances are present.
void BuildingsController::SetTemplates(const std::vector<std::shared_ptr<BuildingStaticModel>>& templates)
{
    for (const auto& t : templates)
        if (t)
            buildings_templates.Set(t->id, t);
}

// The first instance with an id wins; a repeated one is neither stored nor counted. The pointers
// are shared with the caller, so later rules change the caller's models.
void BuildingsController::SetData(const std::vector<std::shared_ptr<BuildingDynamicModel>>& buildings)
{
    for (const auto& b : buildings) {
        if (!b || buildings_data.Contains(b->id))
            continue;
        buildings_data.Set(b->id, b);
        buildings_type_quantities[b->templateId] += 1;
    }
}

int32_t BuildingsController::QuantityOf(const std::string& templateId)
{
    // Looked up with Find so that asking about an unknown template does not add an entry for it.
    const int32_t* count = buildings_type_quantities.Find(templateId);
    return count ? *count : 0;
}

std::shared_ptr<BuildingStaticModel> BuildingsController::GetTemplate(const std::string& id)
{
    const auto* t = buildings_templates.Find(id);
    return t ? *t : nullptr;
}

std::shared_ptr<BuildingDynamicModel> BuildingsController::GetData(const std::string& id)
{
    const auto* d = buildings_data.Find(id);
    return d ? *d : nullptr;
}

// Takes out the instance alone; the type count stays. Destroy is the operation that lowers the
// count as well.
void BuildingsController::RemoveData(const std::string& id)
{
    buildings_data.Erase(id);
}

std::string BuildingsController::TemplatesList()
{
    // Each id is followed by a comma, the last one included: two templates a and b give "[a,b,]",
    // none gives "[]".
    std::string list = "[";
    for (const auto& [id, t] : buildings_templates)
        list += id + ",";
    return list + "]";
}

// The value is taken as given, with no check that it moves forward. Durations, production and
// boosts are all measured against it.
void BuildingsController::UpdateTime(int32_t newTime)
{
    time = newTime;
}

bool BuildingsController::IsValidId(const std::string& id)
{
    // One ASCII letter anywhere is enough: "b12" passes, while "12" and an id without characters
    // do not.
    return std::any_of(id.begin(), id.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

bool BuildingsController::IsIdAvailable(const std::string& id)
{
    return !buildings_data.Contains(id);
}

// ---- workers ----

int32_t BuildingsController::CalculateWorkerCapacity(const std::string& workerId)
{
    // Summed in 64 bits and saturated at the end, so many large storages cannot wrap around.
    int64_t capacity = 0;
    for (const auto& [id, data] : buildings_data) {
        // A building still being created offers no room for workers yet. One that is being
        // upgraded keeps counting with its old level.
        if (!data || data->level < 0)
            continue;
        const BuildingStaticModel* t = FindTemplate(data->templateId);
        if (!t)
            continue;
        const int32_t index = ClampIndex(data->level, t->resource_storage.size());
        // The index comes from the storage list, so the resource list is tested separately in case
        // it is shorter.
        if (index < 0 || !HasEntry(t->resource_produced, index))
            continue;
        if (t->resource_produced[index] == workerId)
            capacity += t->resource_storage[index];
    }
    return Saturate(capacity);
}

// Derived from the instances, not from the store: each running construction whose template names
// this worker counts as one.
int32_t BuildingsController::CalculateWorkersInUse(const std::string& workerId)
{
    int32_t inUse = 0;
    for (const auto& [id, data] : buildings_data) {
        if (!data || !data->bIsBuilding)
            continue;
        const BuildingStaticModel* t = FindTemplate(data->templateId);
        if (t && t->worker_required == workerId)
            ++inUse;
    }
    return inUse;
}

bool BuildingsController::IsWorkerAvailable(const std::string& workerId, bool recordOperation)
{
    // The flag selects a stricter test here as well as the recording. With 2 constructions running
    // and a capacity of 2 the answer is no, with an error, whatever the store holds. Without the
    // flag only the store is asked.
    if (recordOperation) {
        const int32_t inUse = CalculateWorkersInUse(workerId);
        const int32_t capacity = CalculateWorkerCapacity(workerId);
        if (inUse >= capacity) {
            GenerateAllWorkersUsedError(inUse, capacity, resources->Get(workerId));
            return false;
        }
    }
    // A refusal at this point writes no error; the creation rule that calls this writes its own.
    return resources->Get(workerId) > 0;
}

// A worker is one unit of an ordinary resource. A construction takes it at its start, and
// completion or cancellation gives it back through FreeWorker, so each take has to be matched by
// one return.
bool BuildingsController::UseWorker(const std::string& workerId)
{
    return resources->Spend(workerId, 1);
}

bool BuildingsController::FreeWorker(const std::string& workerId)
{
    return resources->Store(workerId, 1);
}

bool BuildingsController::RequiresWorker(const std::string& templateId)
{
    const BuildingStaticModel* t = FindTemplate(templateId);
    // An unknown template answers false, the same as one that needs no worker, so callers look the
    // template up first.
    return t && t->worker_required != kNone;
}

bool BuildingsController::CanBeBuiltByQuantity(const std::string& templateId)
{
    const BuildingStaticModel* t = FindTemplate(templateId);
    if (!t)
        return false;
    // With limits {1, 2} and the main building at level 1, a second building is allowed (1 < 2)
    // and a third is not. A main building at level -1 reads entry 0.
    return QuantityOf(templateId) < ClampedValue(t->max_per_main_building_level, MainBuildingLevel());
}

bool BuildingsController::CanBeBuiltByLevel(const std::string& templateId, int32_t level)
{
    // While the main building is missing or being created its level is -1, so even a requirement
    // of 0 is not met.
    return MainBuildingLevel() >= GetMainBuildingRequirement(templateId, level);
}

// A query that writes no record. It looks at each of the two costs separately; the construction
// rules decide with CanPay, which also looks at their sum.
bool BuildingsController::CanBeBuiltByResources(const std::string& templateId, int32_t level)
{
    const BuildingStaticModel* t = FindTemplate(templateId);
    if (!t || !HasEntry(t->build_resource_1, level) || !HasEntry(t->build_cost_1, level) ||
        !HasEntry(t->build_resource_2, level) || !HasEntry(t->build_cost_2, level))
        return false;
    return resources->Get(t->build_resource_1[level]) >= t->build_cost_1[level] &&
        resources->Get(t->build_resource_2[level]) >= t->build_cost_2[level];
}

int32_t BuildingsController::GetMainBuildingRequirement(const std::string& templateId, int32_t level)
{
    const BuildingStaticModel* t = FindTemplate(templateId);
    // The last entry serves higher levels: with {0, 1, 3}, level 7 requires a main building of
    // level 3. An unknown template requires 0.
    return t ? ClampedValue(t->main_building_requeriment, level) : 0;
}

// ---- construction ----

bool BuildingsController::Create(const std::string& id, const std::string& templateId, bool spendResources)
{
    return CreateInternal(id, templateId, spendResources, true);
}

// Registers the instance one level below the first and lets BuildInternal build level 0; the
// worker and the costs are taken there, not here.
bool BuildingsController::CreateInternal(const std::string& id, const std::string& templateId, bool spendResources,
                                         bool recordOperation)
{
    const BuildingStaticModel* t = CheckCreatable(id, templateId);
    if (!t)
        return false;
    // Reading entry 0 of the lists needs no test here, because CheckCreatable has confirmed that
    // level 0 is fully defined.
    if (spendResources && !CanPay(t->build_resource_1[0], t->build_cost_1[0], t->build_resource_2[0],
                                  t->build_cost_2[0])) {
        GenerateNoResourcesError(id, templateId, time);
        return false;
    }
    if (RequiresWorker(templateId) && !IsWorkerAvailable(t->worker_required, false)) {
        GenerateWorkerNotAvailableError(id, templateId, time);
        return false;
    }

    auto data = std::make_shared<BuildingDynamicModel>();
    data->id = id;
    data->templateId = templateId;
    // One below the first level, so that level + 1 names entry 0 and capacity sums can skip the
    // building until it is finished.
    data->level = -1;
    buildings_data.Set(id, data);
    buildings_type_quantities[templateId] += 1;

    // Written before the construction on purpose: the inner call writes nothing when it succeeds
    // and replaces this record with its error when it fails. The costs are listed whether or not
    // they are spent.
    if (recordOperation) {
        Record& r = WriteSuccess(id, templateId);
        r.resources.push_back(t->build_resource_1[0]);
        r.resources.push_back(t->build_resource_2[0]);
        r.amounts.push_back(t->build_cost_1[0]);
        r.amounts.push_back(t->build_cost_2[0]);
    }
    if (BuildInternal(id, 0, spendResources, false))
        return true;
    // The construction repeats the creation's checks, so this only happens if they disagree; take the
    // instance back so that a refusal leaves nothing behind.
    buildings_data.Erase(id);
    buildings_type_quantities[templateId] -= 1;
    return false;
}

bool BuildingsController::CreateInstantly(const std::string& id, const std::string& templateId, bool spendResources)
{
    return CreateInstantlyInternal(id, templateId, spendResources, true);
}

bool BuildingsController::CreateInstantlyInternal(const std::string& id, const std::string& templateId,
                                                  bool spendResources, bool recordOperation)
{
    const BuildingStaticModel* t = CheckCreatable(id, templateId);
    if (!t)
        return false;
    // The inner construction computes this price again for level 0 and charges it there, so here
    // it serves only the check and the record. Recording is off to keep a price query from leaving
    // a record of its own.
    const int32_t price = CalculateCreatePremiumCostInternal(templateId, false);
    const std::string premiumId = resources->GetPremiumId();
    // There is no worker check in this path, since an instant construction supplies its own unit.
    if (spendResources && !HasEnoughResources(premiumId, price)) {
        GenerateNoResourcesError(id, templateId, time);
        return false;
    }

    auto data = std::make_shared<BuildingDynamicModel>();
    data->id = id;
    data->templateId = templateId;
    data->level = -1;
    buildings_data.Set(id, data);
    buildings_type_quantities[templateId] += 1;

    if (recordOperation) {
        // As in the ordinary creation, the record goes first so that an error from the inner
        // construction can replace it.
        Record& r = WriteSuccess(id, templateId);
        r.resources.push_back(premiumId);
        r.amounts.push_back(price);
    }
    if (BuildInstantlyInternal(id, 0, spendResources, false))
        return true;
    // Undoes the registration, so that the id is free again and the refused building does not use
    // up the type's limit.
    buildings_data.Erase(id);
    buildings_type_quantities[templateId] -= 1;
    return false;
}

// The checks an ordinary and an instant construction share, in their order. Null when one fails, with its
// error written; otherwise the template, and `data` is the building's record.
const BuildingStaticModel* BuildingsController::CheckBuildable(const std::string& id, int32_t level,
                                                             BuildingDynamicModel*& data)
{
    data = FindData(id);
    if (!data) {
        GenerateMissingDataError(id, time);
        return nullptr;
    }
    const std::string templateId = data->templateId;
    if (data->bIsBuilding) {
        GenerateInvalidStateError(id, templateId);
        return nullptr;
    }
    const BuildingStaticModel* t = FindTemplate(templateId);
    if (!t) {
        GenerateMissingTemplateError(templateId, time);
        return nullptr;
    }
    // Passes false because a creation has already counted its instance. With a limit of 1 the
    // count is now 1, and testing 1 < 1 again would refuse each last permitted building.
    if (!PassesMainChecks(id, templateId, level, false))
        return nullptr;
    // The size is cast to a signed type before 1 is subtracted, so an empty list gives -1 instead
    // of wrapping round. With 3 costs the last level is 2, and level 3 is refused.
    if (level > static_cast<int32_t>(t->build_cost_1.size()) - 1) {
        GenerateMaxLevelReachedError(id, templateId, time);
        return nullptr;
    }
    // Beyond this point callers index the construction lists at `level` without further tests. A
    // negative duration is refused because it would put the end before the start.
    if (!LevelDefined(*t, level) || t->build_duration[level] < 0) {
        GenerateInvalidDefinitionError(id, templateId, time);
        return nullptr;
    }
    return t;
}

bool BuildingsController::Build(const std::string& id, int32_t level, bool spendResources)
{
    return BuildInternal(id, level, spendResources, true);
}

// Expects `level` to be the building's level + 1: the costs and duration are read at `level`,
// whereas completion works from the level in the record. On success the level stays as it was
// until the construction finishes.
bool BuildingsController::BuildInternal(const std::string& id, int32_t level, bool spendResources,
                                        bool recordOperation)
{
    BuildingDynamicModel* data = nullptr;
    const BuildingStaticModel* t = CheckBuildable(id, level, data);
    if (!t)
        return false;
    const std::string templateId = data->templateId;
    const bool needsWorker = RequiresWorker(templateId);
    // Asks the store for a free unit and does not compare running constructions with the capacity.
    if (needsWorker && resources->Get(t->worker_required) <= 0) {
        GenerateWorkerNotAvailableError(id, templateId, time);
        return false;
    }
    const std::string& r1 = t->build_resource_1[level];
    const std::string& r2 = t->build_resource_2[level];
    const int32_t c1 = t->build_cost_1[level];
    const int32_t c2 = t->build_cost_2[level];
    // Both costs are checked before the worker unit is taken, so a refusal leaves the store as it was.
    if (spendResources && !CanPay(r1, c1, r2, c2)) {
        GenerateNoResourcesError(id, templateId, time);
        return false;
    }
    if (needsWorker)
        UseWorker(t->worker_required);
    // The results of the spends are not examined, because CanPay has already covered both costs,
    // including two in the same resource.
    if (spendResources) {
        if (r1 != kNone)
            resources->Spend(r1, c1);
        if (r2 != kNone)
            resources->Spend(r2, c2);
    }

    // Restarts the production clock, so output not yet moved into the building's store is given
    // up. Units already stored stay there.
    data->lastProductionTime = time;
    data->startBuildTime = time;
    // Must be set before the boost update below, which ends a running boost because it finds the
    // building under construction.
    data->bIsBuilding = 1;
    UpdateBoostStateInternal(id, false);

    if (recordOperation) {
        Record& r = WriteSuccess(id, templateId);
        if (spendResources) {
            r.resources.push_back(r1);
            r.resources.push_back(r2);
            r.amounts.push_back(c1);
            r.amounts.push_back(c2);
        }
    }
    // A level that lasts 0 seconds is completed in the same call: now is not before start + 0, so
    // the finish check passes at once. The inner call records nothing and thereby keeps the record
    // written above.
    if (t->build_duration[level] != 0)
        return true;
    return FinishBuildInternal(id, false);
}

bool BuildingsController::BuildInstantly(const std::string& id, int32_t level, bool spendResources)
{
    return BuildInstantlyInternal(id, level, spendResources, true);
}

bool BuildingsController::BuildInstantlyInternal(const std::string& id, int32_t level, bool spendResources,
                                                 bool recordOperation)
{
    BuildingDynamicModel* data = nullptr;
    const BuildingStaticModel* t = CheckBuildable(id, level, data);
    if (!t)
        return false;
    const std::string templateId = data->templateId;
    // Priced before anything changes: the full duration of the level and both of its costs,
    // converted to premium.
    int32_t price = CalculateBuildPremiumCostInternal(id, level, false);
    const std::string premiumId = resources->GetPremiumId();
    if (spendResources && !HasEnoughResources(premiumId, price)) {
        GenerateNoResourcesError(id, templateId, time);
        return false;
    }

    // An instant construction neither needs a free worker nor changes the worker amount: the unit added
    // here is the one the construction takes, and it is taken back when the construction gives it back.
    const bool needsWorker = RequiresWorker(templateId);
    const std::string worker = t->worker_required;
    if (needsWorker)
        FreeWorker(worker);
    const bool lastsZero = t->build_duration[level] == 0;
    // Builds without costs and without a record, since premium pays for everything and this method
    // writes the record itself. The worker unit added above is what lets the inner worker check
    // pass.
    if (!BuildInternal(id, level, false, false)) {
        if (needsWorker)
            UseWorker(worker);
        return false;
    }
    // A construction that takes time is completed by hand, without freeing a worker. Starting from
    // 2 workers the amount goes to 3 and back to 2, which is already balanced.
    if (!lastsZero) {
        data->bIsBuilding = 0;
        data->level += 1;
    } else if (needsWorker) {
        // The inner call has already finished a zero-length construction and returned its unit: 2,
        // 3, 2, 3. Taking one more restores the 2.
        UseWorker(worker);
    }

    // Premium is taken only after the construction has succeeded, so a refusal costs nothing. A
    // free construction records a price of 0.
    if (spendResources) {
        if (price > 0)
            resources->Spend(premiumId, price);
    } else {
        price = 0;
    }
    UpdateBoostStateInternal(id, false);

    if (recordOperation) {
        Record& r = WriteSuccess(id, templateId);
        r.resources.push_back(premiumId);
        r.amounts.push_back(price);
        // The level has been raised by now, so this reads the reward of the level just reached.
        r.xp = HasEntry(t->experience_reward, data->level) ? t->experience_reward[data->level] : 0;
    }
    return true;
}

// The placeholder name passes for any amount, because nothing is taken for it.
bool BuildingsController::HasEnoughResources(const std::string& resource, int32_t amount)
{
    return resource == kNone || resources->Get(resource) >= amount;
}

bool BuildingsController::CheckBuildCompletion(const std::string& id)
{
    return CheckBuildCompletionInternal(id, true);
}

bool BuildingsController::CheckBuildCompletionInternal(const std::string& id, bool recordOperation)
{
    const auto [data, t] = FindBuilding(id);
    if (!t) {
        return false;
    }
    const int32_t next = data->level + 1;
    if (!LevelDefined(*t, next)) {
        GenerateInvalidDefinitionError(id, data->templateId, time);
        return false;
    }
    // Strictly after the end. With start 100 and duration 60, time 160 still answers false and 161
    // is the first to answer true, while FinishBuild accepts 160.
    if (static_cast<int64_t>(time) > static_cast<int64_t>(data->startBuildTime) + t->build_duration[next])
        return true;
    // A finished construction returns above without a record, so callers have to go by the
    // returned value; the success record belongs to a query that found it still running.
    if (recordOperation)
        WriteSuccess(id, data->templateId);
    return false;
}

int32_t BuildingsController::CalculateBuildRemainingTime(const std::string& id, int32_t level)
{
    return CalculateBuildRemainingTimeInternal(id, level, true);
}

// Answers -1 with an error when the building, its template or the duration entry is missing, and 0
// once the end has passed, so callers must test for a negative value before using it.
int32_t BuildingsController::CalculateBuildRemainingTimeInternal(const std::string& id, int32_t level,
                                                                 bool recordOperation)
{
    const auto [data, t] = FindBuilding(id);
    if (!t) {
        return -1;
    }
    // A level past the last one is timed as the last one; the duration list is then tested on its
    // own, as it may be shorter than the costs.
    const int32_t index = ClampIndex(level, t->build_cost_1.size());
    if (!HasEntry(t->build_duration, index)) {
        GenerateInvalidDefinitionError(id, data->templateId, time);
        return -1;
    }
    // Start 1000, duration 300 and time 1100 leave 200 seconds. 64 bits keep the sum from
    // overflowing for times near the top of the int32_t range.
    const int64_t remaining = static_cast<int64_t>(data->startBuildTime) + t->build_duration[index] - time;
    if (remaining < 0)
        return 0;
    if (recordOperation)
        WriteSuccess(id, data->templateId);
    return Saturate(remaining);
}

int32_t BuildingsController::CalculateCreatePremiumCost(const std::string& templateId)
{
    return CalculateCreatePremiumCostInternal(templateId, true);
}

// Works from the template alone, so it can price a building that does not exist yet. A missing or
// incomplete template gives -1 and an error.
int32_t BuildingsController::CalculateCreatePremiumCostInternal(const std::string& templateId, bool recordOperation)
{
    const BuildingStaticModel* t = FindTemplate(templateId);
    if (!t) {
        GenerateMissingTemplateError(templateId, time);
        return -1;
    }
    if (!LevelDefined(*t, 0)) {
        GenerateInvalidDefinitionError("", templateId, time);
        return -1;
    }
    const int32_t price = LevelPremiumCost(*t, 0);
    if (recordOperation)
        WriteSuccess("", templateId);
    return price;
}

int32_t BuildingsController::CalculateBuildPremiumCost(const std::string& id, int32_t level)
{
    return CalculateBuildPremiumCostInternal(id, level, true);
}

int32_t BuildingsController::CalculateBuildPremiumCostInternal(const std::string& id, int32_t level,
                                                               bool recordOperation)
{
    const auto [data, t] = FindBuilding(id);
    if (!t) {
        return -1;
    }
    // A level past the last one gets the last level's price. An empty cost list gives index -1,
    // which LevelDefined then refuses.
    const int32_t index = ClampIndex(level, t->build_cost_1.size());
    if (!LevelDefined(*t, index)) {
        GenerateInvalidDefinitionError(id, data->templateId, time);
        return -1;
    }
    const int32_t price = LevelPremiumCost(*t, index);
    if (recordOperation)
        WriteSuccess(id, data->templateId);
    return price;
}

int32_t BuildingsController::CalculateFinishPremiumCost(const std::string& id, int32_t level)
{
    return CalculateFinishPremiumCostInternal(id, level, true);
}

// Unlike the creation and build prices this covers only the time still left, since the resource
// costs are settled when the construction starts. It gets cheaper as the clock moves on.
int32_t BuildingsController::CalculateFinishPremiumCostInternal(const std::string& id, int32_t level,
                                                                bool recordOperation)
{
    BuildingDynamicModel* data = FindData(id);
    if (!data) {
        GenerateMissingDataError(id, time);
        return -1;
    }
    const std::string templateId = data->templateId;
    const BuildingStaticModel* t = FindTemplate(templateId);
    if (!t) {
        GenerateMissingTemplateError(templateId, time);
        return -1;
    }
    const int32_t index = ClampIndex(level, t->build_duration.size());
    if (index < 0) {
        GenerateInvalidDefinitionError(id, templateId, time);
        return -1;
    }
    // Recording is off so that the success record comes from this method. A failure inside has
    // already written its error, and the -1 is just handed on.
    const int32_t remaining = CalculateBuildRemainingTimeInternal(id, index, false);
    if (remaining < 0)
        return -1;
    const int32_t price = resources->CalculateConversionToPremium("time", remaining);
    if (recordOperation)
        WriteSuccess(id, templateId);
    return price;
}

bool BuildingsController::FinishBuild(const std::string& id)
{
    return FinishBuildInternal(id, true);
}

bool BuildingsController::FinishBuildInternal(const std::string& id, bool recordOperation)
{
    const auto [data, t] = FindBuilding(id);
    if (!t) {
        return false;
    }
    if (!data->bIsBuilding) {
        GenerateInvalidStateError(id, data->templateId);
        return false;
    }
    // Taken before the completion raises the level; it names the entry whose duration is tested
    // here and whose reward is recorded at the end.
    const int32_t next = data->level + 1;
    if (!LevelDefined(*t, next)) {
        GenerateInvalidDefinitionError(id, data->templateId, time);
        return false;
    }
    // The end second itself is accepted: start 100 and duration 60 can be finished from 160 on,
    // while 159 is refused as an invalid operation.
    if (static_cast<int64_t>(time) < static_cast<int64_t>(data->startBuildTime) + t->build_duration[next]) {
        GenerateInvalidOperationError(id, data->templateId, time);
        return false;
    }
    CompleteConstruction(*data, *t);
    if (recordOperation) {
        Record& r = WriteSuccess(id, data->templateId);
        r.xp = t->experience_reward[next];
    }
    return true;
}

bool BuildingsController::FinishBuildInstantly(const std::string& id, bool spendResources)
{
    return FinishBuildInstantlyInternal(id, spendResources, true);
}

// Skips the rest of a construction that is already running. The worker it holds is given back by
// the completion, so the unit juggling of BuildInstantlyInternal is not needed.
bool BuildingsController::FinishBuildInstantlyInternal(const std::string& id, bool spendResources,
                                                       bool recordOperation)
{
    const auto [data, t] = FindBuilding(id);
    if (!t) {
        return false;
    }
    if (!data->bIsBuilding) {
        GenerateInvalidStateError(id, data->templateId);
        return false;
    }
    const int32_t next = data->level + 1;
    if (!LevelDefined(*t, next) || t->build_duration[next] < 0) {
        GenerateInvalidDefinitionError(id, data->templateId, time);
        return false;
    }
    // Only the remaining time is charged: with start 100, duration 60 and time 130, 30 seconds are
    // converted to premium.
    const int64_t remaining = static_cast<int64_t>(data->startBuildTime) + t->build_duration[next] - time;
    const int32_t price = resources->CalculateConversionToPremium("time", Saturate(remaining));
    const std::string premiumId = resources->GetPremiumId();
    if (spendResources) {
        if (resources->GetPremium() < price) {
            GenerateNoResourcesError(id, data->templateId, time);
            return false;
        }
        if (price > 0)
            resources->Spend(premiumId, price);
    }
    CompleteConstruction(*data, *t);
    if (recordOperation) {
        Record& r = WriteSuccess(id, data->templateId);
        // The price is listed even when it was not spent; whether it is charged to the player's
        // amounts is for the caller to decide.
        r.resources.push_back(premiumId);
        r.amounts.push_back(price);
        r.xp = t->experience_reward[next];
    }
    return true;
}

bool BuildingsController::CancelBuild(const std::string& id)
{
    return CancelBuildInternal(id, true);
}

bool BuildingsController::CancelBuildInternal(const std::string& id, bool recordOperation)
{
    const auto [data, t] = FindBuilding(id);
    if (!t) {
        return false;
    }
    if (!data->bIsBuilding) {
        GenerateInvalidStateError(id, data->templateId);
        return false;
    }
    // The level being built, whose costs are the ones to return. The building's own level has not
    // risen yet.
    const int32_t next = data->level + 1;
    if (!LevelDefined(*t, next)) {
        GenerateInvalidDefinitionError(id, data->templateId, time);
        return false;
    }
    data->bIsBuilding = 0;
    // Both costs go back in full, however long the construction has run. The limits on what a
    // player may hold are applied later, when BuildingOperations moves the record into the
    // amounts.
    resources->Store(t->build_resource_1[next], t->build_cost_1[next]);
    resources->Store(t->build_resource_2[next], t->build_cost_2[next]);
    // Time spent under construction earns no production after a cancelled upgrade.
    data->lastProductionTime = time;
    if (t->worker_required != kNone)
        FreeWorker(t->worker_required);
    if (recordOperation) {
        Record& r = WriteSuccess(id, data->templateId);
        r.resources.push_back(t->build_resource_1[next]);
        r.resources.push_back(t->build_resource_2[next]);
        r.amounts.push_back(t->build_cost_1[next]);
        r.amounts.push_back(t->build_cost_2[next]);
    }
    // A cancelled upgrade leaves the building at its old level. A cancelled creation, still at -1,
    // is removed along with its count, without a record of its own so that the refund record
    // survives.
    if (data->level >= 0)
        return true;
    return DestroyInternal(id, false);
}

bool BuildingsController::Destroy(const std::string& id)
{
    return DestroyInternal(id, true);
}

// Removes the instance and lowers its type count, nothing more. Refund and worker belong to
// CancelBuildInternal, which deals with both before it comes here.
bool BuildingsController::DestroyInternal(const std::string& id, bool recordOperation)
{
    BuildingDynamicModel* data = FindData(id);
    if (!data) {
        GenerateMissingDataError(id, time);
        return false;
    }
    // Copied because erasing the entry may release the record that `data` points to, and the id is
    // needed afterwards.
    const std::string templateId = data->templateId;
    buildings_data.Erase(id);
    buildings_type_quantities[templateId] -= 1;
    if (recordOperation)
        WriteSuccess(id, templateId);
    return true;
}

// ---- production ----

int32_t BuildingsController::CalculateMaxCapacity(const std::string& resource)
{
    int64_t capacity = 0;
    for (const auto& [id, data] : buildings_data) {
        // Storage starts to count once level 0 is finished; during an upgrade the old level's
        // storage stays in force.
        if (!data || data->level < 0)
            continue;
        const BuildingStaticModel* t = FindTemplate(data->templateId);
        if (!t)
            continue;
        const int32_t index = ClampIndex(data->level, t->resource_storage.size());
        if (index < 0 || !HasEntry(t->resource_produced, index) || !HasEntry(t->resource_production, index))
            continue;
        // A production of 0 marks a warehouse. A producer's storage is its own limit and adds
        // nothing: a warehouse for 500 and a mine with rate 60 and storage 200 give a capacity of
        // 500.
        if (t->resource_produced[index] == resource && t->resource_production[index] == 0)
            capacity += t->resource_storage[index];
    }
    return Saturate(capacity);
}

// Adds up the units still lying in the buildings. What the player holds in the store is not part
// of it.
int32_t BuildingsController::CalculateCurrentAmount(const std::string& resource)
{
    int64_t amount = 0;
    for (const auto& [id, data] : buildings_data) {
        if (!data)
            continue;
        const BuildingStaticModel* t = FindTemplate(data->templateId);
        if (!t)
            continue;
        const int32_t index = ClampIndex(data->level, t->resource_storage.size());
        if (index < 0 || !HasEntry(t->resource_produced, index))
            continue;
        if (t->resource_produced[index] == resource)
            amount += data->storedResources;
    }
    return Saturate(amount);
}

int32_t BuildingsController::ProduceResources(const std::string& id)
{
    return ProduceResourcesInternal(id, true);
}

int32_t BuildingsController::ProduceResourcesInternal(const std::string& id, bool recordOperation)
{
    return Produce(id, false, recordOperation);
}

int32_t BuildingsController::ProduceCombinedResources(const std::string& id)
{
    return ProduceCombinedResourcesInternal(id, true);
}

int32_t BuildingsController::ProduceCombinedResourcesInternal(const std::string& id, bool recordOperation)
{
    return Produce(id, true, recordOperation);
}

// Shared body of both kinds of production. The plain kind serves templates with
// `produce_when_full` and is limited by the building's storage alone; the combined kind serves the
// others and counts the player's holdings against that storage too. Each kind refuses the other's
// templates.
int32_t BuildingsController::Produce(const std::string& id, bool combined, bool recordOperation)
{
    BuildingDynamicModel* data = FindData(id);
    if (!data) {
        GenerateMissingDataError(id, time);
        return 0;
    }
    const BuildingStaticModel* t = nullptr;
    if (combined) {
        // The state is tested before the template is looked up.
        if (data->level < 0 || data->bIsBuilding) {
            GenerateInvalidStateError(id, data->templateId);
            return 0;
        }
        t = FindTemplate(data->templateId);
        if (!t) {
            GenerateMissingTemplateError(data->templateId, time);
            return 0;
        }
    } else {
        // The plain kind looks up the template first and tests the state last, so a building that
        // fails several checks may report a different error than in the combined kind.
        t = FindTemplate(data->templateId);
        if (!t) {
            GenerateMissingTemplateError(data->templateId, time);
            return 0;
        }
        if (!t->produce_when_full) {
            GenerateInvalidOperationError(id, data->templateId, time);
            return 0;
        }
        if (data->bIsBuilding || data->level < 0) {
            GenerateInvalidStateError(id, data->templateId);
            return 0;
        }
    }
    // An empty production list gives index -1 and so a rate of 0, which ends in the no-production
    // error below.
    const int32_t index = ClampIndex(data->level, t->resource_production.size());
    const int32_t rate = index < 0 ? 0 : t->resource_production[index];
    if (rate <= 0) {
        GenerateNoProductionError(id, data->templateId, time);
        return 0;
    }
    if (combined && t->produce_when_full) {
        GenerateInvalidOperationError(id, data->templateId, time);
        return 0;
    }
    if (!HasEntry(t->resource_produced, index) || !HasEntry(t->resource_storage, index)) {
        GenerateInvalidDefinitionError(id, data->templateId, time);
        return 0;
    }
    const std::string& resource = t->resource_produced[index];
    // Depends on the boost's start and duration rather than on the boosted flag, so hours inside a
    // boost that has since ended are still credited.
    const double produced = CalculateProduction(rate, data->lastProductionTime, data->boostStartTime,
                                                t->boost_duration, t->boost_factor, time);
    if (produced <= 0) {
        // Written whatever the flag says: a production that finds nothing still answers for itself.
        Record& r = WriteSuccess(id, data->templateId);
        r.resources.push_back(resource);
        // The combined kind reports the hourly rate here although nothing was produced, the plain
        // kind 0.
        r.amounts.push_back(combined ? rate : 0);
        return 0;
    }

    // With storage 200, 50 stored and 120 held by the player, the combined room is 30 and the
    // plain room 150. It falls below 0 when the amounts already exceed the storage.
    int64_t room = static_cast<int64_t>(t->resource_storage[index]) - data->storedResources;
    if (combined)
        room -= resources->Get(resource);
    // Only whole units move: 40.6 produced into a room of 30 takes 30, into a room of 150 takes
    // 40. The rest stays on the clock.
    const int32_t taken = Saturate(std::min(std::floor(produced), static_cast<double>(room)));
    if (!combined) {
        // A store already above its limit takes nothing; it does not give anything back either.
        const int32_t stored = std::max(taken, 0);
        data->storedResources += stored;
        // The clock is rewritten even when nothing fitted; what was produced then goes back onto
        // it as time.
        data->lastProductionTime = ClockKeepingRemainder(time, produced, stored, rate);
    } else if (taken > 0) {
        // When the combined kind takes nothing, the clock is left untouched, so a fraction below
        // one unit keeps growing until it is whole.
        data->storedResources += taken;
        data->lastProductionTime = ClockKeepingRemainder(time, produced, taken, rate);
    }
    // Without a record to write, the boost update can only change a building that is boosted.
    if (data->bIsBoosted)
        UpdateBoostStateInternal(id, false);

    // The combined answer can be below 0 when the amounts stand above the storage, although
    // nothing was moved. The plain answer stops at 0.
    const int32_t answer = combined ? taken : std::max(taken, 0);
    if (recordOperation) {
        Record& r = WriteSuccess(id, data->templateId);
        r.resources.push_back(resource);
        // The record means different things: units taken for the combined kind, hourly rate for
        // the plain one.
        r.amounts.push_back(combined ? answer : rate);
    }
    return answer;
}

bool BuildingsController::UpdateLastProductionTime(const std::string& id)
{
    return UpdateLastProductionTimeInternal(id, true);
}

// Restarts the production clock without producing, so output accrued since the last production is
// given up. Buildings with no positive rate are refused.
bool BuildingsController::UpdateLastProductionTimeInternal(const std::string& id, bool recordOperation)
{
    const auto [data, t] = FindBuilding(id);
    if (!t) {
        return false;
    }
    const int32_t index = ClampIndex(data->level, t->resource_production.size());
    const int32_t rate = index < 0 ? 0 : t->resource_production[index];
    if (rate < 1) {
        GenerateNoProductionError(id, data->templateId, time);
        return false;
    }
    if (!HasEntry(t->resource_produced, index)) {
        GenerateInvalidDefinitionError(id, data->templateId, time);
        return false;
    }
    data->lastProductionTime = time;
    if (recordOperation) {
        Record& r = WriteSuccess(id, data->templateId);
        r.resources.push_back(t->resource_produced[index]);
        r.amounts.push_back(rate);
    }
    return true;
}

int32_t BuildingsController::CollectResources(const std::string& id)
{
    return CollectResourcesInternal(id, true);
}

int32_t BuildingsController::CollectResourcesInternal(const std::string& id, bool recordOperation)
{
    const auto [data, t] = FindBuilding(id);
    if (!t) {
        return 0;
    }
    // An empty production list gives index -1, which fails the tests below and ends in the
    // invalid-definition error.
    const int32_t index = ClampIndex(data->level, t->resource_production.size());
    if (!HasEntry(t->resource_produced, index) || !HasEntry(t->resource_storage, index)) {
        GenerateInvalidDefinitionError(id, data->templateId, time);
        return 0;
    }
    const std::string& resource = t->resource_produced[index];
    const int32_t amount = data->storedResources;
    // Has to be computed before the store changes, or the collected units would be counted twice.
    // It is the same quantity the matching kind of production compares with the storage.
    const int64_t total = t->produce_when_full ? amount : static_cast<int64_t>(resources->Get(resource)) + amount;
    // A store that cannot take the amount keeps it in the building rather than losing it.
    if (!resources->Store(resource, amount)) {
        GenerateInvalidOperationError(id, data->templateId, time);
        return 0;
    }
    data->storedResources = 0;
    // At the limit there was no room to produce, so the clock starts again from now; otherwise the
    // time spent full would be credited on the next production. Storage 200 with 150 held and 50
    // collected reaches it. Below the limit the clock keeps its remainder.
    if (total >= t->resource_storage[index])
        data->lastProductionTime = time;
    if (recordOperation) {
        Record& r = WriteSuccess(id, data->templateId);
        r.resources.push_back(resource);
        r.amounts.push_back(amount);
    }
    return amount;
}

int32_t BuildingsController::RemoveResources(const std::string& id, int32_t amount)
{
    return RemoveResourcesInternal(id, amount, true);
}

// Takes units out of the building without giving them to the player, and leaves the production
// clock alone. Asking for 50 when 30 are stored removes 30 and records -30.
int32_t BuildingsController::RemoveResourcesInternal(const std::string& id, int32_t amount, bool recordOperation)
{
    const auto [data, t] = FindBuilding(id);
    if (!t) {
        return 0;
    }
    const int32_t index = ClampIndex(data->level, t->resource_production.size());
    if (!HasEntry(t->resource_produced, index)) {
        GenerateInvalidDefinitionError(id, data->templateId, time);
        return 0;
    }
    // A negative request would otherwise add to the store.
    const int32_t removed = std::max(0, std::min(amount, data->storedResources));
    data->storedResources -= removed;
    if (recordOperation) {
        Record& r = WriteSuccess(id, data->templateId);
        r.resources.push_back(t->resource_produced[index]);
        r.amounts.push_back(-removed);
    }
    return removed;
}

bool BuildingsController::BoostProduction(const std::string& id)
{
    return BoostProductionInternal(id, true);
}

bool BuildingsController::BoostProductionInternal(const std::string& id, bool recordOperation)
{
    const auto [data, t] = FindBuilding(id);
    if (!t) {
        return false;
    }
    // The flag goes down through a boost update, not by time alone, so an update has to run after
    // a boost has ended before a new one can start.
    if (data->bIsBoosted) {
        GenerateInvalidOperationError(id, data->templateId, time);
        return false;
    }
    // The cost entry follows the length of the production list, so a level past the last
    // production entry pays that entry's boost cost.
    const int32_t index = ClampIndex(data->level, t->resource_production.size());
    if (!HasEntry(t->boost_cost, index)) {
        GenerateInvalidDefinitionError(id, data->templateId, time);
        return false;
    }
    const int32_t cost = t->boost_cost[index];
    if (resources->GetPremium() < cost) {
        GenerateNoResourcesError(id, data->templateId, time);
        return false;
    }
    const std::string premiumId = resources->GetPremiumId();
    data->bIsBoosted = 1;
    // Production from before this moment is not boosted, even if it is harvested later, because
    // the boosted share is counted from the later of this time and the last production.
    data->boostStartTime = time;
    if (cost > 0)
        resources->Spend(premiumId, cost);
    if (recordOperation) {
        Record& r = WriteSuccess(id, data->templateId);
        r.resources.push_back(premiumId);
        r.amounts.push_back(cost);
    }
    return true;
}

int32_t BuildingsController::CalculateRemainingBoostTime(const std::string& id)
{
    const auto [data, t] = FindBuilding(id);
    if (!t) {
        return 0;
    }
    // Goes by the times alone and ignores the flag. Start 100, duration 50 and time 120 leave 30;
    // after the end the answer is 0.
    const int64_t left = static_cast<int64_t>(data->boostStartTime) + t->boost_duration - time;
    return Saturate(std::max<int64_t>(0, left));
}

bool BuildingsController::UpdateBoostState(const std::string& id)
{
    return UpdateBoostStateInternal(id, true);
}

bool BuildingsController::UpdateBoostStateInternal(const std::string& id, bool recordOperation)
{
    const auto [data, t] = FindBuilding(id);
    if (!t) {
        return false;
    }
    if (data->bIsBoosted == 1) {
        const int64_t end = static_cast<int64_t>(data->boostStartTime) + t->boost_duration;
        // The end second still counts as boosted: start 100 and duration 50 last through 150 and
        // are cleared at 151. A construction ends the boost at once.
        if (end < time || data->bIsBuilding)
            data->bIsBoosted = 0;
    }
    if (recordOperation)
        WriteSuccess(id, data->templateId);
    // The answer is the state after the update, not whether something changed.
    return data->bIsBoosted == 1;
}

double BuildingsController::CalculateRegularProduction(double production, int32_t lastCollectionTime,
                                                       int32_t currentTime)
{
    // `production` is per hour and the times are in seconds: a rate of 120 over 900 s gives 30.
    // Converting before the subtraction keeps it from overflowing, and a clock behind the last
    // collection gives a negative result.
    return ((static_cast<double>(currentTime) - lastCollectionTime) / 3600.0) * production;
}

// Yields only the surplus a boost adds, since the regular part is counted separately for the whole
// interval.
double BuildingsController::CalculateBoostedProduction(double production, int32_t lastCollectionTime,
                                                       int32_t boostStartTime, int32_t boostDuration,
                                                       double boostFactor, int32_t currentTime)
{
    const int64_t end = static_cast<int64_t>(boostStartTime) + boostDuration;
    if (lastCollectionTime >= end)
        return 0.0;
    // The part of the boost that lies between the last collection and now. It is 0 or less when
    // the two do not meet, for instance when the boost starts after the current time.
    const int64_t overlap =
        std::min<int64_t>(currentTime, end) - std::max<int64_t>(boostStartTime, lastCollectionTime);
    if (overlap <= 0)
        return 0.0;
    return (boostFactor - 1.0) * ((static_cast<double>(overlap) / 3600.0) * production);
}

double BuildingsController::CalculateProduction(double production, int32_t lastCollectionTime,
                                                int32_t boostStartTime, int32_t boostDuration, double boostFactor,
                                                int32_t currentTime)
{
    // Last collection 1000, now 4600 and rate 120 give 120 regular units. A boost from 1600
    // lasting 1800 s with factor 2 overlaps by half an hour and adds 60, so the result is 180.
    return CalculateRegularProduction(production, lastCollectionTime, currentTime) +
        CalculateBoostedProduction(production, lastCollectionTime, boostStartTime, boostDuration, boostFactor,
                                   currentTime);
}

// ---- error generators ----

void BuildingsController::GenerateMissingTemplateError(const std::string& templateId, int32_t atTime)
{
    // Like the generators after it, this replaces `lastOperation` through WriteError. They differ
    // in code, text and in which of the two ids they can supply; here only the template id is
    // known.
    WriteError(ErrorCodes::BuildingsInvalidTemplateId, "Missing template with id " + templateId, "", templateId,
               atTime);
}

void BuildingsController::GenerateMissingDataError(const std::string& dataId, int32_t atTime)
{
    WriteError(ErrorCodes::BuildingsInvalidInstanceId, "Missing instance with id " + dataId, dataId, "", atTime);
}

void BuildingsController::GenerateMissingMainBuildingError(const std::string& dataId, const std::string& templateId,
                                                           int32_t atTime)
{
    WriteError(ErrorCodes::BuildingsMainBuildingMissing,
               "Missing main building to build " + dataId + " with template " + templateId, dataId, templateId,
               atTime);
}

void BuildingsController::GenerateMaxQuantityReachedError(const std::string& dataId, const std::string& templateId,
                                                          int32_t atTime)
{
    WriteError(ErrorCodes::BuildingsMaxQuantityReached,
               "Max amount of buildings of type " + templateId + " when building " + dataId, dataId, templateId,
               atTime);
}

void BuildingsController::GenerateInvalidDefinitionError(const std::string& dataId, const std::string& templateId,
                                                         int32_t atTime)
{
    WriteError(ErrorCodes::BuildingsInvalidDefinition,
               "Building construction definition with template " + templateId + " is invalid.", dataId, templateId,
               atTime);
}

void BuildingsController::GenerateMaxLevelReachedError(const std::string& dataId, const std::string& templateId,
                                                       int32_t atTime)
{
    WriteError(ErrorCodes::BuildingsMaxLevelReached,
               "Building " + dataId + " with template " + templateId + " has reached max level.", dataId,
               templateId, atTime);
}

void BuildingsController::GenerateNoResourcesError(const std::string& dataId, const std::string& templateId,
                                                   int32_t atTime)
{
    WriteError(ErrorCodes::BuildingsNoResources,
               "Not enough resource to build " + dataId + " with template " + templateId, dataId, templateId, atTime);
}

void BuildingsController::GenerateNoProductionError(const std::string& dataId, const std::string& templateId,
                                                    int32_t atTime)
{
    WriteError(ErrorCodes::BuildingsNoProduction,
               "Building " + dataId + " with template " + templateId + " has no production defined.", dataId,
               templateId, atTime);
}

void BuildingsController::GenerateInvalidOperationError(const std::string& dataId, const std::string& templateId,
                                                        int32_t atTime)
{
    WriteError(ErrorCodes::BuildingsInvalidOperation,
               "Invalid operation over " + dataId + " with template " + templateId, dataId, templateId, atTime);
}

void BuildingsController::GenerateInvalidMainBuildingLevelError(const std::string& dataId,
                                                                const std::string& templateId, int32_t atTime)
{
    WriteError(ErrorCodes::BuildingsInvalidMainBuildingLevel,
               "Main building level requirement not met by " + dataId + " with template " + templateId, dataId,
               templateId, atTime);
}

void BuildingsController::GenerateInvalidIdError(const std::string& id)
{
    // Some generators take no time argument and stamp the record with the controller's current
    // clock instead.
    WriteError(ErrorCodes::BuildingsInvalidId,
               "Id " + id + " is not valid for new buildings. It should contain at least a letter.", id, "", time);
}

void BuildingsController::GenerateIdUsedError(const std::string& id)
{
    WriteError(ErrorCodes::BuildingUsedId, "Id " + id + " is already in use by another building. Use unique Ids.",
               id, "", time);
}

void BuildingsController::GenerateInvalidStateError(const std::string& dataId, const std::string& templateId)
{
    WriteError(ErrorCodes::BuildingStateInvalid,
               "Building " + dataId + " with template " + templateId +
                   " is in a state where the operation can't be performed.",
               dataId, templateId, time);
}

void BuildingsController::GenerateWorkerNotAvailableError(const std::string& dataId, const std::string& templateId,
                                                          int32_t atTime)
{
    WriteError(ErrorCodes::BuildingsWorkerNotAvailable,
               "Building " + dataId + " with template " + templateId + " needs a worker but there is none available.",
               dataId, templateId, atTime);
}

void BuildingsController::GenerateAllWorkersUsedError(int32_t currentWorkersUsed, int32_t workersCapacity,
                                                      int32_t workersInResources)
{
    // Concerns a worker resource rather than a building, so neither a building nor a template is
    // named. The text shows usage against capacity, such as 2/2, and then the units in the store.
    WriteError(ErrorCodes::BuildingsMaxWorkersUsed,
               "There are " + std::to_string(currentWorkersUsed) + "/" + std::to_string(workersCapacity) +
                   " workers being used, so no more workers can be used. (Workers in resources = " +
                   std::to_string(workersInResources),
               "", "", time);
}

// ---- private helpers ----

BuildingStaticModel* BuildingsController::FindTemplate(const std::string& id)
{
    // Gives a borrowed pointer that is valid as long as the map or another owner keeps the
    // template. A miss returns null and writes no error, so each rule chooses how to report it.
    auto* t = buildings_templates.Find(id);
    return t ? t->get() : nullptr;
}

BuildingDynamicModel* BuildingsController::FindData(const std::string& id)
{
    // Borrowed in the same way: it must not be used after the instance is erased unless something
    // else holds it.
    auto* d = buildings_data.Find(id);
    return d ? d->get() : nullptr;
}

// Runs the checks shared by both kinds of creation and returns null with the error already
// written. The order decides which error a request with several problems reports: id, template,
// main building rules, then the definition.
const BuildingStaticModel* BuildingsController::CheckCreatable(const std::string& id, const std::string& templateId)
{
    if (!IsValidId(id)) {
        GenerateInvalidIdError(id);
        return nullptr;
    }
    if (!IsIdAvailable(id)) {
        GenerateIdUsedError(id);
        return nullptr;
    }
    const BuildingStaticModel* t = FindTemplate(templateId);
    if (!t) {
        GenerateMissingTemplateError(templateId, time);
        return nullptr;
    }
    // Asks for the quantity limit as well, which is possible here because the new instance has not
    // been counted yet.
    if (!PassesMainChecks(id, templateId, 0, true))
        return nullptr;
    // Lets the creations read entry 0 of the construction lists without testing them again.
    if (!LevelDefined(*t, 0) || t->build_duration[0] < 0) {
        GenerateInvalidDefinitionError(id, templateId, time);
        return nullptr;
    }
    return t;
}

// Returns both pointers or neither, which is why callers test only the template. The error for the
// missing one is written here, even when the caller runs without recording.
BuildingsController::BuildingRef BuildingsController::FindBuilding(const std::string& id)
{
    BuildingDynamicModel* data = FindData(id);
    if (!data) {
        GenerateMissingDataError(id, time);
        return {};
    }
    const BuildingStaticModel* t = FindTemplate(data->templateId);
    if (!t) {
        GenerateMissingTemplateError(data->templateId, time);
        return {};
    }
    return {data, t};
}

BuildingsController::Record& BuildingsController::BeginRecord(int32_t atTime, bool success, int32_t errorCode)
{
    // Rewritten in place so that its lists keep their capacity from one operation to the next.
    if (!lastOperation)
        lastOperation.emplace();
    Record& r = *lastOperation;
    // The record is reused, so each field is set or cleared here. A field added to it needs its
    // reset in this place, or the value of an earlier operation would show through.
    r.time = atTime;
    r.success = success;
    r.message.clear();
    r.errorCode = errorCode;
    r.buildingDataId.clear();
    r.buildingTemplateId.clear();
    r.resources.clear();
    r.amounts.clear();
    r.xp = 0;
    return r;
}

BuildingsController::Record& BuildingsController::WriteSuccess(const std::string& dataId,
                                                               const std::string& templateId)
{
    // The lists start out empty and the caller appends to them through the returned reference.
    // That reference names the one shared record, so the next write replaces its contents.
    Record& r = BeginRecord(time, true, ErrorCodes::BuildingsNone);
    r.buildingDataId = dataId;
    r.buildingTemplateId = templateId;
    return r;
}

void BuildingsController::WriteError(int32_t errorCode, std::string message, const std::string& dataId,
                                     const std::string& templateId, int32_t atTime)
{
    Record& r = BeginRecord(atTime, false, errorCode);
    r.message = std::move(message);
    r.buildingDataId = dataId;
    r.buildingTemplateId = templateId;
}

bool BuildingsController::PassesMainChecks(const std::string& id, const std::string& templateId, int32_t level,
                                           bool creation)
{
    // The main building is exempt from the quantity and level rules. Without this exemption it
    // could not be created at all, since the next check requires it to exist.
    if (id == main_building_id)
        return true;
    if (!FindData(main_building_id)) {
        GenerateMissingMainBuildingError(id, templateId, time);
        return false;
    }
    // Asked only for creations: an upgrade adds no building, so a type that has reached its limit
    // can still be upgraded.
    if (creation && !CanBeBuiltByQuantity(templateId)) {
        GenerateMaxQuantityReachedError(id, templateId, time);
        return false;
    }
    if (!CanBeBuiltByLevel(templateId, level)) {
        GenerateInvalidMainBuildingLevelError(id, templateId, time);
        return false;
    }
    return true;
}

int32_t BuildingsController::MainBuildingLevel()
{
    const BuildingDynamicModel* main = FindData(main_building_id);
    // -1 covers two cases, a missing main building and one whose creation is still running.
    // Clamped lists read both as entry 0.
    return main ? main->level : -1;
}

bool BuildingsController::CanPay(const std::string& r1, int32_t c1, const std::string& r2, int32_t c2)
{
    if (!HasEnoughResources(r1, c1) || !HasEnoughResources(r2, c2))
        return false;
    // Two costs in the same resource must be covered together, or the second spend would fail unseen.
    if (r1 == r2 && r1 != kNone && c1 > 0 && c2 > 0)
        return static_cast<int64_t>(resources->Get(r1)) >= static_cast<int64_t>(c1) + c2;
    return true;
}

// Expects a running construction: it returns one worker unit, which would be one too many if none
// had been taken at the start. It also raises the level, so callers needing the old one read it
// first.
void BuildingsController::CompleteConstruction(BuildingDynamicModel& data, const BuildingStaticModel& t)
{
    data.bIsBuilding = 0;
    data.level += 1;
    // Production at the new level counts from the moment of finishing, not from when the duration
    // ran out.
    data.lastProductionTime = time;
    if (t.worker_required != kNone)
        FreeWorker(t.worker_required);
}

int32_t BuildingsController::LevelPremiumCost(const BuildingStaticModel& t, int32_t level)
{
    // Adds the converted duration and both converted costs in 64 bits and saturates the sum. The
    // lists are indexed directly, so callers confirm with LevelDefined that the level has all its
    // entries.
    const int64_t price = static_cast<int64_t>(resources->CalculateConversionToPremium("time", t.build_duration[level])) +
        resources->CalculateConversionToPremium(t.build_resource_1[level], t.build_cost_1[level]) +
        resources->CalculateConversionToPremium(t.build_resource_2[level], t.build_cost_2[level]);
    return Saturate(price);
}

} // namespace ornavik::buildings
