#pragma once

#include <optional>
#include <string>

namespace meta::video {

// The ad network's error codes for a failed show.
enum class EError : int {
    VideoNotLoaded = -1,
    NoAdsToShow = 509,
    ServerResponseFailed = 510,
    NoInternetConnection = 520,
    PlacementCapReached = 524,
    DailyCapReached = 526,
};

// The member named by the code, if any.
std::optional<EError> EErrorFromCode(int code);
// The member's name for a known code, else the code's decimal digits.
std::string ErrorCodeName(int code);

} // namespace meta::video
