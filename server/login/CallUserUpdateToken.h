#pragma once

#include "server/login/UserCallBase.h"

namespace server {

class UserModel;

// Sends the device's push token for the logged-in user.
class CallUserUpdateToken : public UserCallBase<CallUserUpdateToken> {
public:
    class Factory : public CallCreator<CallUserUpdateToken> {};
    static constexpr const char* kRoute = "User/UpdateToken";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    // "id_user" of the shared user model, then "session" and "platform" ("ANDROID").
    void Inject(platform::di::Container& container) override;

    void token(std::string value) { AddFirst("token", std::move(value)); }
    void language(std::string value) { AddFirst("language", std::move(value)); }

    static void JsonFields(platform::json::FieldList<CallUserUpdateToken>& f)
    {
        f.Base<CatalogueCall>();
        f.Field("session", &CallUserUpdateToken::session);
    }
    std::string session;   // read by nothing
};

} // namespace server
