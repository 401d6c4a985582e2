/*
 * Presents clans to the rest of the game as thin views over a shared ClanDynamicModel, and
 * supplies the registry and factories they are kept in and made by. A Clan holds no clan data
 * itself, so swapping its record with AssociateWith changes what current holders of the entity see
 * without replacing it. ClanSystem makes a clan through ClanFactory, associates a record and then
 * registers it.
 */
#pragma once

#include "coresystems/clans/ClanMember.h"
#include "coresystems/clans/IClan.h"
#include "platform/di/PlaceholderFactory.h"
#include "server/gamedata/warehouses/DataWarehouse.h"

namespace coresystems {

// Reads everything from its record; a missing record reads as empty.
class Clan : public IClan {
public:
    std::string Id() const override { return _data ? _data->id : std::string(); }
    void SetId(const std::string& id) override
    {
        // Setters write into the shared record, so other holders of that record see the change;
        // before a record is associated the new value is dropped.
        if (_data) _data->id = id;
    }
    std::shared_ptr<ClanDynamicModel> Data() const override { return _data; }
    std::string Name() const override { return _data ? _data->name : std::string(); }
    void SetName(std::string name)
    {
        if (_data) _data->name = std::move(name);
    }
    std::string Description() const override { return _data ? _data->description : std::string(); }
    void SetDescription(std::string text)
    {
        if (_data) _data->description = std::move(text);
    }
    std::shared_ptr<IClanMember> Leader() const override;
    std::string LeaderId() const override { return _data ? _data->leaderId : std::string(); }
    int32_t Score() const override { return _data ? _data->score : 0; }
    int32_t MaxMembers() const override { return _data ? _data->maxMembers : 0; }
    std::string CountryCode() const override { return _data ? _data->countryCode : std::string(); }
    int32_t MembersCount() const override { return _data ? _data->membersCount : 0; }
    std::vector<std::shared_ptr<IClanMember>> Members() const override;
    std::vector<std::string> VisualElements() const override;
    std::optional<std::string> GetVisualValue(const std::string& element) const override;
    // Passing null detaches the clan, after which its strings read as empty and its numbers as 0.
    void AssociateWith(std::shared_ptr<ClanDynamicModel> record) override { _data = std::move(record); }

private:
    std::shared_ptr<ClanDynamicModel> _data;
};

// The clan registry; clans refer to nothing, so every one resolves.
class ClanWarehouse : public server::gamedata::DataWarehouse<IClan> {
public:
    ClanWarehouse() : DataWarehouse("ClanWarehouse") {}
};

class ClanFactory : public platform::di::PlaceholderFactory<IClan> {
public:
    ClanFactory()
    {
        // The new clan has no record yet, so the creator must call AssociateWith before it shows
        // anything.
        SetMethod([](platform::di::Container&) { return std::static_pointer_cast<IClan>(std::make_shared<Clan>()); });
    }
};

class ClanMemberFactory : public platform::di::PlaceholderFactory<IClanMember> {
public:
    ClanMemberFactory()
    {
        SetMethod([](platform::di::Container&) { return std::static_pointer_cast<IClanMember>(std::make_shared<ClanMember>()); });
    }
};

} // namespace coresystems
