/*
 * Adds the current session to a call at the moment it starts, then leaves the rest to CallBase.
 */
#include "server/calls/CallSessionBinded.h"

#include "kernel/json/IJsonSystem.h"
#include "platform/di/Container.h"
#include "server/calls/CoreServerSettings.h"

namespace server {

platform::di::NeedList CallSessionBinded::Needs()
{
    platform::di::NeedList needs = CallBase::Needs();
    // Added to the base needs, because Inject resolves the base services as well as these
    // settings.
    needs.push_back(platform::di::Need::Of<CoreServerSettings>());
    return needs;
}

void CallSessionBinded::Inject(platform::di::Container& container)
{
    CallBase::Inject(container);
    _coreServerSettings = container.Resolve<CoreServerSettings>();
}

void CallSessionBinded::Call(Callback onOk, Callback onFail)
{
    // Read here and not at creation, so a session renewed in between is the one sent.
    AddParameter("session", _coreServerSettings ? _coreServerSettings->session() : std::string());
    CallBase::Call(std::move(onOk), std::move(onFail));
}

void CallSessionBinded::PopulateReply(kernel::IJsonSystem& json, std::string_view reply)
{
    json.PopulateObject(reply, *this);
}

} // namespace server
