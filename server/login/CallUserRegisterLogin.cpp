/*
 * Holds what differs between login and registration: the command, the one parameter of their own
 * and the last step on success. They share the device's stored user id, which registration writes
 * and a later login sends.
 */
#include "kernel/json/IJsonSystem.h"
#include "platform/di/Container.h"
#include "platform/sdk/DeviceFacts.h"
#include "server/UserModel.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/login/CallUserLogin.h"
#include "server/login/CallUserRegister.h"
#include "server/login/UserController.h"

namespace server {

// The base goes first because it resolves gameData, from which the user id is read. The id is the
// one stored when the call is created, not when it is sent.
void CallUserLogin::Inject(platform::di::Container& container)
{
    CallUserRegisterLoginBase::Inject(container);
    setCommand(kRoute);
    AddParameter("id_user", gameData ? gameData->LocalUserId() : std::string());
}

void CallUserLogin::PopulateReply(kernel::IJsonSystem& json, std::string_view reply)
{
    json.PopulateObject(reply, *this);
}

void CallUserLogin::FinishedOk()
{
    // Set before Show, so the user controller receives a player with the flag already right.
    if (player) player->isfirstSessionOfDay = first_session_of_day;
    if (userController && player) userController->Show(player);
}

// Name "Phone" and model "X1" give "Phone X1"; without device facts the text is a single blank.
std::string CallUserRegister::DeviceText()
{
    auto facts = platform::sdk::DeviceFacts::Shared();
    return facts ? facts->deviceName() + " " + facts->deviceModel() : std::string(" ");
}

void CallUserRegister::Inject(platform::di::Container& container)
{
    CallUserRegisterLoginBase::Inject(container);
    setCommand(kRoute);
    AddParameter("device", DeviceText());
}

void CallUserRegister::PopulateReply(kernel::IJsonSystem& json, std::string_view reply)
{
    json.PopulateObject(reply, *this);
}

void CallUserRegister::FinishedOk()
{
    // From here on, the next CallUserLogin sends this id.
    if (gameData && player) gameData->SetLocalUserId(player->id_user);
    // The registration reply has no such field of its own, and a new user's first session is the
    // first of the day.
    if (player) player->isfirstSessionOfDay = true;
    if (userController && player) userController->Show(player);
}

} // namespace server
