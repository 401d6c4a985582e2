/*
 * Opens chests for the client: each request is first checked locally against the chest's record,
 * the current time and, for the instant kinds, the user's premium, and a server call goes out only
 * when that check returns zero. StartOpen has its own path because it keeps the chest, while the
 * other four entry points share Request, which removes the chest once the server agrees and hands
 * over the prizes. Prices come from the resource store inside the buildings controller. The object
 * must be owned by a shared_ptr, since replies reach it through weak_from_this and are dropped
 * otherwise.
 */
#include "coresystems/systems/ChestSystem.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/calls/CallFactory.h"
#include "server/calls/ChestCalls.h"
#include "server/calls/ErrorCodes.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/gamedata/warehouses/IWarehouse.h"
#include "server/login/ServerTimeController.h"
#include "server/login/UserController.h"

namespace coresystems {

using server::ErrorCodes;

// All seven needs are optional because the methods below test for a missing service or, for the
// controller, create one. Keep the list in step with Inject, which resolves the same types.
platform::di::NeedList ChestSystem::Needs()
{
    using platform::di::Need;
    return {Need::Optional<server::gamedata::IGameDynamicModel>(), Need::Optional<server::gamedata::IGameStaticModel>(),
            Need::Optional<server::ServerTimeController>(), Need::Optional<ornavik::buildings::BuildingsController>(),
            Need::Optional<server::CallFactory>(), Need::Optional<server::gamedata::IWarehouse<ChestModel>>(),
            Need::Optional<server::UserController>()};
}

void ChestSystem::Inject(platform::di::Container& container)
{
    _gameDynamicModel = container.TryResolve<server::gamedata::IGameDynamicModel>();
    _gameStaticModel = container.TryResolve<server::gamedata::IGameStaticModel>();
    _serverTime = container.TryResolve<server::ServerTimeController>();
    _buildingsController = container.TryResolve<ornavik::buildings::BuildingsController>();
    _callFactory = container.TryResolve<server::CallFactory>();
    _chestWarehouse = container.TryResolve<server::gamedata::IWarehouse<ChestModel>>();
    _userController = container.TryResolve<server::UserController>();
}

// Leaves _serverTime and _userController untouched. A non-empty clock or premiumHeld takes
// precedence over them in Now and PremiumHeld; an empty one falls back to them.
void ChestSystem::SetServices(std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel,
                              std::shared_ptr<server::gamedata::IGameStaticModel> staticModel,
                              std::shared_ptr<server::gamedata::IWarehouse<ChestModel>> chests,
                              std::shared_ptr<ornavik::buildings::BuildingsController> controller,
                              std::shared_ptr<server::CallFactory> callFactory, std::function<kernel::DateTime()> clock,
                              std::function<int32_t(const std::string&)> premiumHeld)
{
    _gameDynamicModel = std::move(dynamicModel);
    _gameStaticModel = std::move(staticModel);
    _chestWarehouse = std::move(chests);
    _buildingsController = std::move(controller);
    _callFactory = std::move(callFactory);
    _clock = std::move(clock);
    _premiumHeld = std::move(premiumHeld);
}

ornavik::resources::ResourcesWarehouse& ChestSystem::Store()
{
    // Without an injected controller this object makes its own, so the returned reference has
    // something to refer to; amounts written to it are then seen only by those who share that
    // controller.
    if (!_buildingsController) _buildingsController = std::make_shared<ornavik::buildings::BuildingsController>();
    auto& store = *_buildingsController->resources;
    // Prices need the definitions even before the building system first fills the store.
    if (!_definitionsTaken && store.definitions.Empty() && _gameStaticModel) {
        store.InitWithArray(_gameStaticModel->GetResourcesArray());
        // Set even if the array was empty, so this object loads definitions at most once. It stays
        // false when the store was already filled by someone else.
        _definitionsTaken = true;
    }
    return store;
}

// Every time in this class comes from here: the supplied clock first, then server time, then zero.
// The device's clock is never read, so changing it does not shorten a wait.
kernel::DateTime ChestSystem::Now()
{
    if (_clock) return _clock();
    if (_serverTime) return ChestChecks::FromUnixSeconds(_serverTime->GetServerTimestamp());
    return ChestChecks::FromUnixSeconds(0);
}

// The premium's id is looked up through Store, which loads the definitions first if needed. With
// neither source of amounts the user counts as holding 0.
int32_t ChestSystem::PremiumHeld()
{
    const std::string premium = Store().GetPremiumId();
    if (_premiumHeld) return _premiumHeld(premium);
    return _userController ? _userController->GetResourceAmount(premium) : 0;
}

ChestChecks::Seconds ChestSystem::GetOpenTimeLeft(const Record& record) { return ChestChecks::OpenTimeLeft(record, Now()); }

// Passes the chest's template along with its record, which the overload taking only a record
// cannot do. A chest without data gives 0 seconds, the same answer as one with no time left.
ChestChecks::Seconds ChestSystem::GetOpenTimeLeft(const ChestModel& chest)
{
    if (!chest.Data) return ChestChecks::Seconds(0);
    return ChestChecks::OpenTimeLeft(*chest.Data, chest.Template.get(), Now());
}

int32_t ChestSystem::GetOpenInstantlyPriceQuantity(ChestChecks::Seconds timeLeft) { return ChestChecks::Price(Store(), timeLeft); }

// timeLeft is output only: whatever it held is overwritten. Returning both from one reading of the
// clock keeps the displayed time and the price consistent.
int32_t ChestSystem::GetOpenInstantlyPriceQuantity(const Record& record, ChestChecks::Seconds& timeLeft)
{
    timeLeft = GetOpenTimeLeft(record);
    return GetOpenInstantlyPriceQuantity(timeLeft);
}

int32_t ChestSystem::GetOpenInstantlyPriceQuantity(const ChestModel& chest, ChestChecks::Seconds& timeLeft)
{
    timeLeft = GetOpenTimeLeft(chest);
    return GetOpenInstantlyPriceQuantity(timeLeft);
}

std::string ChestSystem::GetOpenInstantlyPriceResource() { return Store().GetPremiumId(); }

// Has a side effect: the user's amount is written into the store before the comparison reads it
// back. Holding exactly the price is enough, so with a price of 45, 45 passes and 44 fails.
bool ChestSystem::ValidateResources(const Record& record)
{
    // The warehouse's premium is only refreshed by building operations: read the user's own amount.
    Store().Set(Store().GetPremiumId(), PremiumHeld());
    return Store().GetPremium() >= ChestChecks::Price(Store(), GetOpenTimeLeft(record));
}

// Finds the template in two steps: a player chest uses the one its warehouse entity carries, and a
// free chest, or one without such a template, uses the static model's entry for the record's
// templateId. If both fail, a null template is passed on.
int32_t ChestSystem::PriceOf(const std::string& chestId, const Record& record, bool isFreeChest)
{
    std::shared_ptr<server::gamedata::ChestStaticModel> chestTemplate;
    if (!isFreeChest && _chestWarehouse)
        if (auto entity = _chestWarehouse->Find(chestId)) chestTemplate = entity->Template;
    if (!chestTemplate && _gameStaticModel) chestTemplate = _gameStaticModel->GetChest(record.templateId);
    return ChestChecks::Price(Store(), ChestChecks::OpenTimeLeft(record, chestTemplate.get(), Now()));
}

// Free chests are searched first, so an id present in both places counts as free. The flag matters
// later, as it selects the list RemoveChest deletes from. A null return means no record was found.
std::shared_ptr<ChestSystem::Record> ChestSystem::GetChest(const std::string& chestId, bool& isFreeChest)
{
    // Reset at the start so the caller gets a defined value on every path, including when nothing
    // is found.
    isFreeChest = false;
    if (_gameDynamicModel)
        if (auto free = _gameDynamicModel->GetFreeChest(chestId)) {
            isFreeChest = true;
            return free;
        }
    if (_chestWarehouse)
        if (auto entity = _chestWarehouse->Find(chestId)) return entity->Data;
    return nullptr;
}

// Uses two keys: the dynamic model's lists are addressed by inventory index, the warehouse by
// chest id. Passing one for the other would miss the entry.
void ChestSystem::RemoveChest(const std::string& chestId, const std::string& chestInventoryIndex, bool isFreeChest)
{
    if (_gameDynamicModel) {
        if (isFreeChest)
            _gameDynamicModel->RemoveFreeChest(chestInventoryIndex);
        else
            _gameDynamicModel->RemovePlayerChest(chestInventoryIndex);
    }
    if (_chestWarehouse) _chestWarehouse->Unregister(chestId);
}

void ChestSystem::CallChestErrorCallback(int32_t code, const OnChestError& error)
{
    // Calling an empty std::function throws, so callers may leave the error handler out.
    if (error) error(code);
}

// After a reply the dynamic model may hold a new record object while the warehouse entity still
// points to the old one. The comparison is by pointer, so equal contents in a new object still
// rebind, and the same object skips Init. Free chests need none of this, as GetChest reads them
// from the dynamic model directly.
void ChestSystem::Rebind(const std::string& chestId, bool isFreeChest)
{
    if (isFreeChest || !_chestWarehouse || !_gameDynamicModel) return;
    auto entity = _chestWarehouse->Find(chestId);
    auto delivered = _gameDynamicModel->GetPlayerChest(chestId);
    if (entity && delivered && delivered != entity->Data) entity->Init(delivered, entity->Template);
}

void ChestSystem::StartOpen(const std::string& chestId, OnChestStartOpenSuccess success, OnChestError error)
{
    bool isFree = false;
    auto record = GetChest(chestId, isFree);
    // Zero means allowed; any other code goes straight to the caller and nothing is sent. Premium
    // and price are both 0 because no price is computed for starting.
    if (int32_t code = ChestChecks::Check(eChestRequest::StartOpen, record.get(), Now(), 0, 0)) {
        CallChestErrorCallback(code, error);
        return;
    }
    auto call = _callFactory ? _callFactory->Create<server::CallStartOpen>() : nullptr;
    if (!call) return;
    call->Id(chestId);
    // Floor drops the fraction, so 1000.9 seconds is sent as 1000 and the server is never given a
    // time ahead of the clock.
    call->Time(static_cast<int32_t>(std::chrono::floor<std::chrono::seconds>(Now()).time_since_epoch().count()));
    // A weak pointer keeps a pending call from prolonging this system's life. If the system is
    // gone when the reply comes, neither of the caller's handlers runs.
    std::weak_ptr<ChestSystem> self = weak_from_this();
    call->Call(
        [self, chestId, isFree, success](server::CallBase&) {
            auto s = self.lock();
            if (!s) return;
            // Must come before success, so that a handler reading the chest from the warehouse
            // sees the delivered record.
            s->Rebind(chestId, isFree);
            if (success) success();
        },
        [self, error](server::CallBase&) {
            if (auto s = self.lock()) s->CallChestErrorCallback(static_cast<int32_t>(server::CallBase::eResult::RESULT_CALL_ERROR), error);
        });
}

// The inventory index is not sent to the server; it is kept for removing the chest after a
// successful reply.
void ChestSystem::OpenInstantly(const std::string& chestId, const std::string& chestInventoryIndex, OnChestSuccess success,
                                OnChestError error)
{
    Request(eChestRequest::OpenInstantly, chestId, chestInventoryIndex, std::move(success), std::move(error));
}

void ChestSystem::FinishOpen(const std::string& chestId, const std::string& chestInventoryIndex, OnChestSuccess success,
                             OnChestError error)
{
    Request(eChestRequest::FinishOpen, chestId, chestInventoryIndex, std::move(success), std::move(error));
}

void ChestSystem::FinishOpenFree(const std::string& chestId, OnChestSuccess success, OnChestError error)
{
    // The chest id also serves as the inventory index, so a free chest is removed from its list by
    // id.
    Request(eChestRequest::FinishOpenFree, chestId, chestId, std::move(success), std::move(error));
}

void ChestSystem::FinishOpenInstantly(const std::string& chestId, const std::string& chestInventoryIndex,
                                      OnChestSuccess success, OnChestError error)
{
    Request(eChestRequest::FinishOpenInstantly, chestId, chestInventoryIndex, std::move(success), std::move(error));
}

void ChestSystem::Request(eChestRequest kind, const std::string& chestId, const std::string& chestInventoryIndex,
                          OnChestSuccess success, OnChestError error)
{
    bool isFree = false;
    auto record = GetChest(chestId, isFree);
    int32_t premium = 0;
    int32_t price = 0;
    // Only the two instant kinds cost premium; the others are checked with 0 and 0. The record
    // test guards the dereference below, and a missing record still goes to Check as null.
    if (record && (kind == eChestRequest::OpenInstantly || kind == eChestRequest::FinishOpenInstantly)) {
        premium = PremiumHeld();
        price = PriceOf(chestId, *record, isFree);
    }
    if (int32_t code = ChestChecks::Check(kind, record.get(), Now(), premium, price)) {
        CallChestErrorCallback(code, error);
        return;
    }
    if (!_callFactory) return;
    std::shared_ptr<server::CallChestsBase> call;
    const server::PrizeList* prizes = nullptr;
    // Each call type has its own prizes member, which the base pointer cannot reach, so its
    // address is taken while the concrete type is still known. The pointer owns nothing and is
    // good only while the call object lives.
    auto take = [&](auto made) {
        if (!made) return;
        prizes = &made->prizes;
        call = made;
    };
    switch (kind) {
    case eChestRequest::OpenInstantly: take(_callFactory->Create<server::CallOpenInstantly>()); break;
    case eChestRequest::FinishOpen: take(_callFactory->Create<server::CallFinishOpen>()); break;
    case eChestRequest::FinishOpenFree: take(_callFactory->Create<server::CallFinishOpenFree>()); break;
    case eChestRequest::FinishOpenInstantly: take(_callFactory->Create<server::CallFinishOpenInstantly>()); break;
    // Handled by StartOpen itself, so here call stays null and the function returns. Listing it
    // instead of a default lets compilers warn when a new kind is left out.
    case eChestRequest::StartOpen: break;
    }
    if (!call) return;
    call->Id(chestId);
    call->Time(static_cast<int32_t>(std::chrono::floor<std::chrono::seconds>(Now()).time_since_epoch().count()));
    std::weak_ptr<ChestSystem> self = weak_from_this();
    call->Call(
        [self, chestId, chestInventoryIndex, isFree, prizes, success](server::CallBase&) {
            auto s = self.lock();
            if (!s) return;
            // Removal comes before success, so a handler that redraws the inventory no longer
            // finds the chest. A failed call never gets here and leaves the chest in place.
            s->RemoveChest(chestId, chestInventoryIndex, isFree);
            static const std::vector<GachaPrizesModel> kNone;
            // Both the pointer and the list it points to may be empty; either way the handler
            // receives an empty vector. That vector is static, so a reference to it stays valid
            // after this callback ends.
            if (success) success(prizes && *prizes ? **prizes : kNone);
        },
        [self, error](server::CallBase&) {
            // Whatever the server's own code, the caller hears that the call failed.
            if (auto s = self.lock()) s->CallChestErrorCallback(static_cast<int32_t>(server::CallBase::eResult::RESULT_CALL_ERROR), error);
        });
}

} // namespace coresystems
