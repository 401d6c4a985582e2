/*
 * Sends the friend operations to the server and keeps the local inbox and friend list in step with
 * what succeeded. Each public method creates its call, fills in the arguments and passes it to
 * Send(), which runs the local clean-up and then the caller's callback. Without a call factory an
 * operation returns at once: nothing is sent and neither callback runs.
 */
#include "coresystems/friends/FriendsSystem.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/calls/CallFactory.h"
#include "server/calls/UserSocialCalls.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/IGameDynamicModel.h"

namespace coresystems {

// Both services are optional: without the dynamic model the calls still go out, and only the local
// clean-up is skipped.
platform::di::NeedList FriendsSystem::Needs()
{
    using platform::di::Need;
    return {Need::Optional<server::CallFactory>(), Need::Optional<server::gamedata::IGameDynamicModel>()};
}

void FriendsSystem::Inject(platform::di::Container& container)
{
    _callFactory = container.TryResolve<server::CallFactory>();
    _dynamicModel = container.TryResolve<server::gamedata::IGameDynamicModel>();
}

void FriendsSystem::SetServices(std::shared_ptr<server::CallFactory> callFactory,
                                std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel)
{
    _callFactory = std::move(callFactory);
    _dynamicModel = std::move(dynamicModel);
}

// Has no local clean-up, because an invitation sent from here uses up no local message or friend
// record.
void FriendsSystem::InviteFriend(const std::string& fullNick, OnSuccess success, OnFailure failure)
{
    auto call = _callFactory ? _callFactory->Create<server::CallInvite>() : nullptr;
    if (!call) return;
    call->FullNick(fullNick);
    Send(call, {}, std::move(success), std::move(failure));
}

void FriendsSystem::AcceptFriend(const std::string& fullNick, const std::string& messageId, OnSuccess success,
                                 OnFailure failure)
{
    auto call = _callFactory ? _callFactory->Create<server::CallAccept>() : nullptr;
    if (!call) return;
    call->FullNick(fullNick);
    call->MessageId(messageId);
    // The message id is copied into the lambda because the reply can arrive after the caller's
    // string is gone. The invitation leaves the inbox on success only, so after a failure it is
    // still there to answer again.
    Send(call, [messageId](FriendsSystem& s) { s.RemoveMessage(messageId); }, std::move(success), std::move(failure));
}

void FriendsSystem::CancelFriend(const std::string& fullNick, const std::string& messageId, OnSuccess success,
                                 OnFailure failure)
{
    auto call = _callFactory ? _callFactory->Create<server::CallCancel>() : nullptr;
    if (!call) return;
    call->FullNick(fullNick);
    call->MessageId(messageId);
    // Cancelling uses up the invitation message just as accepting does.
    Send(call, [messageId](FriendsSystem& s) { s.RemoveMessage(messageId); }, std::move(success), std::move(failure));
}

void FriendsSystem::DeleteFriends(const std::vector<std::string>& friendsFullNicks, OnSuccess success, OnFailure failure)
{
    auto call = _callFactory ? _callFactory->Create<server::friends::CallRemove>() : nullptr;
    if (!call) return;
    // An empty list is still sent: the server decides what it means.
    call->FriendsNicks(friendsFullNicks);
    // The list is copied so that exactly the nicks sent to the server are removed locally, even if
    // the caller changes its own list meanwhile.
    Send(call, [friendsFullNicks](FriendsSystem& s) { s.RemoveFriends(friendsFullNicks); }, std::move(success),
         std::move(failure));
}

void FriendsSystem::RefreshFriends(OnSuccess success, OnFailure failure)
{
    auto call = _callFactory ? _callFactory->Create<server::friends::CallRefresh>() : nullptr;
    if (!call) return;
    Send(call, {}, std::move(success), std::move(failure));
}

void FriendsSystem::SendGift(const std::string& fullNick, OnSuccess success, OnFailure failure)
{
    auto call = _callFactory ? _callFactory->Create<server::CallSendGift>() : nullptr;
    if (!call) return;
    call->FullNick(fullNick);
    Send(call, {}, std::move(success), std::move(failure));
}

// An empty `consumed` means there is nothing to clean up locally. Both callbacks may be empty too;
// each is tested before it is called.
void FriendsSystem::Send(const std::shared_ptr<server::CallBase>& call, std::function<void(FriendsSystem&)> consumed,
                         OnSuccess success, OnFailure failure)
{
    // Weak, so a pending call does not keep this object alive. If the object is gone when the
    // reply comes, the clean-up is skipped but the caller still hears of the success.
    std::weak_ptr<FriendsSystem> self = weak_from_this();
    call->Call(
        [self, consumed = std::move(consumed), success = std::move(success)](server::CallBase&) {
            auto s = self.lock();
            // Runs before the success callback, so a caller that redraws its list there no longer
            // finds the removed message or friends.
            if (s && consumed) consumed(*s);
            if (success) success();
        },
        [failure = std::move(failure)](server::CallBase& c) {
            if (failure) failure(c.errorCode);
        });
}

// Does nothing when there is no model or the model has no inbox.
void FriendsSystem::RemoveMessage(const std::string& messageId)
{
    auto inbox = _dynamicModel ? _dynamicModel->GetInbox() : nullptr;
    if (inbox) inbox->messages.erase(messageId);
}

void FriendsSystem::RemoveFriends(const std::vector<std::string>& nicks)
{
    // The friend list is reached through the concrete model class, not the interface. The cast
    // gives null both for a missing model and for another implementation, and in either case the
    // local list is left alone.
    auto* model = dynamic_cast<server::gamedata::GameDynamicModel*>(_dynamicModel.get());
    if (!model || !model->friends) return;
    // Friend records are keyed by nick, so the strings sent to the server serve directly as the
    // keys to erase.
    for (const auto& nick : nicks) model->friends->friends.erase(nick);
}

} // namespace coresystems
