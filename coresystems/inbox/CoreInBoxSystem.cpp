/*
 * Sends the inbox's refresh, delete and claim calls, and answers reads from the inbox record of
 * the dynamic model. The three calls share one template, Send, which gets a call from the factory,
 * gives it the message id if there is one and wraps the caller's callbacks. When a delete or claim
 * succeeds, the message leaves the record before the caller is told. Either service may be absent:
 * without the factory a call is dropped, and without the model reads come back empty, zero or
 * null.
 */
#include "coresystems/inbox/CoreInBoxSystem.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/calls/CallFactory.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/gamedata/IGameDynamicModel.h"

#include <algorithm>
#include <type_traits>

namespace coresystems {

platform::di::NeedList CoreInBoxSystem::Needs()
{
    using platform::di::Need;
    // Declared optional to agree with Inject, which only tries to resolve them, and with the null
    // tests in the methods below.
    return {Need::Optional<server::CallFactory>(), Need::Optional<server::gamedata::IGameDynamicModel>()};
}

void CoreInBoxSystem::Inject(platform::di::Container& container)
{
    _callFactory = container.TryResolve<server::CallFactory>();
    _dynamicModel = container.TryResolve<server::gamedata::IGameDynamicModel>();
}

void CoreInBoxSystem::SetServices(std::shared_ptr<server::CallFactory> callFactory,
                                  std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel)
{
    _callFactory = std::move(callFactory);
    _dynamicModel = std::move(dynamicModel);
}

template <class Call>
void CoreInBoxSystem::Send(const std::string* messageId, Callback<Call> success, Callback<Call> failure)
{
    auto call = _callFactory ? _callFactory->Create<Call>() : nullptr;
    // With no factory or no call the request ends here, and neither callback runs.
    if (!call) return;
    // The reply's callback needs its own copy of the id, since the caller's string may be gone by
    // then.
    std::string id;
    // Decided at compile time: Refresh passes a null messageId, so its version must not
    // dereference it, and its call type need not have a MessageId method.
    if constexpr (!std::is_same_v<Call, server::CallInBoxRefresh>) {
        id = *messageId;
        call->MessageId(id);
    }
    const bool consumes = messageId != nullptr;
    // A weak reference, so a pending call does not keep the inbox alive. If the inbox is gone when
    // the reply comes, the removal is skipped but the caller's callback still runs.
    std::weak_ptr<CoreInBoxSystem> self = weak_from_this();
    call->Call(
        [self, id, consumes, success = std::move(success)](server::CallBase& c) {
            // Done before the caller's callback, so a view that rereads the ids from there no
            // longer finds this message.
            if (consumes)
                if (auto s = self.lock()) s->RemoveMessage(id);
            // The cast relies on the call passing itself to the callback, as an object of type
            // Call.
            if (success) success(static_cast<Call&>(c));
        },
        [failure = std::move(failure)](server::CallBase& c) {
            if (failure) failure(static_cast<Call&>(c));
        });
}

void CoreInBoxSystem::Refresh(Callback<server::CallInBoxRefresh> success, Callback<server::CallInBoxRefresh> failure)
{
    Send<server::CallInBoxRefresh>(nullptr, std::move(success), std::move(failure));
}

void CoreInBoxSystem::Delete(const std::string& messageId, Callback<server::CallInBoxDelete> success,
                             Callback<server::CallInBoxDelete> failure)
{
    Send<server::CallInBoxDelete>(&messageId, std::move(success), std::move(failure));
}

void CoreInBoxSystem::Claim(const std::string& messageId, Callback<server::CallInBoxClaim> success,
                            Callback<server::CallInBoxClaim> failure)
{
    Send<server::CallInBoxClaim>(&messageId, std::move(success), std::move(failure));
}

void CoreInBoxSystem::SubscribeToMessageCount(std::function<void(int32_t)>) {}

std::vector<std::string> CoreInBoxSystem::GetMessagesIds()
{
    std::vector<std::string> ids;
    auto inbox = _dynamicModel ? _dynamicModel->GetInbox() : nullptr;
    if (!inbox) return ids;
    ids.reserve(inbox->messages.size());
    for (const auto& [id, message] : inbox->messages) ids.push_back(id);
    return ids;
}

std::vector<std::string> CoreInBoxSystem::GetSortedMessagesIds()
{
    auto inbox = _dynamicModel ? _dynamicModel->GetInbox() : nullptr;
    if (!inbox) return {};
    std::vector<std::pair<int32_t, std::string>> keyed;
    // Pairs are sorted instead of bare ids to save a lookup in each comparison. Messages a, b and
    // c with expirations 50, null and 20 get the keys 50, 0 and 20 and come out as b, c, a.
    keyed.reserve(inbox->messages.size());
    // A message slot read as null sorts as expiring at 0, so it is still listed.
    for (const auto& [id, message] : inbox->messages) keyed.emplace_back(message ? message->expiration : 0, id);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> ids;
    ids.reserve(keyed.size());
    for (auto& [expiration, id] : keyed) ids.push_back(std::move(id));
    return ids;
}

int32_t CoreInBoxSystem::GetMessageCount()
{
    auto inbox = _dynamicModel ? _dynamicModel->GetInbox() : nullptr;
    // Asks the record for its own count; the ids are not counted here.
    return inbox ? inbox->message_count() : 0;
}

std::shared_ptr<server::gamedata::Message> CoreInBoxSystem::GetMessage(const std::string& messageId)
{
    auto inbox = _dynamicModel ? _dynamicModel->GetInbox() : nullptr;
    if (!inbox) return nullptr;
    auto it = inbox->messages.find(messageId);
    // The slot itself may hold null, so a null result does not prove the id is unknown; only an
    // unknown id logs the error.
    if (it != inbox->messages.end()) return it->second;
    platform::engine::Log::Error("#InBox# The InBoxModel does not contains a message with key: " + messageId);
    return nullptr;
}

void CoreInBoxSystem::RemoveMessage(const std::string& messageId)
{
    // Looked up again when the reply arrives, so the erase acts on the record the model holds
    // then, not on one kept from the time of sending.
    auto inbox = _dynamicModel ? _dynamicModel->GetInbox() : nullptr;
    if (inbox) inbox->messages.erase(messageId);
}

} // namespace coresystems
