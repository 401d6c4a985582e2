/*
 * Keeps one creator per call type and makes calls through it. Add fills the table; the templated
 * Create goes through CreateRaw, then casts the call to the asked type and reports a mismatch
 * through LogWrongType.
 */
#include "server/calls/CallFactory.h"

#include "platform/engine/Log.h"

namespace server {

void CallFactory::Add(std::type_index type, const std::string& typeName, std::shared_ptr<ICallCreator> creator,
                      bool ignoreOverwrite)
{
    auto it = factories.find(type);
    if (it != factories.end() && !ignoreOverwrite)
        platform::engine::Log::Error("Overwriting call: CallFactory already contains " + typeName +
                                     " registered call type.");
    // The last creator added wins either way; ignoreOverwrite only decides whether the replacement
    // is logged.
    factories.insert_or_assign(type, std::move(creator));
}

std::shared_ptr<CallBase> CallFactory::CreateRaw(std::type_index type, const std::string& typeName)
{
    auto it = factories.find(type);
    if (it == factories.end() || !it->second) {
        platform::engine::Log::Error("CallFactory::Create doesn't contains definition for " + typeName);
        return nullptr;
    }
    return it->second->CreateCall();
}

void CallFactory::LogWrongType(const std::string& typeName, const std::shared_ptr<CallBase>& made)
{
    // typeid on a reference to a polymorphic object gives its dynamic type, so the log names what
    // the creator really made.
    const CallBase& call = *made;
    platform::engine::Log::Error("CallFactory::Create for " + typeName + " got a call of type " +
                                 kernel::DemangledName(typeid(call)) + "; no call is answered");
}

} // namespace server
