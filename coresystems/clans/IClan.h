#pragma once

#include "coresystems/clans/ClanDynamicModel.h"
#include "kernel/messaging/IMessageBusEvent.h"
#include "kernel/mvc/IModel.h"

#include <optional>
#include <string>
#include <vector>

namespace coresystems {

// A clan entity over its record. Operations in slot order.
class IClan : public kernel::IModel {
public:
    virtual std::shared_ptr<ClanDynamicModel> Data() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Description() const = 0;
    virtual std::shared_ptr<IClanMember> Leader() const = 0;
    virtual std::string LeaderId() const = 0;
    virtual int32_t Score() const = 0;
    virtual int32_t MaxMembers() const = 0;
    virtual std::string CountryCode() const = 0;
    virtual int32_t MembersCount() const = 0;
    virtual std::vector<std::shared_ptr<IClanMember>> Members() const = 0;
    virtual std::vector<std::string> VisualElements() const = 0;
    virtual std::optional<std::string> GetVisualValue(const std::string& element) const = 0;
    virtual void AssociateWith(std::shared_ptr<ClanDynamicModel> record) = 0;
};

// Where a dynamic model keeps the clans it was delivered ("clans").
class IClansContainer {
public:
    virtual ~IClansContainer() = default;
    virtual std::vector<std::string> Clans() const = 0;
    virtual std::shared_ptr<ClanDynamicModel> GetClan(const std::string& id) const = 0;
};

struct ClanMemberJoinEvent : kernel::IMessageBusEvent {
    explicit ClanMemberJoinEvent(std::string clanId) : ClanId(std::move(clanId)) {}
    std::string ClanId;
};

struct ClanMemberLeaveEvent : kernel::IMessageBusEvent {
    explicit ClanMemberLeaveEvent(std::string clanId) : ClanId(std::move(clanId)) {}
    std::string ClanId;
};

// The result of every clan operation; the values are the server's clan codes, so a server code passes
// through unchanged.
enum class EClanOperationError : int32_t {
    ServerUnknownError = -1,
    ServerException = 3,
    None = 1700,
    InvalidName = 1701,
    NameAlreadyInUse = 1702,
    NotEnoughLevel = 1703,
    NotEnoughResources = 1704,
    AlreadyInClan = 1705,
    ExitDelayNotExpired = 1706,
    NotInClan = 1707,
    NotEnoughPermissions = 1708,
    NoClanFound = 1709,
    MemberLimitReached = 1710,
};

// "NONE", "NOT_IN_CLAN", ...; "UNKNOWN_ERROR" for a value with no member.
std::string FromErrorToString(EClanOperationError error);
// The member's name ("NotInClan"), or the number for a value with no member.
std::string ClanErrorName(EClanOperationError error);

} // namespace coresystems
