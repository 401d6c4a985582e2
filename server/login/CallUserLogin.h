/*
 * Declares the login call, which adds the stored user id to the shared registration and login
 * parameters and two reply fields to the shared reply.
 */
#pragma once

#include "server/calls/CallCreator.h"
#include "server/login/CallUserRegisterLoginBase.h"

#include <map>
#include <string>
#include <vector>

namespace server {

// Logs in with the user id stored on the device ("id_user"); sends no session.
class CallUserLogin : public CallUserRegisterLoginBase {
public:
    class Factory : public CallCreator<CallUserLogin> {};
    static constexpr const char* kRoute = "User/Login";

    void Inject(platform::di::Container& container) override;
    void PopulateReply(kernel::IJsonSystem& json, std::string_view reply) override;

    static void JsonFields(platform::json::FieldList<CallUserLogin>& f)
    {
        f.Base<CallUserRegisterLoginBase>();
        f.Field("first_session_of_day", &CallUserLogin::first_session_of_day);
        f.Field("chat_history", &CallUserLogin::chat_history);
    }

    // Stays false when the reply leaves it out; FinishedOk copies it to the player model.
    bool first_session_of_day = false;
    std::map<std::string, std::vector<std::string>> chat_history;

protected:
    // Runs once the game data is in place, before the success is reported.
    void FinishedOk() override;
};

} // namespace server
