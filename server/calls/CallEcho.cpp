/*
 * Reads the reply through the echo call's own field list, message included.
 */
#include "server/calls/CallEcho.h"

#include "kernel/json/IJsonSystem.h"

namespace server {

void CallEcho::PopulateReply(kernel::IJsonSystem& json, std::string_view reply)
{
    json.PopulateObject(reply, *this);
}

} // namespace server
