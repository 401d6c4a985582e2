/*
 * Names the server command once the base class is injected, then reads the reply straight onto the
 * call's own fields through JsonFields.
 */
#include "server/login/CallAdvertisingTrackingRequest.h"

#include "kernel/json/IJsonSystem.h"

namespace server {

void CallAdvertisingTrackingRequest::Inject(platform::di::Container& container)
{
    CallBase::Inject(container);
    setCommand("Config/AdvertisingTrackingRequest");
}

void CallAdvertisingTrackingRequest::PopulateReply(kernel::IJsonSystem& json, std::string_view reply)
{
    json.PopulateObject(reply, *this);
}

} // namespace server
