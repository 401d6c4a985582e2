#pragma once

#include "server/login/UserCallBase.h"

#include <memory>

namespace server {

class UserModel;

// Sets the user's nick; the reply's player fills the shared user model.
class CallUpdateNick : public UserCallBase<CallUpdateNick> {
public:
    class Factory : public CallCreator<CallUpdateNick> {};
    static constexpr const char* kRoute = "User/UpdateNick";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void nick(std::string value) { AddFirst("nick", std::move(value)); }

    static void JsonFields(platform::json::FieldList<CallUpdateNick>& f);
    std::shared_ptr<UserModel> player;
};

} // namespace server
