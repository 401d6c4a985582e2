/*
 * Holds the plain data behind a clan and ties each field to its JSON key. Members are stored
 * through the IClanMember interface, so reading them needs something that picks a concrete type.
 */
#pragma once

#include "coresystems/clans/IClanMember.h"
#include "platform/json/FieldList.h"
#include "platform/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>

namespace coresystems {

// A clan as the server delivers it. Reading the record again replaces its member map.
struct ClanDynamicModel {
    std::string id;
    std::string name;
    std::string description;
    std::string leaderId;
    platform::json::OrderedMap<std::string, std::shared_ptr<IClanMember>> members;
    platform::json::OrderedMap<std::string, std::string> visuals;
    int32_t score = 0;
    int32_t maxMembers = 0;
    std::string countryCode;
    // Read from its own key and not computed from members, so neither value follows when the other
    // is changed.
    int32_t membersCount = 0;

    virtual ~ClanDynamicModel() = default;

    static void JsonFields(platform::json::FieldList<ClanDynamicModel>& f)
    {
        using M = ClanDynamicModel;
        f.Field("id", &M::id);
        f.Field("name", &M::name);
        f.Field("description", &M::description);
        f.Field("leaderId", &M::leaderId);
        // Replacing matters for removals: a member missing from the newer JSON, such as one just
        // kicked, must not linger.
        f.Field("members", &M::members).Replace();
        f.Field("visuals", &M::visuals);
        f.Field("score", &M::score);
        f.Field("maxMembers", &M::maxMembers);
        f.Field("countryCode", &M::countryCode);
        f.Field("membersCount", &M::membersCount);
    }
};

} // namespace coresystems
