#include "coresystems/systems/UserAmounts.h"

#include "server/login/UserController.h"

namespace coresystems {

int32_t UserAmounts::Get(const std::string& resource)
{
    return _user ? _user->GetResourceAmount(resource) : 0;
}

void UserAmounts::Add(const std::string& resource, int32_t amount)
{
    if (_user) _user->AddResourceAmount(resource, amount);
}

} // namespace coresystems
