/*
 * Binds JSON keys to ClanMember's private fields, which its own static method may name directly.
 */
#include "coresystems/clans/ClanMember.h"

namespace coresystems {

void ClanMember::JsonFields(platform::json::FieldList<ClanMember>& f)
{
    f.Field("id", &ClanMember::_id);
    f.Field("nick", &ClanMember::_nick);
    f.Field("elo", &ClanMember::_elo);
    f.Field("level", &ClanMember::_level);
}

} // namespace coresystems
