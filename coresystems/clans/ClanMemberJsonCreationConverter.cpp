/*
 * Creates the empty member object that the JSON reader then fills, ignoring the requested type and
 * the JSON value.
 */
#include "coresystems/clans/ClanMemberJsonCreationConverter.h"

#include "coresystems/clans/Clan.h"
#include "coresystems/clans/ClanMember.h"
#include "platform/di/Container.h"

namespace coresystems {

platform::di::NeedList ClanMemberJsonCreationConverter::Needs() { return {platform::di::Need::Optional<ClanMemberFactory>()}; }

void ClanMemberJsonCreationConverter::Inject(platform::di::Container& container)
{
    _factory = container.TryResolve<ClanMemberFactory>();
}

std::shared_ptr<IClanMember> ClanMemberJsonCreationConverter::Create(const platform::json::TypeInfo&, const platform::json::Value&)
{
    // A missing factory and a factory that yields null both fall through to a plain ClanMember, so
    // the result is not null.
    if (_factory)
        if (auto member = _factory->Create()) return member;
    return std::make_shared<ClanMember>();
}

} // namespace coresystems
