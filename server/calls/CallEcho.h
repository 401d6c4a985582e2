#pragma once

#include "server/calls/CallBase.h"
#include "server/calls/CallCreator.h"

#include <string>

namespace server {

// Asks the server to answer the given text back; carries no session.
class CallEcho : public CallBase {
public:
    class Factory : public CallCreator<CallEcho> {};

    CallEcho() { setCommand("echo"); }

    void SetVoice(std::string voice) { AddParameter("voice", std::move(voice)); }

    static void JsonFields(platform::json::FieldList<CallEcho>& f)
    {
        f.Base<CallBase>();
        f.Field("message", &CallEcho::message);
    }
    void PopulateReply(kernel::IJsonSystem& json, std::string_view reply) override;

    std::string message;   // the reply's echo of the voice
};

} // namespace server
