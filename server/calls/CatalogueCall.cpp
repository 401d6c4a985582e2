/*
 * Gives the game's service calls their settings, session and access to shared models. Inject
 * resolves the base services, then the settings, and finally lets the subclass fetch its models
 * through TakeModels, for which the Shared helpers are meant.
 */
#include "server/calls/CatalogueCall.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/UserModel.h"
#include "server/calls/CoreServerSettings.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/gamedata/ranking/IRankingController.h"

namespace server {

platform::di::NeedList CatalogueCall::Needs()
{
    platform::di::NeedList needs = CallBase::Needs();
    needs.push_back(platform::di::Need::Of<CoreServerSettings>());
    // The models are optional, matching the TryResolve calls below; a call must therefore cope
    // with a null model.
    needs.push_back(platform::di::Need::Optional<UserModel>());
    needs.push_back(platform::di::Need::Optional<gamedata::IGameDynamicModel>());
    needs.push_back(platform::di::Need::Optional<gamedata::IGameStaticModel>());
    needs.push_back(platform::di::Need::Optional<gamedata::IRankingController>());
    return needs;
}

void CatalogueCall::Inject(platform::di::Container& container)
{
    CallBase::Inject(container);
    serverSettings = container.Resolve<CoreServerSettings>();
    // Last on purpose: an override of TakeModels can already use the base services and
    // serverSettings.
    TakeModels(container);
}

std::shared_ptr<UserModel> CatalogueCall::SharedUserModel(platform::di::Container& container)
{
    return container.TryResolve<UserModel>();
}

std::shared_ptr<gamedata::IGameDynamicModel> CatalogueCall::SharedDynamicModel(platform::di::Container& container)
{
    return container.TryResolve<gamedata::IGameDynamicModel>();
}

std::shared_ptr<gamedata::IGameStaticModel> CatalogueCall::SharedStaticModel(platform::di::Container& container)
{
    return container.TryResolve<gamedata::IGameStaticModel>();
}

std::shared_ptr<gamedata::IRankingController> CatalogueCall::SharedRanking(platform::di::Container& container)
{
    return container.TryResolve<gamedata::IRankingController>();
}

void CatalogueCall::TakeSession()
{
    // Replaces a session set earlier, unlike AddOnce, so taking it again refreshes the value.
    AddParameter("session", serverSettings ? serverSettings->session() : std::string());
}

void CatalogueCall::AddOnce(const std::string& name, CallParameter value)
{
    // try_emplace leaves an existing entry alone and returns false in second. Setting a name to 1
    // and then to 2 keeps 1 and logs a warning.
    if (!callParameters.try_emplace(name, std::move(value)).second)
        platform::engine::Log::Warning("#Server# the parameter " + name + " of " + command() +
                                       " is already set; the first value is kept");
}

} // namespace server
