/*
 * Reads both device identifiers from the shared device facts on each call, keeping nothing between
 * calls.
 */
#include "server/login/DeviceIds.h"

#include "platform/engine/Log.h"
#include "platform/sdk/DeviceFacts.h"

namespace server {

std::string DeviceIds::GetIDFA()
{
    auto facts = platform::sdk::DeviceFacts::Shared();
    const auto answer = facts->GetAdvertisingIdInfo();
    if (!answer.info) {
        platform::engine::Log::Warning("Advertising id unavailable (" + answer.error + "); the device model is sent instead");
        return facts->deviceModel();
    }
    // Reached only when the query gave an info, so the dereference holds; a limited or empty id
    // falls back without a warning.
    if (answer.info->limitAdTracking || answer.info->id.empty()) return facts->deviceModel();
    return answer.info->id;
}

std::string DeviceIds::GetIDFV() { return platform::sdk::DeviceFacts::Shared()->deviceUniqueIdentifier(); }

} // namespace server
