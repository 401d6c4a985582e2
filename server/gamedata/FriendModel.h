#pragma once

#include "platform/json/FieldList.h"
#include "platform/json/OrderedMap.h"
#include "platform/reactive/ReactiveProperty.h"
#include "server/gamedata/Friend.h"

#include <cstdint>
#include <memory>
#include <string>

namespace server::gamedata {

// A list of friends by nickname, with the time of its last refresh and an observable count.
class FriendModel {
public:
    platform::json::OrderedMap<std::string, std::shared_ptr<Friend>> friends;
    int32_t last_refresh = 0;

    virtual ~FriendModel() = default;

    int32_t friendsCount() const { return count.Value(); }
    void setFriendsCount(int32_t value) { count.SetValue(value); }
    // The friend with that nickname, or none.
    std::shared_ptr<Friend> GetFriendByNick(const std::string& nick) const
    {
        auto it = friends.find(nick);
        return it == friends.end() ? nullptr : it->second;
    }

    platform::reactive::IntReactiveProperty count{0};

    template <class Self>
    static void DeclareFields(platform::json::FieldList<Self>& f)
    {
        f.Field("friends", &Self::friends);
        f.Field("last_refresh", &Self::last_refresh);
        f.Property("friendsCount", &Self::friendsCount, &Self::setFriendsCount);
    }
    static void JsonFields(platform::json::FieldList<FriendModel>& f) { DeclareFields(f); }
};

// The friends the server suggests; the same members as the friends list.
class SuggestedFriendsModel : public FriendModel {
public:
    static void JsonFields(platform::json::FieldList<SuggestedFriendsModel>& f) { DeclareFields(f); }
};

} // namespace server::gamedata
