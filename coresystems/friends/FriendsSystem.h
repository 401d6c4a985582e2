#pragma once

#include "platform/di/IInjectable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace server {
class CallBase;
class CallFactory;
namespace gamedata {
class IGameDynamicModel;
}
} // namespace server

namespace coresystems {

// The client side of friends: each operation is one server call, checked only by the server. Failures pass
// the server's code on unchanged. After a success, what the server consumed leaves the local records too
// (the invitation message, deleted friends), because replies only ever add records.
class FriendsSystem : public platform::di::IInjectable, public std::enable_shared_from_this<FriendsSystem> {
public:
    using OnSuccess = std::function<void()>;
    using OnFailure = std::function<void(int32_t)>;

    FriendsSystem() = default;
    virtual ~FriendsSystem() = default;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // For use without a container.
    void SetServices(std::shared_ptr<server::CallFactory> callFactory,
                     std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel);

    void InviteFriend(const std::string& fullNick, OnSuccess success, OnFailure failure);
    void AcceptFriend(const std::string& fullNick, const std::string& messageId, OnSuccess success, OnFailure failure);
    void CancelFriend(const std::string& fullNick, const std::string& messageId, OnSuccess success, OnFailure failure);
    void DeleteFriends(const std::vector<std::string>& friendsFullNicks, OnSuccess success, OnFailure failure);
    void RefreshFriends(OnSuccess success, OnFailure failure);
    void SendGift(const std::string& fullNick, OnSuccess success, OnFailure failure);

private:
    // Sends the call; `consumed` runs on success before the caller hears of it.
    void Send(const std::shared_ptr<server::CallBase>& call, std::function<void(FriendsSystem&)> consumed,
              OnSuccess success, OnFailure failure);
    void RemoveMessage(const std::string& messageId);
    void RemoveFriends(const std::vector<std::string>& nicks);

    std::shared_ptr<server::CallFactory> _callFactory;
    std::shared_ptr<server::gamedata::IGameDynamicModel> _dynamicModel;
};

} // namespace coresystems
