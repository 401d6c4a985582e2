/*
 * Prepares the spend request and takes in its reply. Inject must run before the reply arrives,
 * because it points the player field at the shared user record that the reply is then read into.
 */
#include "game/premium/CallUsePremium.h"

#include "kernel/json/IJsonSystem.h"
#include "platform/di/Container.h"
#include "server/UserModel.h"
#include "server/calls/CoreServerSettings.h"

namespace game::premium {

platform::di::NeedList CallUsePremium::Needs()
{
    // Starts from the base call's needs, since Inject also runs the base injection.
    platform::di::NeedList needs = server::CallBase::Needs();
    needs.push_back(platform::di::Need::Of<server::CoreServerSettings>());
    needs.push_back(platform::di::Need::Of<server::UserModel>());
    return needs;
}

void CallUsePremium::Inject(platform::di::Container& container)
{
    server::CallBase::Inject(container);
    serverSettings = container.Resolve<server::CoreServerSettings>();
    player = container.Resolve<server::UserModel>();
    AddParameter("session", serverSettings->session());
}

void CallUsePremium::PopulateReply(kernel::IJsonSystem& json, std::string_view reply)
{
    json.PopulateObject(reply, *this);
}

} // namespace game::premium
