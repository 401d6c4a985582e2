#pragma once

#include "kernel/tasks/Task.h"
#include "platform/json/FieldList.h"

#include <memory>

namespace kernel {
class IMessageBusGlobalSubscriber;
class GameSettings;
} // namespace kernel
namespace server::gamedata {
class IGameStaticModel;
class IGameDynamicModel;
} // namespace server::gamedata

namespace server {

class CoreServerSettings;
class ICallGeoIp;
class ICallUserController;

// Start-up step: looks up the country, then registers (no user id stored on the device) or logs in.
// It completes on success only; a failure is published as LoginErrorEvent and the task stays incomplete.
class TaskLoginOrRegister : public kernel::Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;

    static void JsonFields(platform::json::FieldList<TaskLoginOrRegister>& f) { f.Base<kernel::Task>(); }

    std::shared_ptr<server::gamedata::IGameStaticModel> _gameData;
    std::shared_ptr<ICallUserController> _callUserController;
    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> _messageBus;
    std::shared_ptr<server::gamedata::IGameDynamicModel> _dynamicModel;
    std::weak_ptr<platform::di::Container> _injector;
    std::shared_ptr<ICallGeoIp> _callGeoIp;
    std::shared_ptr<kernel::GameSettings> _gameSettings;
    std::shared_ptr<CoreServerSettings> _serverSettings;

private:
    void AfterGeoIp();
};

} // namespace server
