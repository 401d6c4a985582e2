/*
 * Forwards the save code's requests for the time to the server clock that Inject fetches from the
 * container.
 */
#include "kernel/save/SaveTimeReaderCore.h"

#include "platform/di/Container.h"
#include "server/login/ServerTimeController.h"

namespace kernel {

platform::di::NeedList SaveTimeReaderCore::Needs() { return {platform::di::Need::Of<server::ServerTimeController>()}; }

void SaveTimeReaderCore::Inject(platform::di::Container& container)
{
    _serverTimeController = container.Resolve<server::ServerTimeController>();
}

std::int32_t SaveTimeReaderCore::GetCurrentTimestamp()
{
    // With no clock set, the answer is 0.
    return _serverTimeController ? _serverTimeController->GetServerTimestamp() : 0;
}

} // namespace kernel
