#pragma once

#include "coresystems/inbox/IInBoxSystem.h"
#include "platform/di/IInjectable.h"

namespace server {
class CallBase;
class CallFactory;
namespace gamedata {
class IGameDynamicModel;
}
} // namespace server

namespace coresystems {

// The framework's inbox. It holds nothing of its own: counts and messages are read from the dynamic model's
// inbox record. A message the server consumed (claimed or deleted) is dropped from that record once the call
// succeeds, since replies never remove messages and it could otherwise be claimed again.
class CoreInBoxSystem : public IInBoxSystem,
                        public platform::di::IInjectable,
                        public std::enable_shared_from_this<CoreInBoxSystem> {
public:
    CoreInBoxSystem() = default;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // For use without a container.
    void SetServices(std::shared_ptr<server::CallFactory> callFactory,
                     std::shared_ptr<server::gamedata::IGameDynamicModel> dynamicModel);

    void Refresh(Callback<server::CallInBoxRefresh> success = {}, Callback<server::CallInBoxRefresh> failure = {}) override;
    void Delete(const std::string& messageId, Callback<server::CallInBoxDelete> success = {},
                Callback<server::CallInBoxDelete> failure = {}) override;
    void Claim(const std::string& messageId, Callback<server::CallInBoxClaim> success = {},
               Callback<server::CallInBoxClaim> failure = {}) override;
    // Accepted and ignored: a caller following the count observes the record's `message_count`.
    void SubscribeToMessageCount(std::function<void(int32_t)> callback) override;
    std::vector<std::string> GetMessagesIds() override;
    int32_t GetMessageCount() override;
    std::shared_ptr<server::gamedata::Message> GetMessage(const std::string& messageId) override;

    // The ids by expiration, earliest first; equal expirations keep the record's order.
    std::vector<std::string> GetSortedMessagesIds();

private:
    template <class Call>
    void Send(const std::string* messageId, Callback<Call> success, Callback<Call> failure);
    void RemoveMessage(const std::string& messageId);

    std::shared_ptr<server::CallFactory> _callFactory;
    std::shared_ptr<server::gamedata::IGameDynamicModel> _dynamicModel;
};

} // namespace coresystems
