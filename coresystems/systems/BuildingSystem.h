/*
 * Declares the client's entry points for creating, upgrading, boosting and collecting from
 * buildings, which callers name by string id. Services arrive either through Inject, from a
 * container, or through SetServices, and are held as shared pointers that start out empty. On the
 * private side, Operate takes a request, Send takes a shared Sent, and the two reply handlers,
 * Validate and the tracking step all read that same type, which carries an operation from its
 * sending to its reply. The user's amounts and the clock are members of their own, so both can be
 * replaced without touching the rules.
 */
#pragma once

#include "coresystems/buildings/Building.h"
#include "coresystems/rules/BuildingOperations.h"
#include "coresystems/rules/BuildingsController.h"
#include "platform/di/IInjectable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kernel {
// Forward declarations are enough for types used here only through pointers, references or
// template arguments. Building and the rules headers are included in full because the class names
// types nested inside them, such as Building::DynamicModel and Controller's record.
class GameSettings;
class IMessageBusGlobalSubscriber;
} // namespace kernel
namespace platform::di {
class Container;
}
namespace server {
class CallBase;
class CallBuildingsBase;
class CallFactory;
class ServerTimeController;
class UserController;
namespace analytics {
class IAnalyticsProvider;
}
namespace gamedata {
class IGameDynamicModel;
class IGameStaticModel;
template <class T>
class IWarehouse;
} // namespace gamedata
} // namespace server

namespace coresystems {

// Needed only as a template argument here, so code that looks inside a Character must include its
// header itself.
class Character;

// The client's building service: every operation is decided at once by the shared building rules over the
// server clock's time and the user's amounts, applied, then sent; the reply is compared with the prediction
// and a refusal or a disagreement raises SyncErrorEvent. Nothing is rolled back.
class BuildingSystem : public platform::di::IInjectable, public std::enable_shared_from_this<BuildingSystem> {
public:
    using Controller = ornavik::buildings::BuildingsController;
    using Record = ornavik::buildings::records::BuildingOperationRecord;

    BuildingSystem() = default;
    virtual ~BuildingSystem() = default;

    // Static, so the list can be read without an instance; GetNeeds returns this same list, which
    // leaves one place to edit.
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Init();
    void Update();
    void UpdateTime();
    void UpdateResources();

    // spendResources defaults to true, so a call that leaves it out asks for the cost to be spent;
    // a free operation has to pass false explicitly.
    int32_t Create(const std::string& id, const std::string& templateId, bool spendResources = true);
    int32_t CreateInstantly(const std::string& id, const std::string& templateId, bool spendResources = true);
    // `level` is the building's current level; level + 1 is built.
    int32_t Build(const std::string& id, int32_t level, bool spendResources = true);
    int32_t BuildInstantly(const std::string& id, int32_t level, bool spendResources = true);
    int32_t CancelBuild(const std::string& id);
    int32_t FinishBuild(const std::string& id, bool spendResources = true);
    int32_t FinishBuildInstantly(const std::string& id, bool spendResources = true);
    int32_t BoostProduction(const std::string& id);
    // Virtual, unlike the operations around it, so a derived class can replace it;
    // ProduceAndCollectResources next to it cannot be replaced through a base pointer.
    virtual int32_t CollectResources(const std::string& id);
    int32_t ProduceAndCollectResources(const std::string& id);

    bool CheckBuildCompletion(const std::string& id);
    int32_t CalculateBuildRemainingTime(const std::string& id, int32_t level);
    int32_t CalculateRemainingBoostTime(const std::string& id);
    bool UpdateBoostState(const std::string& id);
    int32_t GetMaxCapacity(const std::string& resourceName);
    virtual int32_t GetPremiumForResource(const std::string& resourceName, int32_t amount);
    std::string GetNewBuildingId(const std::string& templateId);

    bool ValidateCreate(const std::string& id, const std::string& templateId);
    bool ValidateCreateInstantly(const std::string& id, const std::string& templateId);
    // Takes the level being built, while Build takes the current one: a Build with level 3
    // corresponds to newLevel 4 here.
    bool ValidateBuild(const std::string& id, int32_t newLevel);
    bool ValidateBuildInstantly(const std::string& id, int32_t newLevel);
    bool ValidateCancelBuild(const std::string& id, int32_t oldLevel);
    bool ValidateFinishBuild(const std::string& id, int32_t level);
    bool ValidateFinishBuildInstantly(const std::string& id, int32_t level);
    bool ValidateBoostProduction(const std::string& id);
    // The building is a borrowed, read-only pointer, so this call neither owns it nor keeps it
    // alive.
    bool CommonValidateCallCreate(const Building::DynamicModel* building, const std::string& templateId);

