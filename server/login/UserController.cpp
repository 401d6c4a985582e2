/*
 * User data is read and changed through one path: the view gives the model, the model gives an
 * observable for a resource name, and the methods read, set or subscribe to it. Nothing is cached,
 * so a model newly bound to the view is used from the next call on. A missing view, model or
 * resource gives a neutral answer such as 0, an empty string or null. Subscriptions made here are
 * also kept in a local list, so they can be ended one by one or together.
 */
#include "server/login/UserController.h"

#include "coresystems/characters/Character.h"
#include "coresystems/systems/BuildingSystem.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/engine/Log.h"
#include "server/SyncErrorEvent.h"
#include "server/calls/CallFactory.h"
#include "server/calls/UserSocialCalls.h"
#include "server/gamedata/warehouses/IWarehouse.h"

namespace server {

platform::di::NeedList UserController::Needs()
{
    using platform::di::Need;
    return {Need::Optional<kernel::IMessageBusGlobalSubscriber>(), Need::Optional<UserView>(),
            Need::Optional<coresystems::BuildingSystem>(), Need::Optional<CallFactory>(),
            Need::Optional<server::gamedata::IWarehouse<coresystems::Character>>()};
}

void UserController::Inject(platform::di::Container& container)
{
    Base::Inject(container);
    dispatcher = container.TryResolve<kernel::IMessageBusGlobalSubscriber>();
    // The view is replaced only when the container has one; otherwise the handle keeps its present
    // value.
    if (auto view = container.TryResolve<UserView>()) View = platform::engine::Handle<UserView>::From(view.get());
    _buildingSystem = container.TryResolve<coresystems::BuildingSystem>();
    _callFactory = container.TryResolve<CallFactory>();
    _characterWarehouse = container.TryResolve<server::gamedata::IWarehouse<coresystems::Character>>();
}

void UserController::Initialize()
{
    Base::Initialize();
    // The model the view already holds is shown through the controller once the base set-up is
    // done.
    if (UserView* view = View.get()) Show(view->Model);
}

std::shared_ptr<UserModel> UserController::Model() const
{
    UserView* view = View.get();
    return view ? view->Model : nullptr;
}

std::shared_ptr<UserModel::Observable> UserController::Observable(const std::string& resourceName) const
{
    // The single lookup by name behind the resource methods; null means either no model or no such
    // resource, and callers treat both alike.
    auto model = Model();
    return model ? model->Resource(resourceName) : nullptr;
}

platform::reactive::Subscription UserController::SubscribeElo(std::function<void(std::int32_t)> lambda)
{
    auto model = Model();
    // Without a model the caller gets a default subscription, and nothing is added to the local
    // list.
    if (!model) return {};
    auto subscription = model->elo.Subscribe(std::move(lambda));
    // The list keeps a copy that shares its state with the returned one, so disposing either ends
    // both.
    localSubscriptions.push_back(subscription);
    return subscription;
}

std::optional<platform::reactive::Subscription> UserController::SubscribeLocal(const std::string& resourceName,
                                                                               std::function<void(std::int32_t)> lambda)
{
    auto observable = Observable(resourceName);
    if (!observable) return std::nullopt;
    auto subscription = observable->Subscribe(std::move(lambda));
    localSubscriptions.push_back(subscription);
    return subscription;
}

void UserController::UnSubscribeLocal(platform::reactive::Subscription subscription)
{
    // Copies share their state, so disposing marks the kept copy too; kept ones that ended go with it.
    subscription.Dispose();
    std::erase_if(localSubscriptions, [](const platform::reactive::Subscription& s) { return s.IsDisposed(); });
}

void UserController::UnSubscribeLocalAll()
{
    for (auto& subscription : localSubscriptions) subscription.Dispose();
    localSubscriptions.clear();
}

std::int32_t UserController::GetResourceAmount(const std::string& resourceName) const
{
    // A result of 0 can mean an empty balance or an unknown resource; the two cannot be told apart
    // here.
    auto observable = Observable(resourceName);
    return observable ? observable->Value() : 0;
}

std::int32_t UserController::AddResourceAmount(const std::string& resourceName, std::int32_t amount)
{
    auto observable = Observable(resourceName);
    if (!observable) return 0;
    // The amount is signed: adding -5 to 20 gives 15. The result is read back from the observable
    // after the change.
    observable->SetValue(observable->Value() + amount);
    return observable->Value();
}

std::int32_t UserController::SpendResource(const std::string& resourceName, std::int32_t amount)
{
    auto observable = Observable(resourceName);
    if (!observable) return 0;
    // Spending 30 from a balance of 20 sets and returns -10, so a caller that needs a limit checks
    // the balance first.
    observable->SetValue(observable->Value() - amount);
    return observable->Value();
}

bool UserController::ConvertResourcesFromPremium(const std::string& premiumResource, const std::string& resourceName,
                                                 std::int32_t amount)
{
    // Both resources are looked up before anything is sent or changed, so an unknown name leaves
    // both balances alone.
    auto premium = Observable(premiumResource);
    auto target = Observable(resourceName);
    if (!premium || !target) {
        platform::engine::Log::Warning("#User# cannot convert premium " + premiumResource + " into " + resourceName +
                                       ": the user has no such resource");
        return false;
    }
    auto call = _callFactory ? _callFactory->Create<CallUserConvertResource>() : nullptr;
    const std::int32_t cost = _buildingSystem ? _buildingSystem->GetPremiumForResource(resourceName, amount) : 0;
    // The comparison comes before the call, so a refusal sends nothing. With a balance of 50, a
    // cost of 50 is refused, while a cost of 49 passes and leaves 1.
    if (cost >= premium->Value()) return false;
    if (call) {
        call->amount(amount);
        call->resource(resourceName);
        // The failure callback may run after this controller is gone, so it captures the bus
        // weakly instead of the controller.
        std::weak_ptr<kernel::IMessageBusGlobalSubscriber> bus = dispatcher;
        call->Call({}, [bus](CallBase&) {
            if (auto b = bus.lock()) b->Notify(SyncErrorEvent(0));
        });
    }
    // The cost leaves one balance and the amount enters the other: with a cost of 30 for 200
    // units, a premium balance of 50 becomes 20 and the target grows by 200.
    premium->SetValue(premium->Value() - cost);
    target->SetValue(target->Value() + amount);
    return true;
}

std::string UserController::GetIdUser() const
{
    auto model = Model();
    return model ? model->id_user : std::string();
}

std::string UserController::GetNick() const
{
    auto model = Model();
    return model ? model->nick.Value() : std::string();
}

std::int32_t UserController::GetElo() const
{
    auto model = Model();
    return model ? model->elo.Value() : 0;
}

std::string UserController::GetShieldUntil() const
{
    auto model = Model();
    return model ? model->shield_until : std::string();
}

std::string UserController::GetLastAttackRecieved() const
{
    auto model = Model();
    return model ? model->last_attack_recieved : std::string();
}

const platform::json::OrderedMap<std::string, UserModel::SocialNetworkData>* UserController::GetSocialNetworkData() const
{
    auto model = Model();
    // The pointer leads into the model and does not keep it alive; it must not be used after the
    // view and other owners have let the model go.
    return model ? &model->social_network_data : nullptr;
}

const UserModel::SocialNetworkData* UserController::GetSocialNetworkDataByName(const std::string& socialNetwork) const
{
    auto* all = GetSocialNetworkData();
    if (!all) return nullptr;
    auto it = all->find(socialNetwork);
    // Null covers both a missing model and an unknown network. The pointer has the same lifetime
    // limit as the whole map.
    return it == all->end() ? nullptr : &it->second;
}

std::int32_t UserController::GetUserCurrentLevel() const
{
    if (!_characterWarehouse) return -1;
    // The player's character is found by a key made from the user id: id "42" gives
    // "MAIN_PLAYER-42". A result of -1 means there is no warehouse or no such character.
    auto character = _characterWarehouse->Find("MAIN_PLAYER-" + GetIdUser());
    return character ? character->Level() : -1;
}

} // namespace server
