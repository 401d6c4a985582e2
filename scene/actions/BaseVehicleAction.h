#pragma once

#include <memory>

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"

namespace game::districts {
class DistrictController;
class IDistrictsSystem;
} // namespace game::districts
namespace game::resources {
class FireContainer;
class IResourceContainerController;
} // namespace game::resources

namespace scene {

class IVehiclesSystem;
class UnitController;
class VehicleController;

// An action of a vehicle's machine: it finds its vehicle by the machine's "ID" on entry. Without
// one it logs and stays unfinished, so only an event leaves its state.
class BaseVehicleAction : public platform::fsm::FsmAction {
public:
    platform::fsm::IntParam id{this, "id"};

    void Inject(platform::di::Container& container) override;
    void OnEnter() final;

protected:
    virtual void OnEnterInternal() = 0;
    void SendToMachine(const std::string& eventName);

    std::shared_ptr<VehicleController> vehicle;
    std::shared_ptr<IVehiclesSystem> vehicleSystem;
};

// An action of a fire unit's machine: its unit and its district.
class BaseUnitAction : public BaseVehicleAction {
public:
    void Inject(platform::di::Container& container) override;

protected:
    UnitController* Unit() const;
    std::shared_ptr<game::districts::DistrictController> District() const;
    // The district's disaster fire of that id, else its first active fire of that id, else none.
    std::shared_ptr<game::resources::FireContainer> FindFireInMyDistrict(int fireId) const;

    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
};

// Sends its yes or no event on entry and never finishes: the event is what leaves the state.
class ConditionalUnitAction : public BaseUnitAction {
public:
    platform::fsm::EventParam YesEvent{this, "YesEvent", platform::fsm::kOptional};
    platform::fsm::EventParam NoEvent{this, "NoEvent", platform::fsm::kOptional};

protected:
    void OnEnterInternal() final;
    virtual bool Condition() = 0;
};

// Pours one container into another over time and finishes when the sender no longer pours into it.
class TransferActionCore : public BaseUnitAction {
public:
    void OnUpdate() override;

protected:
    void OnEnterInternal() override;
    virtual game::resources::IResourceContainerController* Sender() = 0;
    virtual std::shared_ptr<game::resources::IResourceContainerController> Receiver() = 0;
    virtual void OnTransferFinishedInternal() {}
    virtual void OnTransferStarted() {}
};

// The same, named by the models of the two containers it pours between.
template <class TSender, class TReceiver>
class TransferBaseAction : public TransferActionCore {
public:
    using SenderModel = TSender;
    using ReceiverModel = TReceiver;
};

} // namespace scene
