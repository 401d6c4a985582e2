#include "server/calls/CatalogueCall.h"

#include "platform/di/Container.h"
#include "server/calls/CoreServerSettings.h"

namespace server {

platform::di::NeedList CatalogueCall::Needs()
{
    platform::di::NeedList needs = CallBase::Needs();
    needs.push_back(platform::di::Need::Of<CoreServerSettings>());
    return needs;
}

void CatalogueCall::Inject(platform::di::Container& container)
{
    CallBase::Inject(container);
    serverSettings = container.Resolve<CoreServerSettings>();
}

void CatalogueCall::TakeSession()
{
    AddParameter("session", serverSettings ? serverSettings->session() : std::string());
}

void CatalogueCall::AddOnce(const std::string& name, CallParameter value)
{
    callParameters.try_emplace(name, std::move(value));
}

} // namespace server
