#pragma once

#include "server/calls/CallBase.h"
#include "server/calls/CallCreator.h"

namespace server {

// Asks the server whether to explain and ask for advertising tracking; no parameters of its own.
class CallAdvertisingTrackingRequest : public CallBase {
public:
    class Factory : public CallCreator<CallAdvertisingTrackingRequest> {};

    void Inject(platform::di::Container& container) override;

    static void JsonFields(platform::json::FieldList<CallAdvertisingTrackingRequest>& f)
    {
        f.Base<CallBase>();
        f.Field("showPrevious", &CallAdvertisingTrackingRequest::showPrevious);
        f.Field("isEnabled", &CallAdvertisingTrackingRequest::isEnabled);
    }
    void PopulateReply(kernel::IJsonSystem& json, std::string_view reply) override;

    bool showPrevious = false;
    bool isEnabled = false;
};

} // namespace server
