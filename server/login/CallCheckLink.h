#pragma once

#include "server/UserModel.h"
#include "server/login/UserCallBase.h"

#include <cstdint>
#include <memory>

namespace server {

// Asks whether the platform account is linked to this user (1), to another (1901) or to none (1902).
class CallCheckLink : public UserCallBase<CallCheckLink> {
public:
    class Factory : public CallCreator<CallCheckLink> {};
    static constexpr const char* kRoute = "User/CheckLink";

    void id(std::string value) { AddParameter("id", std::move(value)); }

    static void JsonFields(platform::json::FieldList<CallCheckLink>& f)
    {
        f.Base<CatalogueCall>();
        f.Field("player", &CallCheckLink::player);
        f.Field("playerLevel", &CallCheckLink::playerLevel);
    }
    // The call's own record, not the shared user model.
    std::shared_ptr<UserModel> player = std::make_shared<UserModel>();
    std::int32_t playerLevel = 0;
};

} // namespace server
