#pragma once

#include "platform/json/FieldList.h"

#include <string>

namespace server {

// Debug settings of the call engine (simulated delays, a forced reply). Held by the engine; no send
// step reads them.
struct WebCallJsonEngineSettings {
    float SendDelay = 0;
    float ReceiveDelay = 0;
    bool ForceCallReply = false;
    std::string ForcedCallReplyContent = "NO_CONTENT";

    static void JsonFields(platform::json::FieldList<WebCallJsonEngineSettings>& f)
    {
        f.Field("SendDelay", &WebCallJsonEngineSettings::SendDelay);
        f.Field("ReceiveDelay", &WebCallJsonEngineSettings::ReceiveDelay);
        f.Field("ForceCallReply", &WebCallJsonEngineSettings::ForceCallReply);
        f.Field("ForcedCallReplyContent", &WebCallJsonEngineSettings::ForcedCallReplyContent);
    }
};

} // namespace server
