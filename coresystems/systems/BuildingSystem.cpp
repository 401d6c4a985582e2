/*
 * Runs building operations locally as predictions and then sends them to the server. Inject or
 * SetServices supplies the services, and Init loads templates and records into the controller. An
 * operation refreshes time and resources, is run and applied by BuildingOperations, and goes out
 * with a Sent that remembers what was predicted. When the reply comes, that prediction is compared
 * with the record in the dynamic model, differences and failures are published as sync errors, and
 * confirmed operations are reported to analytics.
 */
#include "coresystems/systems/BuildingSystem.h"

#include "coresystems/characters/Character.h"
#include "coresystems/systems/UserAmounts.h"
#include "kernel/GameSettings.h"
#include "kernel/messaging/IMessageBus.h"
#include "kernel/utils/RandomIdGenerator.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/SyncErrorEvent.h"
#include "server/analytics/ErrorEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/analytics/ResourceEvent.h"
#include "server/calls/BuildingCalls.h"
#include "server/calls/CallFactory.h"
#include "server/calls/ErrorCodes.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/gamedata/warehouses/IWarehouse.h"
#include "server/login/ServerTimeController.h"
#include "server/login/UserController.h"

#include <optional>

namespace coresystems {

using ornavik::buildings::BuildingOperations;
using ornavik::buildings::eBuildingOperation;
using platform::engine::Log;
using server::analytics::ErrorEvent;
using server::analytics::ResourceEvent;

namespace {

// Used by Amounts() when there is no user controller: every resource reads as 0 and additions are
// ignored, so operations still get a valid object to work on.
class NoAmounts final : public ornavik::buildings::IResourceAmounts {
public:
    int32_t Get(const std::string&) override { return 0; }
    void Add(const std::string&, int32_t) override {}
};

// Exact equality of the listed fields. Position is left out, so a building that stands elsewhere
// does not count as a sync error. A field added to the record is not compared until it is added
// here.
bool SameButPosition(const Building::DynamicModel& a, const Building::DynamicModel& b)
{
    return a.id == b.id && a.templateId == b.templateId && a.level == b.level && a.storedResources == b.storedResources &&
           a.lastProductionTime == b.lastProductionTime && a.startBuildTime == b.startBuildTime &&
           a.bIsBuilding == b.bIsBuilding && a.bIsBoosted == b.bIsBoosted && a.boostStartTime == b.boostStartTime;
}

} // namespace

// What one sent call keeps of its operation until the reply.
struct BuildingSystem::Sent {
    Request request;
    // Taken from the existing record when there is one, else from the request. Error texts and
    // analytics use it after the building itself may be gone.
    std::string templateId;
    int32_t levelArgument = 0;   // the level the caller named (upgrades)
    int32_t levelBefore = 0;     // the record's level before the prediction
    // The outcome's resources and amounts, kept so that analytics can report them once the reply
    // has been validated.
    Record record;
    bool mainBuilding = false;
    // False for Produce, which is sent without a local prediction to compare.
    bool compare = true;
    std::shared_ptr<Building::DynamicModel> shared;       // the record controller and entity share
    // A copy, because later operations can change the shared record before this reply arrives. It
    // is empty when the operation removed the building.
    std::optional<Building::DynamicModel> prediction;     // that record as the prediction left it
};

// Lists the same services that Inject resolves, so the two must be changed together. They are
// optional here because Inject uses TryResolve and accepts that a service is absent.
platform::di::NeedList BuildingSystem::Needs()
{
    using platform::di::Need;
    return {Need::Optional<Controller>(),
            Need::Optional<server::gamedata::IWarehouse<Building>>(),
            Need::Optional<server::gamedata::IWarehouse<Character>>(),
            Need::Optional<server::gamedata::IGameStaticModel>(),
            Need::Optional<server::gamedata::IGameDynamicModel>(),
            Need::Optional<kernel::IMessageBusGlobalSubscriber>(),
            Need::Optional<server::analytics::IAnalyticsProvider>(),
            Need::Optional<server::UserController>(),
            Need::Optional<server::ServerTimeController>(),
            Need::Optional<kernel::GameSettings>(),
            Need::Optional<server::CallFactory>(),
            Need::Optional<BuildingFactory>()};
}

void BuildingSystem::Inject(platform::di::Container& container)
{
    _buildingsController = container.TryResolve<Controller>();
    _buildingWarehouse = container.TryResolve<server::gamedata::IWarehouse<Building>>();
    _charactersWarehouse = container.TryResolve<server::gamedata::IWarehouse<Character>>();
    _gameStaticModel = container.TryResolve<server::gamedata::IGameStaticModel>();
    _gameDynamicModel = container.TryResolve<server::gamedata::IGameDynamicModel>();
    // Held weakly, so this system does not keep the container alive.
    _container = container.weak_from_this();
    _messageBus = container.TryResolve<kernel::IMessageBusGlobalSubscriber>();
    _analyticsProvider = container.TryResolve<server::analytics::IAnalyticsProvider>();
    _userController = container.TryResolve<server::UserController>();
    _serverTime = container.TryResolve<server::ServerTimeController>();
    _gameSettings = container.TryResolve<kernel::GameSettings>();
    _callFactory = container.TryResolve<server::CallFactory>();
    _buildingFactory = container.TryResolve<BuildingFactory>();
    // Later methods use the controller without a null check, so one is made when the container has
    // none.
    if (!_buildingsController) _buildingsController = std::make_shared<Controller>();
    // Without a user controller the amounts stay as they are, and Amounts() chooses a substitute
    // on first use.
    if (_userController) _amounts = std::make_shared<UserAmounts>(_userController);
}

// Sets the core services directly instead of through a container. The call factory, message bus
// and analytics are not touched. A null controller or null amounts object is made good later by
// EnsureDefinitions and Amounts(), and a clock given here takes precedence over the server time.
void BuildingSystem::SetServices(std::shared_ptr<Controller> controller,
                                 std::shared_ptr<server::gamedata::IGameStaticModel> staticModel,
                                 std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel,
                                 std::shared_ptr<server::gamedata::IWarehouse<Building>> buildingWarehouse,
                                 std::shared_ptr<server::gamedata::IWarehouse<Character>> characterWarehouse,
                                 std::shared_ptr<ornavik::buildings::IResourceAmounts> amounts,
                                 std::function<int32_t()> clock)
{
    _buildingsController = std::move(controller);
    _gameStaticModel = std::move(staticModel);
    _gameDynamicModel = std::move(dynamicModel);
    _buildingWarehouse = std::move(buildingWarehouse);
    _charactersWarehouse = std::move(characterWarehouse);
    _amounts = std::move(amounts);
    _clock = std::move(clock);
}

ornavik::buildings::IResourceAmounts& BuildingSystem::Amounts()
{
    // The choice is made on first use and kept for later calls.
    if (!_amounts) {
        if (_userController)
            _amounts = std::make_shared<UserAmounts>(_userController);
        else
            _amounts = std::make_shared<NoAmounts>();
    }
    return *_amounts;
}

void BuildingSystem::EnsureDefinitions()
{
    if (!_buildingsController) _buildingsController = std::make_shared<Controller>();
    // Resource definitions are read once. While there is no static model the flag stays false, so
    // each later call tries again and picks the model up when it appears.
    if (_definitionsTaken || !_gameStaticModel) return;
    _buildingsController->resources->InitWithArray(_gameStaticModel->GetResourcesArray());
    _definitionsTaken = true;
}

void BuildingSystem::Init()
{
    EnsureDefinitions();
    std::vector<std::shared_ptr<Building::StaticModel>> templates;
    if (_gameStaticModel)
        for (const auto& id : _gameStaticModel->Buildings()) templates.push_back(_gameStaticModel->GetBuilding(id));
    std::vector<std::shared_ptr<Building::DynamicModel>> records;
    if (_gameDynamicModel) records = _gameDynamicModel->GetBuildingsArray();
    BuildingOperations::Fill(*_buildingsController, templates, records,
                             _gameStaticModel ? _gameStaticModel->GetResourcesArray()
                                              : std::vector<std::shared_ptr<ornavik::resources::ResourceStaticModel>>{});
    // Fill has already been given the resource definitions, so EnsureDefinitions need not load
    // them again. Without a static model it got an empty list, and the flag stays false so that a
    // later model is still read.
    _definitionsTaken = _gameStaticModel != nullptr;
    // Emptied first so that a repeated Init does not list entities twice. Records without an
    // entity in the warehouse are left out of the list.
    buildings.clear();
    if (_gameDynamicModel && _buildingWarehouse)
        for (const auto& id : _gameDynamicModel->Buildings())
            if (auto entity = _buildingWarehouse->Find(id)) buildings.push_back(entity);
    // The main character is looked up again: a record of an earlier session is never written.
    _user.reset();
    _userLookedUp = false;
}

// Operations start with this so that Run is given a fresh controller time. The time is set before
// the resources are filled.
void BuildingSystem::Update()
{
    UpdateTime();
    UpdateResources();
}

void BuildingSystem::UpdateTime()
{
    EnsureDefinitions();
    int32_t now = 0;
    // A clock from SetServices wins over the server's time; with neither, the time is 0.
    if (_clock)
        now = _clock();
    else if (_serverTime)
        now = _serverTime->GetServerTimestamp();
    _buildingsController->UpdateTime(now);
}

void BuildingSystem::UpdateResources()
{
    EnsureDefinitions();
    BuildingOperations::FillStore(*_buildingsController, Amounts());
}

// Goes from the building's record to its template and gives null when the id has no record.
std::shared_ptr<Building::StaticModel> BuildingSystem::TemplateOf(const std::string& id)
{
    auto data = _buildingsController ? _buildingsController->GetData(id) : nullptr;
    return data ? _buildingsController->GetTemplate(data->templateId) : nullptr;
}

int32_t BuildingSystem::Create(const std::string& id, const std::string& templateId, bool spendResources)
{
    return Operate({eBuildingOperation::Create, id, templateId, 0, spendResources});
}

int32_t BuildingSystem::CreateInstantly(const std::string& id, const std::string& templateId, bool spendResources)
{
    return Operate({eBuildingOperation::CreateInstantly, id, templateId, 0, spendResources});
}

// The caller names the present level and the request carries the next one: Build(id, 2) asks for
// level 3, which is also the level ValidateBuild expects in the server's record.
int32_t BuildingSystem::Build(const std::string& id, int32_t level, bool spendResources)
{
    return Operate({eBuildingOperation::Build, id, {}, level + 1, spendResources});
}

int32_t BuildingSystem::BuildInstantly(const std::string& id, int32_t level, bool spendResources)
{
    return Operate({eBuildingOperation::BuildInstantly, id, {}, level + 1, spendResources});
}

int32_t BuildingSystem::CancelBuild(const std::string& id) { return Operate({eBuildingOperation::CancelBuild, id, {}, 0, false}); }

int32_t BuildingSystem::FinishBuild(const std::string& id, bool spendResources)
{
    return Operate({eBuildingOperation::FinishBuild, id, {}, 0, spendResources});
}

int32_t BuildingSystem::FinishBuildInstantly(const std::string& id, bool spendResources)
{
    return Operate({eBuildingOperation::FinishBuildInstantly, id, {}, 0, spendResources});
}

// Spending is fixed to true here, unlike in the other paid operations, where the caller decides.
int32_t BuildingSystem::BoostProduction(const std::string& id)
{
    return Operate({eBuildingOperation::BoostProduction, id, {}, 0, true});
}

// Kept apart from Operate, which stops at a refused outcome, while a collection is applied and
// sent without looking at the success flag. The result is the amount collected, not an error code,
// so 0 can simply mean that there was nothing to collect.
int32_t BuildingSystem::CollectResources(const std::string& id)
{
    Update();
    Request request{eBuildingOperation::Collect, id, {}, 0, true};
    auto sent = std::make_shared<Sent>();
    sent->request = request;
    if (auto data = _buildingsController->GetData(id)) sent->templateId = data->templateId;
    const Outcome outcome = BuildingOperations::Run(*_buildingsController, _buildingsController->time, Amounts(), request);
    BuildingOperations::Apply(*_buildingsController, request, outcome, Amounts());
    sent->record = outcome.record;
    sent->shared = _buildingsController->GetData(id);
    // Copied after Apply, so that it holds the state the server is expected to reach.
    if (sent->shared) sent->prediction = *sent->shared;
    // Sent whatever was collected; a refused prediction is compared with the server's answer too.
    Send(sent);
    return outcome.collected;
}

// Sends the production call before the collection call, so the requests go out in the order in
// which they depend on each other. Production is not predicted here: its Sent has neither an
// outcome nor a shared record, and the amount returned comes from the collection alone.
int32_t BuildingSystem::ProduceAndCollectResources(const std::string& id)
{
    Update();
    auto produce = std::make_shared<Sent>();
    produce->request = {eBuildingOperation::Produce, id, {}, 0, true};
    if (auto data = _buildingsController->GetData(id)) produce->templateId = data->templateId;
    produce->compare = false;
    Send(produce);
    return CollectResources(id);
}

// Shared path of the operations other than collecting and producing. It returns the error code of
// a refused outcome, or the code in the outcome's record after applying and sending. Callers get
// this answer from the prediction, before the server has replied.
int32_t BuildingSystem::Operate(const Request& request)
{
    Update();
    auto sent = std::make_shared<Sent>();
    sent->request = request;
    sent->templateId = request.templateId;
    // Takes back the + 1 of Build and BuildInstantly, so a request for level 3 keeps 2. For
    // operations without a level this is -1, and their error texts do not use it.
    sent->levelArgument = request.level - 1;
    if (auto data = _buildingsController->GetData(request.id)) {
        // Upgrades, cancellations and boosts carry no template id in the request, so it is taken
        // from the record. This has to happen before Apply, which can change the level or remove
        // the record.
        sent->templateId = data->templateId;
        sent->levelBefore = data->level;
    }
    const Outcome outcome = BuildingOperations::Run(*_buildingsController, _buildingsController->time, Amounts(), request);
    // A refused operation ends here: nothing is applied, sent or rewarded, and only the refresh by
    // Update remains.
    if (!outcome.success) return outcome.errorCode;

    BuildingOperations::Apply(*_buildingsController, request, outcome, Amounts());
    const bool creation = request.operation == eBuildingOperation::Create || request.operation == eBuildingOperation::CreateInstantly;
    // Must follow Apply, because AddBuilding looks up the record that the creation has put into
    // the controller.
    if (creation) AddBuilding(request.id);
    if (outcome.removed) {
        // A cancelled creation leaves the records on this side as it does on the server's; its entity stays
        // listed until the next Init.
        if (_gameDynamicModel) _gameDynamicModel->RemoveBuilding(request.id);
        if (_buildingWarehouse && _buildingWarehouse->Find(request.id)) _buildingWarehouse->Unregister(request.id);
    }
    sent->record = outcome.record;
    // Only an ordinary creation under the main building's id counts. An instant creation with the
    // same id goes out as a normal instant call.
    sent->mainBuilding = request.operation == eBuildingOperation::Create && request.id == _buildingsController->main_building_id;
    // Read again after Apply: a creation now has its record, and a cancelled creation has none,
    // which OnCallOk takes as a removal.
    sent->shared = _buildingsController->GetData(request.id);
    if (sent->shared) sent->prediction = *sent->shared;
    Send(sent);
    // Experience is added at once as part of the prediction, without waiting for the reply.
    if (BuildingOperations::EarnsExperience(request.operation)) AddExperience(outcome.record.xp);
    return outcome.record.errorCode;
}

namespace {
// Gives calls that need no template id the common base type, so Send can set id, time and handlers
// in one place. The creation calls with a template are made in the switch instead, because
// StaticId must be set on the concrete type.
template <class T>
std::shared_ptr<server::CallBuildingsBase> MakeCall(server::CallFactory& factory)
{
    return factory.Create<T>();
}
} // namespace

// Picks the call that fits the operation, fills in id and time and attaches the reply handlers.
// Without a call factory the operation is logged and stays local, so the prediction stands but no
// reply handler ever runs.
void BuildingSystem::Send(const std::shared_ptr<Sent>& sent)
{
    if (!_callFactory) {
        Log::Warning("#BuildingSystem# no call factory: the operation on " + sent->request.id + " is not sent");
        return;
    }
    std::shared_ptr<server::CallBuildingsBase> call;
    switch (sent->request.operation) {
    case eBuildingOperation::Create:
        // This call is given neither a template nor a building id, only the time.
        if (sent->mainBuilding) {
            call = MakeCall<server::CallCreateMainBuilding>(*_callFactory);
        } else if (auto c = _callFactory->Create<server::CallCreate>()) {
            c->StaticId(sent->request.templateId);
            call = c;
        }
        break;
    case eBuildingOperation::CreateInstantly:
        if (auto c = _callFactory->Create<server::CallCreateInstantly>()) {
            c->StaticId(sent->request.templateId);
            call = c;
        }
        break;
    case eBuildingOperation::Build: call = MakeCall<server::CallLevelUp>(*_callFactory); break;
    case eBuildingOperation::BuildInstantly: call = MakeCall<server::CallLevelUpInstantly>(*_callFactory); break;
    case eBuildingOperation::CancelBuild: call = MakeCall<server::CallCancelLevelUp>(*_callFactory); break;
    case eBuildingOperation::FinishBuild: call = MakeCall<server::CallFinishLevelUp>(*_callFactory); break;
    case eBuildingOperation::FinishBuildInstantly: call = MakeCall<server::CallFinishLevelUpInstantly>(*_callFactory); break;
    case eBuildingOperation::BoostProduction: call = MakeCall<server::CallBoost>(*_callFactory); break;
    case eBuildingOperation::Produce: call = MakeCall<server::CallProduce>(*_callFactory); break;
    case eBuildingOperation::Collect: call = MakeCall<server::CallCollect>(*_callFactory); break;
    }
    // Reached with null when the factory returned no call; nothing is sent then.
    if (!call) return;
    if (!sent->mainBuilding) call->Id(sent->request.id);
    // The controller's time is also what Run was given, so the server receives the moment the
    // prediction was made for.
    call->Time(_buildingsController->time);
    // The reply may come after this system is gone, so the handlers hold it weakly and then do
    // nothing. This requires the system to be owned by a shared_ptr; otherwise the weak pointer is
    // empty and replies are ignored. The Sent is captured by value and lives as long as the
    // handlers.
    std::weak_ptr<BuildingSystem> self = weak_from_this();
    call->Call(
        [self, sent](server::CallBase& c) {
            if (auto s = self.lock()) s->OnCallOk(*sent, c);
        },
        [self, sent](server::CallBase& c) {
            if (auto s = self.lock()) s->OnCallFail(*sent, c);
        });
}

// Handles a successful reply in three steps whose order matters: compare the server's record with
// the prediction, validate and track, and only then put the local record back into the dynamic
// model.
void BuildingSystem::OnCallOk(const Sent& sent, server::CallBase& call)
{
    const std::string& id = sent.request.id;
    auto replied = _gameDynamicModel ? _gameDynamicModel->GetBuilding(id) : nullptr;
    // The test is on identity: if the model still holds the very object shared with the
    // controller, the reply brought no new record for this building and there is nothing to
    // compare.
    const bool carried = replied && replied != sent.shared;
    if (sent.compare && carried) {
        // The prediction removed the building, so any record the server still sends for it is a
        // difference in itself.
        const bool removedHere = !sent.shared;
        if (removedHere || !sent.prediction || !SameButPosition(*sent.prediction, *replied)) {
            Log::Warning("#BuildingSystem# the server's record of " + id + " differs from the prediction");
            PublishSyncError(server::ErrorCodes::BuildingStateInvalid);
        }
    }
    // Validation and the build events read the dynamic model, so they must run before the local
    // record replaces the server's below.
    if (Validate(sent)) TrackAfterValidation(sent);
    (void)call;
    if (_gameDynamicModel) {
        // The controller and entity keep working on the shared record, so the model gets that
        // object back instead of the server's copy. If the controller holds a different record
        // under this id by now, the model is left alone. If it holds none, the building is removed
        // from the model as well.
        if (sent.shared && _buildingsController->GetData(id) == sent.shared)
            _gameDynamicModel->SetBuilding(id, sent.shared);
        else if (!_buildingsController->GetData(id))
            _gameDynamicModel->RemoveBuilding(id);
    }
}

// Checks that the server's record shows the state the operation should have led to. The result
// decides only whether analytics events are sent; a false here publishes no sync error.
bool BuildingSystem::Validate(const Sent& sent)
{
    const std::string& id = sent.request.id;
    switch (sent.request.operation) {
    case eBuildingOperation::Create: return ValidateCreate(id, sent.request.templateId);
    case eBuildingOperation::CreateInstantly: return ValidateCreateInstantly(id, sent.request.templateId);
    case eBuildingOperation::Build: return ValidateBuild(id, sent.request.level);
    case eBuildingOperation::BuildInstantly: return ValidateBuildInstantly(id, sent.request.level);
    // The level is already raised while an upgrade runs, so cancelling steps it back: a record at
    // level 3 before the call must show 2 afterwards. A cancelled creation starts from 0 and gives
    // -1, which ValidateCancelBuild refuses, so it is not tracked.
    case eBuildingOperation::CancelBuild: return ValidateCancelBuild(id, sent.levelBefore - 1);
    // Finishing keeps the level, since it was raised when the upgrade started.
    case eBuildingOperation::FinishBuild: return ValidateFinishBuild(id, sent.levelBefore);
    case eBuildingOperation::FinishBuildInstantly: return ValidateFinishBuildInstantly(id, sent.levelBefore);
    case eBuildingOperation::BoostProduction: return ValidateBoostProduction(id);
    // Collecting has no state to check and is always tracked, though zero amounts are skipped
    // later.
    case eBuildingOperation::Collect: return true;
    // Production has no outcome here, so there are no amounts to report.
    case eBuildingOperation::Produce: return false;
    }
    return false;
}

// Reports costs as subtractions and cancelled or collected amounts as additions. FinishBuild falls
// to the default and sends nothing.
void BuildingSystem::TrackAfterValidation(const Sent& sent)
{
    const auto add = static_cast<int>(ResourceEvent::EType::Addition);
    const auto sub = static_cast<int>(ResourceEvent::EType::Substraction);
    switch (sent.request.operation) {
    case eBuildingOperation::Create:
    case eBuildingOperation::CreateInstantly:
    case eBuildingOperation::Build:
    case eBuildingOperation::BuildInstantly:
    case eBuildingOperation::FinishBuildInstantly: TrackBuildEvents(sent.request.id, sent.record, "Build"); break;
    case eBuildingOperation::CancelBuild: TrackBuildingEvents(sent.record, add, "Cancel", sent.templateId); break;
    case eBuildingOperation::BoostProduction: {
        // The event carries the template's name behind the prefix, so an unknown template leaves
        // just "BOOST-".
        auto t = _gameStaticModel ? _gameStaticModel->GetBuilding(sent.templateId) : nullptr;
        TrackBuildingEvents(sent.record, sub, "Boost", "BOOST-" + (t ? t->name : std::string()));
        break;
    }
    case eBuildingOperation::Collect: TrackBuildingEvents(sent.record, add, "Collect", sent.templateId); break;
    default: break;
    }
}

// Reports a failed call to analytics with a readable text and publishes the server's code as a
// sync error. The prediction is not undone here; listeners of the sync error have to deal with the
// state that differs.
void BuildingSystem::OnCallFail(const Sent& sent, server::CallBase& call)
{
    const std::string& id = sent.request.id;
    const std::string& t = sent.templateId;
    const std::string code = std::to_string(call.errorCode);
    // Building b7 of template FARM reads as "b7(FARM)" in the messages.
    const std::string at = id + "(" + t + ")";
    const std::string level = std::to_string(sent.levelArgument);
    switch (sent.request.operation) {
    case eBuildingOperation::Create:
        SendError("BUILDING_CREATE_FAILED", "Failed to create building of type " + t + " with error code " + code);
        break;
    case eBuildingOperation::CreateInstantly:
        SendError("BUILDING_CREATE_INSTANTLY_FAILED",
                  "Failed to create building of type " + t + " using premium with error code " + code);
        break;
    case eBuildingOperation::Build:
        SendError("BUILDING_CREATE_FAILED",
                  "Failed to upgrade building " + at + " to level " + level + " with error code " + code);
        break;
    case eBuildingOperation::BuildInstantly:
        SendError("BUILDING_BUILD_INSTANTLY_FAILED",
                  "Failed to upgrade building " + at + " to level " + level + " using premium with error code " + code);
        break;
    case eBuildingOperation::CancelBuild:
        SendError("BUILDING_CANCEL_FAILED", "Failed to cancel construction of building " + at + " with error code " + code);
        break;
    case eBuildingOperation::FinishBuild:
        SendError("BUILDING_FINISH_FAILED", "Failed to finish construction of building " + at + " with error code " + code);
        break;
    case eBuildingOperation::FinishBuildInstantly:
        SendError("BUILDING_FINISH_INSTANTLY_FAILED",
                  "Failed to finish building " + at + " using premium with error code " + code);
        break;
    case eBuildingOperation::Produce:
        SendError("BUILDING_PRODUCE_FAILED", "Failed to produce resources from building " + at + " with error code " + code);
        break;
    case eBuildingOperation::Collect:
        SendError("BUILDING_COLLECT_FAILED", "Failed to collect resources from building " + at + " with error code " + code);
        break;
    case eBuildingOperation::BoostProduction:
        SendError("BUILDING_BOOST_FAILED", "Failed to boost production of building " + at + " with error code " + code);
        break;
    }
    PublishSyncError(call.errorCode);
}

void BuildingSystem::SendError(const std::string& name, const std::string& message)
{
    if (_analyticsProvider) _analyticsProvider->SendEvent(ErrorEvent(name, ErrorEvent::ESeverity::Error, message));
}

void BuildingSystem::PublishSyncError(int32_t code)
{
    if (_messageBus) _messageBus->Notify(server::SyncErrorEvent(code));
}

// Finds the item name through the building's record in the dynamic model and then its template. If
// either is missing the name stays empty, but the costs are still reported.
void BuildingSystem::TrackBuildEvents(const std::string& id, const Record& record, const std::string& itemType)
{
    std::string name;
    if (_gameDynamicModel && _gameStaticModel)
        if (auto data = _gameDynamicModel->GetBuilding(id))
            if (auto t = _gameStaticModel->GetBuilding(data->templateId)) name = t->name;
    TrackBuildingEvents(record, static_cast<int>(ResourceEvent::EType::Substraction), itemType, name);
}

void BuildingSystem::TrackBuildingEvents(const Record& record, int kind, const std::string& itemType, const std::string& itemId)
{
    if (!_analyticsProvider) return;
    // The two lists run in parallel, so the shorter one sets the limit: three resources with two
    // amounts give at most two events. Zero amounts send none.
    const std::size_t n = std::min(record.resources.size(), record.amounts.size());
    for (std::size_t i = 0; i < n; ++i)
        if (record.amounts[i] != 0)
            _analyticsProvider->SendEvent(ResourceEvent(static_cast<ResourceEvent::EType>(kind), itemType, itemId,
                                                        record.amounts[i], record.resources[i]));
}

void BuildingSystem::AddExperience(int32_t xp)
{
    auto user = MainCharacter();
    if (!user) {
        Log::Warning("#BuildingSystem# there is no main character: the experience of the operation is not kept");
        return;
    }
    // The setter takes the new total, so the present points are read first.
    user->SetExperiencePoints(user->ExperiencePoints() + xp);
}

std::shared_ptr<Character> BuildingSystem::MainCharacter()
{
    if (!_userLookedUp) {
        // Set before the search, so a search that finds nothing is remembered too and is not
        // repeated for each operation. Init clears the flag, after which the next call searches
        // again.
        _userLookedUp = true;
        if (_gameDynamicModel && _charactersWarehouse)
            if (auto record = _gameDynamicModel->GetMainCharacter()) _user = _charactersWarehouse->Find(record->id);
    }
    return _user;
}

void BuildingSystem::ApplyResourceCosts(const Record& record) { BuildingOperations::ApplyResourceCosts(record, Amounts()); }

void BuildingSystem::ApplyResourceRewards(const Record& record)
{
    BuildingOperations::ApplyResourceRewards(*_buildingsController, record, Amounts());
}

// Makes the entity for a record that is already in the controller and registers it in the model,
// the warehouse and the list. Without a record for the id it does nothing.
void BuildingSystem::AddBuilding(const std::string& id)
{
    auto data = _buildingsController->GetData(id);
    if (!data) return;
    // When there is a static model it alone decides, even if it does not know the template; the
    // controller's templates serve only when there is no such model.
    auto t = _gameStaticModel ? _gameStaticModel->GetBuilding(data->templateId) : _buildingsController->GetTemplate(data->templateId);
    std::shared_ptr<Building> entity = _buildingFactory ? _buildingFactory->Create(t, data) : std::make_shared<Building>();
    // Covers a factory that returns null, so the entity can be used below without further checks.
    if (!entity) entity = std::make_shared<Building>();
    entity->Init(t, data);
    // The model gets the same object as the controller, not a copy. OnCallOk relies on this to
    // recognise a record that came with a reply.
    if (_gameDynamicModel) _gameDynamicModel->SetBuilding(id, data);
    if (_buildingWarehouse) _buildingWarehouse->RegisterAndResolve(id, entity);
    buildings.push_back(entity);
}

// Does not refresh the time, unlike the two methods below, so call Update first if the answer must
// fit the present moment.
bool BuildingSystem::CheckBuildCompletion(const std::string& id)
{
    EnsureDefinitions();
    return _buildingsController->CheckBuildCompletion(id);
}

int32_t BuildingSystem::CalculateBuildRemainingTime(const std::string& id, int32_t level)
{
    // Only the time is refreshed; asking for a remaining time does not fill any resources.
    UpdateTime();
    return _buildingsController->CalculateBuildRemainingTime(id, level);
}

int32_t BuildingSystem::CalculateRemainingBoostTime(const std::string& id)
{
    UpdateTime();
    return _buildingsController->CalculateRemainingBoostTime(id);
}

bool BuildingSystem::UpdateBoostState(const std::string& id)
{
    // The full update fills the resources before the boost state is touched.
    Update();
    return _buildingsController->UpdateBoostState(id);
}

int32_t BuildingSystem::GetMaxCapacity(const std::string& resourceName)
{
    EnsureDefinitions();
    return BuildingOperations::GetMaxCapacity(*_buildingsController, resourceName);
}

int32_t BuildingSystem::GetPremiumForResource(const std::string& resourceName, int32_t amount)
{
    // The conversion uses the resource definitions in the controller, which may not have been
    // loaded if Init has not run.
    EnsureDefinitions();
    return _buildingsController->resources->CalculateConversionToPremium(resourceName, amount);
}

// The main building's template id doubles as its building id, which lets Operate recognise its
// creation. Other templates get a generated id.
std::string BuildingSystem::GetNewBuildingId(const std::string& templateId)
{
    const std::string main = _buildingsController ? _buildingsController->main_building_id : "MAIN_BUILDING";
    return templateId == main ? main : kernel::RandomIdGenerator::GenerateNewId();
}

// A newly created building stands at level 0 with the requested template; a missing record fails
// the check.
bool BuildingSystem::CommonValidateCallCreate(const Building::DynamicModel* building, const std::string& templateId)
{
    return building && building->level == 0 && building->templateId == templateId;
}

// Declares recordPtr and record in the enclosing function and makes that function return false
// when the model or the record is missing. It can stand only once per scope and brings its own
// semicolons. The pointer keeps the record alive while the reference is in use.
#define FIRE_RECORD(id)                                                                        \
    auto recordPtr = _gameDynamicModel ? _gameDynamicModel->GetBuilding(id) : nullptr;         \
    if (!recordPtr) return false;                                                              \
    const auto& record = *recordPtr;

// Accepts a building that is still under construction, while the instant form below requires it to
// be complete.
bool BuildingSystem::ValidateCreate(const std::string& id, const std::string& templateId)
{
    FIRE_RECORD(id)
    return CommonValidateCallCreate(&record, templateId);
}

bool BuildingSystem::ValidateCreateInstantly(const std::string& id, const std::string& templateId)
{
    FIRE_RECORD(id)
    return CommonValidateCallCreate(&record, templateId) && !record.bIsBuilding;
}

// During an upgrade the record shows the new level together with the building flag, so both are
// checked.
bool BuildingSystem::ValidateBuild(const std::string& id, int32_t newLevel)
{
    FIRE_RECORD(id)
    return record.level == newLevel && record.bIsBuilding;
}

bool BuildingSystem::ValidateBuildInstantly(const std::string& id, int32_t newLevel)
{
    FIRE_RECORD(id)
    return record.level == newLevel && !record.bIsBuilding;
}

// A negative level stands for a cancelled creation, which leaves no building to check.
bool BuildingSystem::ValidateCancelBuild(const std::string& id, int32_t oldLevel)
{
    FIRE_RECORD(id)
    return oldLevel >= 0 && record.level == oldLevel && !record.bIsBuilding;
}

// Expects the level from before the call, now without the building flag.
bool BuildingSystem::ValidateFinishBuild(const std::string& id, int32_t level)
{
    FIRE_RECORD(id)
    return record.level == level && !record.bIsBuilding;
}

bool BuildingSystem::ValidateFinishBuildInstantly(const std::string& id, int32_t level)
{
    FIRE_RECORD(id)
    return record.level == level && !record.bIsBuilding;
}

bool BuildingSystem::ValidateBoostProduction(const std::string& id)
{
    FIRE_RECORD(id)
    return record.bIsBoosted != 0;
}

#undef FIRE_RECORD

} // namespace coresystems
