/*
 * Answers questions about a clan from its data record and turns clan operation errors into text.
 * The queries accept a clan without data and then give a null, an empty list or no value.
 */
#include "coresystems/clans/Clan.h"

namespace coresystems {

std::shared_ptr<IClanMember> Clan::Leader() const
{
    if (!_data) return nullptr;
    // Compares the member's own Id(), not the map key, which is why this is a scan and not a find.
    // The result is null when leaderId matches no member.
    for (const auto& [id, member] : _data->members)
        if (member && member->Id() == _data->leaderId) return member;
    return nullptr;
}

// The vector is new but its members are shared with the clan, so a change made to a member shows
// in both. Null entries are left out, so there may be fewer than in the record.
std::vector<std::shared_ptr<IClanMember>> Clan::Members() const
{
    std::vector<std::shared_ptr<IClanMember>> members;
    if (!_data) return members;
    members.reserve(_data->members.size());
    for (const auto& [id, member] : _data->members)
        if (member) members.push_back(member);
    return members;
}

std::vector<std::string> Clan::VisualElements() const
{
    std::vector<std::string> elements;
    if (!_data) return elements;
    for (const auto& [element, value] : _data->visuals) elements.push_back(element);
    return elements;
}

std::optional<std::string> Clan::GetVisualValue(const std::string& element) const
{
    if (!_data) return std::nullopt;
    auto it = _data->visuals.find(element);
    // No value means the element is not set; an element set to an empty string still returns that
    // string.
    if (it == _data->visuals.end()) return std::nullopt;
    return it->second;
}

std::string FromErrorToString(EClanOperationError error)
{
    // There is no default case, so compilers that check switches over enums can point out a new
    // error left out here. ClanErrorName needs the same addition.
    switch (error) {
    case EClanOperationError::ServerUnknownError: return "SERVER_UNKOWN_ERROR";
    case EClanOperationError::ServerException: return "SERVER_EXCEPTION";
    case EClanOperationError::None: return "NONE";
    case EClanOperationError::InvalidName: return "INVALID_NAME";
    case EClanOperationError::NameAlreadyInUse: return "NAME_ALREADY_IN_USE";
    case EClanOperationError::NotEnoughLevel: return "NOT_ENOUGH_LEVEL";
    case EClanOperationError::NotEnoughResources: return "NOT_ENOUGH_RESOURCES";
    case EClanOperationError::AlreadyInClan: return "ALREADY_IN_CLAN";
    case EClanOperationError::ExitDelayNotExpired: return "EXIT_DELAY_NOT_EXPIRED";
    case EClanOperationError::NotInClan: return "NOT_IN_CLAN";
    case EClanOperationError::NotEnoughPermissions: return "NOT_ENOUGH_PERMISSIONS";
    case EClanOperationError::NoClanFound: return "NO_CLAN_FOUND";
    case EClanOperationError::MemberLimitReached: return "MEMBER_LIMIT_REACHED";
    }
    // Reached by a number cast to the enum that matches no case.
    return "UNKNOWN_ERROR";
}

std::string ClanErrorName(EClanOperationError error)
{
    switch (error) {
    case EClanOperationError::ServerUnknownError: return "ServerUnknownError";
    case EClanOperationError::ServerException: return "ServerException";
    case EClanOperationError::None: return "None";
    case EClanOperationError::InvalidName: return "InvalidName";
    case EClanOperationError::NameAlreadyInUse: return "NameAlreadyInUse";
    case EClanOperationError::NotEnoughLevel: return "NotEnoughLevel";
    case EClanOperationError::NotEnoughResources: return "NotEnoughResources";
    case EClanOperationError::AlreadyInClan: return "AlreadyInClan";
    case EClanOperationError::ExitDelayNotExpired: return "ExitDelayNotExpired";
    case EClanOperationError::NotInClan: return "NotInClan";
    case EClanOperationError::NotEnoughPermissions: return "NotEnoughPermissions";
    case EClanOperationError::NoClanFound: return "NoClanFound";
    case EClanOperationError::MemberLimitReached: return "MemberLimitReached";
    }
    // Keeps an unlisted code readable as its number: 999 becomes "999", where FromErrorToString
    // gives one fixed text for all such codes.
    return std::to_string(static_cast<int32_t>(error));
}

} // namespace coresystems
