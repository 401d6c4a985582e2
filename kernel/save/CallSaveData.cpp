/*
 * Sets up the server calls that upload and download a save, and reads their replies. In both
 * classes Needs announces the settings that Inject resolves, and Inject then sets the command and
 * the session parameter.
 */
#include "kernel/save/CallSaveData.h"

#include "kernel/json/IJsonSystem.h"
#include "kernel/save/CallLoadData.h"
#include "platform/di/Container.h"
#include "server/calls/CoreServerSettings.h"
#include "server/calls/ResultCodesReply.h"

namespace kernel {

platform::di::NeedList CallSaveData::Needs()
{
    auto needs = CallBase::Needs();
    needs.push_back(platform::di::Need::Of<server::CoreServerSettings>());
    return needs;
}

void CallSaveData::Inject(platform::di::Container& container)
{
    CallBase::Inject(container);
    serverSettings = container.Resolve<server::CoreServerSettings>();
    setCommand("/Save/SaveData");
    // The session is read once, here; a later change in the settings does not reach this call.
    // Without settings it is sent empty.
    AddParameter("session", serverSettings ? serverSettings->session() : std::string());
}

void CallSaveData::PopulateReply(kernel::IJsonSystem& json, std::string_view reply)
{
    // The save's upload is answered with the codes alone, read without the service.
    if (server::ReadResultCodesReply(reply, result, errorCode)) return;
    // Reached only when the reply could not be read as bare result codes.
    json.PopulateObject(reply, *this);
}

platform::di::NeedList CallLoadData::Needs()
{
    auto needs = CallBase::Needs();
    needs.push_back(platform::di::Need::Of<server::CoreServerSettings>());
    return needs;
}

void CallLoadData::Inject(platform::di::Container& container)
{
    CallBase::Inject(container);
    serverSettings = container.Resolve<server::CoreServerSettings>();
    setCommand("/Save/LoadData");
    AddParameter("session", serverSettings ? serverSettings->session() : std::string());
}

// Fills body and sets hasBody through JsonFields, which tells an empty body from an absent one.
void CallLoadData::PopulateReply(kernel::IJsonSystem& json, std::string_view reply) { json.PopulateObject(reply, *this); }

} // namespace kernel
