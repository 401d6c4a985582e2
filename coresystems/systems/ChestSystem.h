/*
 * Lets a player start opening a timed chest, finish it once its time is over, or pay to have it
 * opened sooner. Starting reports success with an empty callback, while the other requests hand
 * their prizes to the callback they are given. Time left and price can be asked for a stored
 * record or for a chest entity. The collaborators come either from the container through Inject or
 * directly through SetServices.
 */
#pragma once

#include "coresystems/chests/ChestChecks.h"
#include "coresystems/chests/ChestModel.h"
#include "coresystems/gacha/GachaPrizesModel.h"
#include "coresystems/rules/BuildingsController.h"
#include "platform/di/IInjectable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace server {
// Forward declarations are enough here because shared_ptr can hold an incomplete type, so
// including this header does not pull in the server headers. Code that calls through these
// pointers needs the full types.
class CallBase;
class CallFactory;
class ServerTimeController;
class UserController;
namespace gamedata {
class IGameDynamicModel;
class IGameStaticModel;
template <class T>
class IWarehouse;
} // namespace gamedata
} // namespace server

namespace coresystems {

// Timed chests: each request is checked against the chest's record and the server clock, then sent; on
// success the chest is forgotten locally and the reply's prizes go to the caller. The server changes the
// records, spends and grants.
class ChestSystem : public platform::di::IInjectable, public std::enable_shared_from_this<ChestSystem> {
public:
    using OnChestStartOpenSuccess = std::function<void()>;
    using OnChestSuccess = std::function<void(const std::vector<GachaPrizesModel>&)>;
    using OnChestError = std::function<void(int32_t)>;
    using Record = server::gamedata::ChestDynamicModel;

    // A new system holds null pointers and empty functions, so Inject or SetServices has to run
    // before any request.
    ChestSystem() = default;
    // This can be defined inline although several members point to incomplete types: shared_ptr
    // stores its deleter when it is first given the object. A unique_ptr member would need the
    // full type here.
    virtual ~ChestSystem() = default;

    // Static, so the needs can be read before an instance exists; GetNeeds forwards to it, which
    // keeps the two answers the same.
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // For use without a container (tests): the premium held comes from `premiumHeld`.
    void SetServices(std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel,
                     std::shared_ptr<server::gamedata::IGameStaticModel> staticModel,
                     std::shared_ptr<server::gamedata::IWarehouse<ChestModel>> chests,
                     std::shared_ptr<ornavik::buildings::BuildingsController> controller,
                     std::shared_ptr<server::CallFactory> callFactory, std::function<kernel::DateTime()> clock,
                     std::function<int32_t(const std::string&)> premiumHeld);

    // The callbacks are taken by value, so a request can keep its own copies after the caller's
    // variables are gone.
    void StartOpen(const std::string& chestId, OnChestStartOpenSuccess success, OnChestError error);
    void OpenInstantly(const std::string& chestId, const std::string& chestInventoryIndex, OnChestSuccess success,
                       OnChestError error);
    void FinishOpen(const std::string& chestId, const std::string& chestInventoryIndex, OnChestSuccess success,
                    OnChestError error);
    void FinishOpenFree(const std::string& chestId, OnChestSuccess success, OnChestError error);
    void FinishOpenInstantly(const std::string& chestId, const std::string& chestInventoryIndex, OnChestSuccess success,
                             OnChestError error);

    ChestChecks::Seconds GetOpenTimeLeft(const Record& record);
    ChestChecks::Seconds GetOpenTimeLeft(const ChestModel& chest);
    int32_t GetOpenInstantlyPriceQuantity(ChestChecks::Seconds timeLeft);
    // timeLeft is a non-const reference, so the caller has to pass a variable. The overload above
    // takes the seconds by value, for a caller that already has them.
    int32_t GetOpenInstantlyPriceQuantity(const Record& record, ChestChecks::Seconds& timeLeft);
    int32_t GetOpenInstantlyPriceQuantity(const ChestModel& chest, ChestChecks::Seconds& timeLeft);
    std::string GetOpenInstantlyPriceResource();
    bool ValidateResources(const Record& record);
    // isFreeChest is a reference here, while RemoveChest, PriceOf and Rebind take such a flag by
    // value.
    std::shared_ptr<Record> GetChest(const std::string& chestId, bool& isFreeChest);
    void RemoveChest(const std::string& chestId, const std::string& chestInventoryIndex, bool isFreeChest);
    void CallChestErrorCallback(int32_t code, const OnChestError& error);

private:
    ornavik::resources::ResourcesWarehouse& Store();
    kernel::DateTime Now();
    int32_t PremiumHeld();
    // The price a request pays: the entity form of the time left (a chest not opening costs its whole time).
    int32_t PriceOf(const std::string& chestId, const Record& record, bool isFreeChest);
    void Request(eChestRequest kind, const std::string& chestId, const std::string& chestInventoryIndex,
                 OnChestSuccess success, OnChestError error);
    void Rebind(const std::string& chestId, bool isFreeChest);

    std::shared_ptr<server::gamedata::IGameDynamicModel> _gameDynamicModel;
    std::shared_ptr<server::gamedata::IGameStaticModel> _gameStaticModel;
    std::shared_ptr<server::ServerTimeController> _serverTime;
    std::shared_ptr<ornavik::buildings::BuildingsController> _buildingsController;
    std::shared_ptr<server::CallFactory> _callFactory;
    std::shared_ptr<server::gamedata::IWarehouse<ChestModel>> _chestWarehouse;
    std::shared_ptr<server::UserController> _userController;
    // SetServices accepts a clock function but no ServerTimeController, and a premium function but
    // no UserController.
    std::function<kernel::DateTime()> _clock;
    std::function<int32_t(const std::string&)> _premiumHeld;
    bool _definitionsTaken = false;
};

} // namespace coresystems
