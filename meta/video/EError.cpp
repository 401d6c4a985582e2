/*
 * Turns the ad network's numeric codes into enum members or names by scanning one table, so both
 * functions know the same codes.
 */
#include "meta/video/EError.h"

#include <array>
#include <string_view>
#include <utility>

namespace meta::video {

namespace {
// The row count is part of the type, so a new member needs a row and a larger count.
constexpr std::array<std::pair<EError, std::string_view>, 6> kErrorNames{{
    {EError::VideoNotLoaded, "VideoNotLoaded"},
    {EError::NoAdsToShow, "NoAdsToShow"},
    {EError::ServerResponseFailed, "ServerResponseFailed"},
    {EError::NoInternetConnection, "NoInternetConnection"},
    {EError::PlacementCapReached, "PlacementCapReached"},
    {EError::DailyCapReached, "DailyCapReached"},
}};
} // namespace

std::optional<EError> EErrorFromCode(int code)
{
    for (const auto& [member, name] : kErrorNames)
        if (static_cast<int>(member) == code) return member;
    return std::nullopt;
}

std::string ErrorCodeName(int code)
{
    for (const auto& [member, name] : kErrorNames)
        if (static_cast<int>(member) == code) return std::string(name);
    return std::to_string(code);
}

} // namespace meta::video
