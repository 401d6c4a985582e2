#pragma once

#include "server/UserModel.h"
#include "server/calls/CallBase.h"
#include "server/calls/CallCreator.h"

#include <cstdint>
#include <memory>

namespace server {
class CoreServerSettings;
}

namespace game::premium {

// Spends gems on the server. The reply's "player" is written into the logged-in user's record, which
// is how the gems balance changes.
class CallUsePremium : public server::CallBase {
public:
    static constexpr const char* kRoute = "/User/UsePremium";

    CallUsePremium() { setCommand(kRoute); }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    // Adds the session of the current login.
    void Inject(platform::di::Container& container) override;

    void amount(std::int32_t value) { AddParameter("amount", value); }

    static void JsonFields(platform::json::FieldList<CallUsePremium>& f)
    {
        f.Base<server::CallBase>();
        f.Field("player", &CallUsePremium::player);
    }
    void PopulateReply(kernel::IJsonSystem& json, std::string_view reply) override;

    std::shared_ptr<server::CoreServerSettings> serverSettings;
    std::shared_ptr<server::UserModel> player;

    class Factory : public server::CallCreator<CallUsePremium> {};
};

} // namespace game::premium
