/*
 * Describes one server request with its parameters and its reply. A caller creates it through the
 * factory, which leads to Inject, sets the parameters with the small setters and then sends it,
 * and the reply is read through JsonFields.
 */
#pragma once

#include "server/login/UserCallBase.h"

#include <memory>

namespace server {

class UserModel;

// Links the platform account to the user; the reply's player fills the shared user model.
class CallUpdateLink : public UserCallBase<CallUpdateLink> {
public:
    class Factory : public CallCreator<CallUpdateLink> {};
    static constexpr const char* kRoute = "User/UpdateLink";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void id(std::string value) { AddParameter("id", std::move(value)); }
    void idUser(std::string value) { AddParameter("idUser", std::move(value)); }
    void socialNetwork(std::string value) { AddParameter("socialNetwork", std::move(value)); }
    void realName(std::string value) { AddParameter("realName", std::move(value)); }
    void email(std::string value) { AddParameter("email", std::move(value)); }
    void extra(std::string value) { AddParameter("extra", std::move(value)); }
    // Added as a bool, while the other parameters are added as texts.
    void forceOverride(bool value) { AddParameter("forceOverride", value); }

    static void JsonFields(platform::json::FieldList<CallUpdateLink>& f);
    // Null until it is assigned, unlike CallCheckLink, which makes its own record.
    std::shared_ptr<UserModel> player;
};

} // namespace server
