#pragma once

#include "coresystems/systems/ItemOperations.h"
#include "platform/di/IInjectable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kernel {
class IMessageBusGlobalSubscriber;
}
namespace server {
class CallBase;
class CallFactory;
class ServerTimeController;
class UserController;
} // namespace server

namespace coresystems {

// The player's item operations: each is checked and applied locally at once (ItemOperations), then sent;
// a failed call or a reply that disagrees with what was applied publishes SyncErrorEvent. Nothing is rolled
// back.
class ItemSystem : public platform::di::IInjectable, public std::enable_shared_from_this<ItemSystem> {
public:
    using Done = std::function<void(bool)>;

    ItemSystem() = default;
    virtual ~ItemSystem() = default;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // For use without a container (tests).
    void SetServices(ItemWorld world, std::shared_ptr<server::CallFactory> callFactory,
                     std::shared_ptr<kernel::IMessageBusGlobalSubscriber> messageBus, std::function<int32_t()> clock);

    int32_t MoveOrSwap(const std::string& sourceInventoryId, int32_t sourceSlotId, const std::string& targetInventoryId,
                       int32_t targetSlotId);
    int32_t Move(const std::string& sourceInventoryId, int32_t sourceSlotId, const std::string& targetInventoryId,
                 int32_t targetSlotId);
    int32_t Swap(const std::string& inventoryId, int32_t sourceSlotId, int32_t targetSlotId);
    int32_t Remove(const std::string& inventoryId, int32_t slotId, int32_t quantity);
    int32_t ImproveItem(const std::string& itemId, const std::shared_ptr<Inventory>& resourcesInventory, Done callback);
    int32_t CraftItem(const std::shared_ptr<Item>& item, const std::shared_ptr<Inventory>& resourcesInventory, Done finish,
                      int32_t quantity);
    int32_t CraftItem(const std::string& templateId, const std::shared_ptr<Inventory>& resourcesInventory, Done finish,
                      int32_t quantity);
    virtual int32_t doCraftItem(const std::string& itemId, const std::string& templateId,
                                const std::shared_ptr<Inventory>& resourcesInventory, Done finish, int32_t quantity);

    std::shared_ptr<Item> CreateNewItem(const std::string& templateId) { return Operations().CreateNewItem(templateId); }
    std::shared_ptr<Item> FinItemValidInstance(const std::string& itemId, const std::string& templateId,
                                               const std::shared_ptr<Item>& item)
    {
        return Operations().FinItemValidInstance(itemId, templateId, item);
    }

    // Reply checks over the dynamic model's records as the reply left them.
    bool ValidateMove(const ItemMoveOutcome& sent);
    bool ValidateSwap(const ItemMoveOutcome& sent) { return ValidateMove(sent); }
    bool ValidateRemove(const ItemRemoveOutcome& sent);
    bool ValidateImproveItem(const std::string& itemId, int32_t newLevel, const UsedMaterials& usedMaterials,
                             const std::string& resourcesInventoryId);
    bool ValidateCraftItem(const std::string& templateId, const UsedMaterials& usedMaterials,
                           const std::string& resourcesInventoryId, int32_t newResourceAmount, int32_t slotPosition);
    void SendSyncErrorEvent(int32_t errorCode);

private:
    ItemOperations& Operations();
    int32_t Now();
    void Send(const std::shared_ptr<server::CallBase>& call, std::function<void(server::CallBase&)> onOk,
              std::function<void(server::CallBase&)> onFail);
    // Delivered records that an entity holds are given back the entity's record, so predictions in flight
    // stay visible.
    void PointBackAtEntities();

    std::unique_ptr<ItemOperations> _operations;
    std::shared_ptr<server::CallFactory> _callFactory;
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> _messageBus;
    std::shared_ptr<server::ServerTimeController> _serverTime;
    std::shared_ptr<server::UserController> _userController;
    std::function<int32_t()> _clock;
};

} // namespace coresystems
