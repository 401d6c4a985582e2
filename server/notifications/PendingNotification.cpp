/*
 * Keeps the date of a notification out of the night and turns local times into text and back. Both
 * full constructors end in the same quiet-hours step, and ToJson writes the resulting date through
 * FormatStoredDate, whose form ParseStoredDate reads back to the same second. No time zone is
 * applied anywhere: a LocalTime is wall-clock time held in a system-clock type.
 */
#include "server/notifications/PendingNotification.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstring>

namespace server::notifications {

using namespace std::chrono;

// The shift happens only here; date is a public field, so a later assignment to it is not moved.
PendingNotification::PendingNotification(std::string title_, std::string subTitle_, std::string tickerText_,
                                         std::string trackingType_, LocalTime date_, int dictionaryId_,
                                         bool isInDictionary_, std::string imageUrl_)
    : title(std::move(title_)),
      subTitle(std::move(subTitle_)),
      tickerText(std::move(tickerText_)),
      trackingType(std::move(trackingType_)),
      dictionaryId(dictionaryId_),
      date(QuietHours(date_)),
      isInDictionary(isInDictionary_),
      imageUrl(std::move(imageUrl_))
{
}

// The fraction of seconds is cut off (90.9 counts as 90), and delegating makes quiet hours apply
// to the sum, not to now.
PendingNotification::PendingNotification(std::string title_, std::string subTitle_, std::string tickerText_,
                                         std::string trackingType_, double seconds, LocalTime now,
                                         int dictionaryId_, bool isInDictionary_, std::string imageUrl_)
    : PendingNotification(std::move(title_), std::move(subTitle_), std::move(tickerText_), std::move(trackingType_),
                          now + std::chrono::seconds(static_cast<long long>(seconds)), dictionaryId_, isInDictionary_,
                          std::move(imageUrl_))
{
}

LocalTime PendingNotification::QuietHours(LocalTime date)
{
    // Rounding down keeps the hour within 0 to 23 even before 1970. A result lands in hour 8, so a
    // second pass changes nothing.
    const auto day = floor<days>(date);
    const auto hour = duration_cast<hours>(date - day).count();
    if (hour < 8) return date + hours(8 - hour);
    if (hour == 23) return date + hours(9);
    return date;
}

std::string PendingNotification::ToJson() const
{
    // The ordered type keeps the keys in insertion order. The tracking type, image URL and
    // isInDictionary are not stored.
    nlohmann::ordered_json j;
    j["title"] = title;
    j["subTitle"] = subTitle;
    j["tickerText"] = tickerText;
    j["date"] = FormatStoredDate(date);
    j["dictionaryId"] = std::to_string(dictionaryId);
    return j.dump();
}

std::string FormatStoredDate(LocalTime date)
{
    const auto day = floor<days>(date);
    const year_month_day ymd(day);
    const hh_mm_ss<seconds> time(date - day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

std::string LongTimeText(LocalTime date)
{
    const hh_mm_ss<seconds> time(date - floor<days>(date));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<LocalTime> ParseStoredDate(const std::string& text)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    bool ok = false;
    // The %n count is not part of the 6, and comparing it with the length rejects trailing text.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) == 6 &&
        used == static_cast<int>(text.size())) {
        ok = true;
    } else if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &mo, &d, &y, &h, &mi, &s, &used) == 6) {
        std::string rest = text.substr(static_cast<std::size_t>(used));
        if (rest.empty()) {
            ok = true;
        } else if (rest == " AM" || rest == " PM") {
            if (h < 1 || h > 12) return std::nullopt;
            // On the 12-hour clock 12 AM becomes 0, 12 PM stays 12 and 8 PM becomes 20.
            if (rest == " AM" && h == 12) h = 0;
            if (rest == " PM" && h != 12) h += 12;
            ok = true;
        }
    }
    if (!ok || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return std::nullopt;
    const year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // Rejects days the calendar lacks, such as 30 February.
    if (!ymd.ok()) return std::nullopt;
    return LocalTime(sys_days(ymd).time_since_epoch() + hours(h) + minutes(mi) + seconds(s));
}

} // namespace server::notifications
