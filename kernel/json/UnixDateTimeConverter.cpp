/*
 * Converts dates to and from whole seconds since 1970. A plain date and an optional one share the
 * same helpers; only the optional form has a null, which stands for no date. A request for any
 * other type is reported as an error in both directions.
 */
#include "kernel/json/UnixDateTimeConverter.h"

#include "kernel/json/DateTime.h"
#include "platform/json/FieldList.h"

#include <limits>
#include <optional>

namespace kernel {

namespace {

namespace pj = platform::json;
using std::chrono::microseconds;
using std::chrono::seconds;

void WriteDate(pj::JsonWriter& writer, const DateTime& date, pj::WriteContext& ctx)
{
    // The test runs on the full microsecond value, before truncation. One microsecond before 1970
    // is refused even though it would truncate to 0, while 1999999 microseconds after it is
    // written as 1.
    if (date.time_since_epoch() < microseconds::zero())
        ctx.Fail(pj::JsonErrorKind::Writing, "Unix epoc starts January 1st, 1970");
    // Whole seconds, the fraction truncated toward zero.
    writer.Int(std::chrono::duration_cast<seconds>(date.time_since_epoch()).count());
}

DateTime ReadDate(const pj::Value& json, pj::ReadContext& ctx)
{
    if (json.kind() == pj::Value::Kind::Integer) {
        // Stay within what microseconds since 1970 can hold.
        constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 1000000;
        std::int64_t s = json.AsInteger();
        // The limit works out at 9223372036854 seconds. One second more, multiplied by 1000000,
        // would overflow a signed 64-bit count. Negative seconds are accepted down to the same
        // distance before 1970.
        if (s > limit || s < -limit)
            ctx.Fail(pj::JsonErrorKind::Conversion, "Unix time " + std::to_string(s) + " is out of the date range.");
        return DateTime(seconds(s));
    }
    // An unsigned number is still a number, so it gets the range message and not the wrong-token
    // one below.
    if (json.kind() == pj::Value::Kind::Unsigned)
        ctx.Fail(pj::JsonErrorKind::Conversion, "Unix time " + json.Dump() + " is out of the date range.");
    ctx.Fail(pj::JsonErrorKind::Conversion,
             std::string("Unexpected token parsing date. Expected Integer, got ") + pj::Value::KindName(json.kind()) + ".");
}

} // namespace

void UnixDateTimeConverter::WriteJson(pj::JsonWriter& writer, const void* value, const pj::TypeInfo& type,
                                      pj::WriteContext& ctx) const
{
    if (type == pj::TypeOf<DateTime>()) {
        WriteDate(writer, *static_cast<const DateTime*>(value), ctx);
        return;
    }
    if (type == pj::TypeOf<std::optional<DateTime>>()) {
        const auto& date = *static_cast<const std::optional<DateTime>*>(value);
        if (!date)
            writer.Null();
        else
            WriteDate(writer, *date, ctx);
        return;
    }
    ctx.Fail(pj::JsonErrorKind::Writing, "Expected date object value.");
}

void UnixDateTimeConverter::ReadJson(const pj::Value& json, const pj::TypeInfo& type, void* value, pj::ReadContext& ctx) const
{
    if (type == pj::TypeOf<std::optional<DateTime>>()) {
        auto& date = *static_cast<std::optional<DateTime>*>(value);
        // Null must be caught here, because ReadDate accepts nothing but integers.
        if (json.IsNull())
            date.reset();
        else
            date = ReadDate(json, ctx);
        return;
    }
    // Null gets no special case for a plain date, so it ends in the unexpected-token error of
    // ReadDate.
    if (type == pj::TypeOf<DateTime>()) {
        *static_cast<DateTime*>(value) = ReadDate(json, ctx);
        return;
    }
    ctx.Fail(pj::JsonErrorKind::Conversion, "Expected date object value.");
}

bool UnixDateTimeConverter::CanConvert(const pj::TypeInfo& type) const
{
    return type == pj::TypeOf<DateTime>() || type == pj::TypeOf<std::optional<DateTime>>();
}

} // namespace kernel
