/*
 * Dependencies and request data for three user calls are set up here. The token call fills in its
 * command and parameters during injection, while the link and nick calls only take the user model,
 * which they also expose as a JSON field. Each Needs extends the catalogue call's list and must
 * agree with what the matching Inject resolves.
 */
#include "platform/di/Container.h"
#include "server/UserModel.h"
#include "server/login/CallCheckLink.h"
#include "server/login/CallUpdateLink.h"
#include "server/login/CallUpdateNick.h"
#include "server/login/CallUserUpdateToken.h"

namespace server {

platform::di::NeedList CallUserUpdateToken::Needs()
{
    auto needs = CatalogueCall::Needs();
    needs.push_back(platform::di::Need::Optional<UserModel>());
    return needs;
}

void CallUserUpdateToken::Inject(platform::di::Container& container)
{
    CatalogueCall::Inject(container);
    setCommand(kRoute);
    auto user = container.TryResolve<UserModel>();
    // The user model is optional here: without it the parameter is still added, with an empty
    // value.
    AddParameter("id_user", user ? user->id_user : std::string());
    TakeSession();
    AddParameter("platform", "ANDROID");
}

platform::di::NeedList CallUpdateLink::Needs()
{
    auto needs = CatalogueCall::Needs();
    needs.push_back(platform::di::Need::Of<UserModel>());
    return needs;
}

void CallUpdateLink::Inject(platform::di::Container& container)
{
    UserCallBase::Inject(container);
    // The model is required, so it is listed with Of and taken with Resolve, unlike in the token
    // call.
    player = container.Resolve<UserModel>();
}

void CallUpdateLink::JsonFields(platform::json::FieldList<CallUpdateLink>& f)
{
    f.Base<CatalogueCall>();
    f.Field("player", &CallUpdateLink::player);
}

platform::di::NeedList CallUpdateNick::Needs()
{
    auto needs = CatalogueCall::Needs();
    needs.push_back(platform::di::Need::Of<UserModel>());
    return needs;
}

void CallUpdateNick::Inject(platform::di::Container& container)
{
    UserCallBase::Inject(container);
    player = container.Resolve<UserModel>();
}

void CallUpdateNick::JsonFields(platform::json::FieldList<CallUpdateNick>& f)
{
    f.Base<CatalogueCall>();
    f.Field("player", &CallUpdateNick::player);
}

} // namespace server
