#pragma once

#include "kernel/mvc/MonoController.h"
#include "platform/json/FieldList.h"
#include "platform/reactive/Subscription.h"
#include "server/UserModel.h"
#include "server/login/UserView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kernel {
class IMessageBusGlobalSubscriber;
}
namespace coresystems {
class BuildingSystem;
class Character;
} // namespace coresystems
namespace server::gamedata {
template <class T>
class IWarehouse;
}

namespace server {

class CallFactory;

// The scene's access to the logged-in user: reads, observable subscriptions and local changes of the
// resource amounts (the systems that change them keep the server in step themselves), and one
// optimistic premium conversion. Every read goes through the model of the view.
class UserController : public kernel::MonoController<UserModel, UserView> {
public:
    using Interfaces = platform::di::TypeList<platform::di::IInitializable, platform::di::IDisposable>;
    using Base = kernel::MonoController<UserModel, UserView>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    void Dispose() override {}

    platform::reactive::Subscription SubscribeElo(std::function<void(std::int32_t)> lambda);
    // None, subscribing nothing, when the model has no such resource.
    std::optional<platform::reactive::Subscription> SubscribeLocal(const std::string& resourceName,
                                                                   std::function<void(std::int32_t)> lambda);
    void UnSubscribeLocal(platform::reactive::Subscription subscription);
    void UnSubscribeLocalAll();

    std::int32_t GetResourceAmount(const std::string& resourceName) const;
    std::int32_t AddResourceAmount(const std::string& resourceName, std::int32_t amount);
    // No floor: the amount may go below 0.
    std::int32_t SpendResource(const std::string& resourceName, std::int32_t amount);
    // Sends the conversion and applies it at once without waiting for the reply; a failed call asks for a
    // restart (SyncErrorEvent 0). A balance equal to the cost is refused. A name the model lacks answers
    // false with nothing sent.
    bool ConvertResourcesFromPremium(const std::string& premiumResource, const std::string& resourceName,
                                     std::int32_t amount);

    std::string GetIdUser() const;
    std::string GetNick() const;
    std::int32_t GetElo() const;
    std::string GetShieldUntil() const;
    std::string GetLastAttackRecieved() const;
    const platform::json::OrderedMap<std::string, UserModel::SocialNetworkData>* GetSocialNetworkData() const;
    const UserModel::SocialNetworkData* GetSocialNetworkDataByName(const std::string& socialNetwork) const;
    std::int32_t GetUserCurrentLevel() const;

    // The model shown by the view, or none.
    std::shared_ptr<UserModel> Model() const;

    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> dispatcher;
    std::shared_ptr<coresystems::BuildingSystem> _buildingSystem;
    std::shared_ptr<CallFactory> _callFactory;
    std::shared_ptr<server::gamedata::IWarehouse<coresystems::Character>> _characterWarehouse;

    static void JsonFields(platform::json::FieldList<UserController>& f)
    {
        f.Field("ViewPrefab", &UserController::ViewPrefab);
        f.Field("ViewParent", &UserController::ViewParent);
        f.Field("InitialView", &UserController::InitialView);
    }

private:
    std::shared_ptr<UserModel::Observable> Observable(const std::string& resourceName) const;

    std::vector<platform::reactive::Subscription> localSubscriptions;
};

} // namespace server
