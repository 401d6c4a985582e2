#pragma once

#include "platform/json/FieldList.h"
#include "platform/json/OrderedMap.h"
#include "platform/reactive/ReactiveProperty.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "kernel/mvc/IModel.h"
#include "platform/di/IInjectable.h"

namespace kernel {
class IJsonSystem;
}

namespace server {

// The logged-in user as the server describes it, filled in place from the replies' "player" object.
// One shared instance lives for the whole process; replies merge into it, so subscriptions to its
// observables survive a new login.
class UserModel : public kernel::IModel, public platform::di::IInjectable {
public:
    // One platform account linked to the user.
    struct SocialNetworkData {
        std::string id;
        std::string social_network;
        std::string real_name;
        std::string email;
        std::string extra;

        static void JsonFields(platform::json::FieldList<SocialNetworkData>& f)
        {
            f.Field("id", &SocialNetworkData::id);
            f.Field("social_network", &SocialNetworkData::social_network);
            f.Field("real_name", &SocialNetworkData::real_name);
            f.Field("email", &SocialNetworkData::email);
            f.Field("extra", &SocialNetworkData::extra);
        }
    };

    using Observable = platform::reactive::IntReactiveProperty;
    using ResourceMap = platform::json::OrderedMap<std::string, std::shared_ptr<Observable>>;
    using ResourceValues = platform::json::OrderedMap<std::string, std::int32_t>;

    UserModel() = default;
    ~UserModel() override = default;
    UserModel(const UserModel&) = delete;
    UserModel& operator=(const UserModel&) = delete;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    std::shared_ptr<kernel::IJsonSystem> _jsonSystem;   // not used by the model itself

    std::int32_t funnel = -1;
    std::string id_user;
    std::optional<std::string> clanId;
    std::optional<std::string> clanName;
    std::optional<std::map<std::string, std::string>> clanVisuals;
    std::int32_t clanLeaveDate = 0;
    std::int32_t clanExpelDate = 0;
    platform::reactive::StringReactiveProperty nick;
    std::string device;
    std::string data;
    std::string last_attack_recieved;
    std::string shield_until;
    platform::reactive::IntReactiveProperty elo;
    platform::json::OrderedMap<std::string, SocialNetworkData> social_network_data;
    bool isfirstSessionOfDay = false;
    bool isTutorialRunning = false;              // never read from or written to JSON
    std::optional<std::string> currentTutorialId; // never read from or written to JSON
    std::int32_t first_session = 0;
    std::string arena_rank = "notRanked";
    // Server seconds of the last save copy the server received; 0 when it holds none.
    std::int32_t data_save_time = 0;

    // The named resource amounts.
    const ResourceMap& resources() const { return _resources; }
    // Merges: a name already present keeps its observable and takes the new value (its subscribers
    // are told); a new name is added; names the written map lacks are kept.
    void resources(const ResourceMap& values);
    void SetResourceValues(const ResourceValues& values);
    ResourceValues ResourceValuesOf() const;

    // The observable of a resource, or none.
    std::shared_ptr<Observable> Resource(const std::string& name) const;

    std::string Id() const override { return id_user; }
    void SetId(const std::string&) override {}
    const std::string& LastAttackRecieved() const { return last_attack_recieved; }
    const std::string& ShieldUntil() const { return shield_until; }
    bool IsUserModelLinked() const { return !social_network_data.empty(); }

    std::string GetNick() const { return nick.Value(); }
    void SetNick(std::string value) { nick.SetValue(std::move(value)); }
    std::int32_t GetElo() const { return elo.Value(); }
    void SetElo(std::int32_t value) { elo.SetValue(value); }

    static void JsonFields(platform::json::FieldList<UserModel>& f)
    {
        f.Field("funnel", &UserModel::funnel);
        f.Field("id_user", &UserModel::id_user);
        f.Field("clanId", &UserModel::clanId);
        f.Field("clanName", &UserModel::clanName);
        f.Field("clanVisuals", &UserModel::clanVisuals);
        f.Field("clanLeaveDate", &UserModel::clanLeaveDate);
        f.Field("clanExpelDate", &UserModel::clanExpelDate);
        f.Property("nick", &UserModel::GetNick, &UserModel::SetNick);
        f.Field("device", &UserModel::device);
        f.Field("data", &UserModel::data);
        f.Field("last_attack_recieved", &UserModel::last_attack_recieved);
        f.Field("shield_until", &UserModel::shield_until);
        f.Property("resources", &UserModel::ResourceValuesOf, &UserModel::SetResourceValues).Replace();
        f.Property("elo", &UserModel::GetElo, &UserModel::SetElo);
        f.Field("social_network_data", &UserModel::social_network_data);
        f.Field("isfirstSessionOfDay", &UserModel::isfirstSessionOfDay);
        f.Field("first_session", &UserModel::first_session);
        f.Field("arena_rank", &UserModel::arena_rank);
        f.Field("data_save_time", &UserModel::data_save_time);
    }

private:
    ResourceMap _resources;
};

} // namespace server
