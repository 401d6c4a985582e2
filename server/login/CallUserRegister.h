#pragma once

#include "server/calls/CallCreator.h"
#include "server/login/CallUserRegisterLoginBase.h"

#include <map>
#include <string>
#include <vector>

namespace server {

// Registers a new user for this device ("device"); the new id is stored on the device on success.
class CallUserRegister : public CallUserRegisterLoginBase {
public:
    class Factory : public CallCreator<CallUserRegister> {};
    static constexpr const char* kRoute = "User/Register";

    void Inject(platform::di::Container& container) override;
    void PopulateReply(kernel::IJsonSystem& json, std::string_view reply) override;

    // Sent while the platform sign-in is signed in.
    void socialNetworkId(std::string id) { AddParameter("socialNetworkId", std::move(id)); }
    void socialNetwork(std::string name) { AddParameter("socialNetwork", std::move(name)); }
    void IsACallDebug(bool flag) { AddParameter("debug", std::string(flag ? "1" : "0")); }

    static void JsonFields(platform::json::FieldList<CallUserRegister>& f)
    {
        f.Base<CallUserRegisterLoginBase>();
        f.Field("chat_history", &CallUserRegister::chat_history);
    }

    std::map<std::string, std::vector<std::string>> chat_history;

    // "device": the device name, one blank, the device model.
    static std::string DeviceText();

protected:
    void FinishedOk() override;
};

} // namespace server
