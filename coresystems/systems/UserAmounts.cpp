#include "coresystems/systems/UserAmounts.h"

#include "server/login/UserController.h"

namespace coresystems {

UserAmounts::UserAmounts(const std::shared_ptr<server::UserController>& user) : _user(user.get()) {}

int32_t UserAmounts::Get(const std::string& resource)
{
    server::UserController* user = _user.get();
    return user ? user->GetResourceAmount(resource) : 0;
}

void UserAmounts::Add(const std::string& resource, int32_t amount)
{
    if (server::UserController* user = _user.get()) user->AddResourceAmount(resource, amount);
}

} // namespace coresystems
