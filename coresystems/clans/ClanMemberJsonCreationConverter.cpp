#include "coresystems/clans/ClanMemberJsonCreationConverter.h"

#include "coresystems/clans/ClanMember.h"

namespace coresystems {

std::shared_ptr<IClanMember> ClanMemberJsonCreationConverter::Create(const platform::json::TypeInfo&, const platform::json::Value&)
{
    return std::make_shared<ClanMember>();
}

} // namespace coresystems