    void ApplyResourceCosts(const Record& record);
    void ApplyResourceRewards(const Record& record);
    void AddBuilding(const std::string& id);

    // For use without a container (tests); the amounts port replaces the user controller.
    void SetServices(std::shared_ptr<Controller> controller,
                     std::shared_ptr<server::gamedata::IGameStaticModel> staticModel,
                     std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel,
                     std::shared_ptr<server::gamedata::IWarehouse<Building>> buildingWarehouse,
                     std::shared_ptr<server::gamedata::IWarehouse<Character>> characterWarehouse,
                     std::shared_ptr<ornavik::buildings::IResourceAmounts> amounts, std::function<int32_t()> clock);

    // ChestSystem resolves this same controller type and writes the user's premium into its
    // resources, so when both hold one instance that store changes outside building operations
    // too.
    std::shared_ptr<Controller> _buildingsController;
    std::shared_ptr<server::gamedata::IWarehouse<Building>> _buildingWarehouse;
    std::shared_ptr<server::gamedata::IWarehouse<Character>> _charactersWarehouse;
    std::shared_ptr<server::gamedata::IGameStaticModel> _gameStaticModel;
    std::shared_ptr<server::gamedata::IGameDynamicModel> _gameDynamicModel;
    // Weak, so this system does not keep the container alive and form an ownership cycle with it;
    // lock it and test the result before each use.
    std::weak_ptr<platform::di::Container> _container;
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> _messageBus;
    std::shared_ptr<server::analytics::IAnalyticsProvider> _analyticsProvider;
    std::shared_ptr<server::UserController> _userController;
    std::shared_ptr<server::ServerTimeController> _serverTime;
    std::shared_ptr<kernel::GameSettings> _gameSettings;
    std::shared_ptr<server::CallFactory> _callFactory;
    std::shared_ptr<BuildingFactory> _buildingFactory;

    std::vector<std::shared_ptr<Building>> buildings;

private:
    using Request = ornavik::buildings::BuildingOperationRequest;
    using Outcome = ornavik::buildings::BuildingOperationOutcome;
    // Defined outside this header, so its layout can change without recompiling users of the
    // class. Shared ownership lets a reply handler keep it after Send has returned.
    struct Sent;

    // Returns a reference, so it has no way to report that amounts are absent.
    ornavik::buildings::IResourceAmounts& Amounts();
    // The store takes the static model's definitions on first use, so prices hold before any Init.
    void EnsureDefinitions();
    int32_t Operate(const Request& request);
    void Send(const std::shared_ptr<Sent>& sent);
    void OnCallOk(const Sent& sent, server::CallBase& call);
    void OnCallFail(const Sent& sent, server::CallBase& call);
    bool Validate(const Sent& sent);
    void TrackAfterValidation(const Sent& sent);
    void TrackBuildEvents(const std::string& id, const Record& record, const std::string& itemType);
    // kind is a plain int, so the compiler does not check that a caller passes a meaningful value.
    void TrackBuildingEvents(const Record& record, int kind, const std::string& itemType, const std::string& itemId);
    void SendError(const std::string& name, const std::string& message);
    void PublishSyncError(int32_t code);
    void AddExperience(int32_t xp);
    std::shared_ptr<Character> MainCharacter();
    std::shared_ptr<Building::StaticModel> TemplateOf(const std::string& id);

    std::shared_ptr<Character> _user;
    // Kept apart from _user because a null pointer alone cannot tell a lookup not yet made from
    // one that found nobody.
    bool _userLookedUp = false;
    bool _definitionsTaken = false;
    std::shared_ptr<ornavik::buildings::IResourceAmounts> _amounts;
    // Returns int32_t, whereas ChestSystem's clock returns kernel::DateTime, so one function
    // cannot be handed to both without converting.
    std::function<int32_t()> _clock;
};

} // namespace coresystems
