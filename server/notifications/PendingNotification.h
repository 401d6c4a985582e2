#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace server::notifications {

// Local wall-clock time (the device's zone), whole seconds.
using LocalTime = std::chrono::sys_seconds;

// One notification to be scheduled. Its date never falls in the night: before 08:00 it moves to the
// same minute past 08 (07:45 -> 08:45), at 23:xx to 08:xx of the next day.
class PendingNotification {
public:
    PendingNotification() = default;
    PendingNotification(std::string title, std::string subTitle, std::string tickerText, std::string trackingType,
                        LocalTime date, int dictionaryId, bool isInDictionary, std::string imageUrl = {});
    // Due `seconds` after `now`.
    PendingNotification(std::string title, std::string subTitle, std::string tickerText, std::string trackingType,
                        double seconds, LocalTime now, int dictionaryId, bool isInDictionary,
                        std::string imageUrl = {});

    static LocalTime QuietHours(LocalTime date);

    // The stored text form: {"title","subTitle","tickerText","date","dictionaryId"}, every value a string.
    std::string ToJson() const;

    std::string title;
    std::string subTitle;
    std::string tickerText;
    std::string trackingType;
    int dictionaryId = -1;
    LocalTime date{};
    bool isInDictionary = false;
    std::string imageUrl;
};

// "2026-12-26T08:05:00": the invariant stored form.
std::string FormatStoredDate(LocalTime date);
// The invariant form, or the device's older default form ("12/26/2026 8:05:00 AM" or "12/26/2026 08:05:00").
std::optional<LocalTime> ParseStoredDate(const std::string& text);
// "08:05:00" (the long time text of log lines).
std::string LongTimeText(LocalTime date);

} // namespace server::notifications
