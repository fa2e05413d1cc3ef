/*
 * Keeps instants as 100 ns ticks of UTC since the year 1 and converts them to and from local
 * calendar fields, text and a flagged 64-bit form. Local fields go through the C library, which
 * knows the device's time zone; the result passes through the private constructor, where the
 * limits are enforced. WallClock sits on top and answers with the system time unless a source is
 * set.
 */
#include "engine/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/app_local.h"

namespace kv {
namespace {

constexpr std::int64_t kUnixEpochSeconds = 62'135'596'800;     ///< 1970-01-01, from 0001-01-01.
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;  ///< The end of 9999.
constexpr std::uint64_t kLocalFlag = std::uint64_t{1} << 63;
// 62 bits reach about 4.6e18, beyond kLastTick, so the ticks never touch the two top bits.
constexpr std::uint64_t kTickBits = (std::uint64_t{1} << 62) - 1;

AppLocal<std::function<DateTime()>> clockSource;

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Rounding a NaN to an integer has no defined result, so it becomes an empty span.
    if (std::isnan(seconds)) return {};
    constexpr auto kLongest = static_cast<double>(kLastTick);
    // Clamping before the rounding keeps huge and infinite values within 64 bits. It also keeps
    // later sums in range: the latest instant plus the longest span made here is about 6.3e18,
    // below the 9.2e18 limit, and the constructor then cuts it to the end of 9999.
    return {std::llround(std::clamp(seconds * kTicksPerSecond, -kLongest, kLongest))};
}

DateTime::DateTime(std::int64_t utcTicks) : ticks(std::clamp<std::int64_t>(utcTicks, 0, kLastTick)) {}

DateTime DateTime::FromLocal(const Calendar& local) {
    std::tm fields{};
    fields.tm_year = local.year - 1900;
    fields.tm_mon = local.month - 1;
    fields.tm_mday = local.day;
    fields.tm_hour = local.hour;
    fields.tm_min = local.minute;
    fields.tm_sec = local.second;
    // A negative value has mktime find out itself whether summer time applies on that date.
    fields.tm_isdst = -1;
    return DateTime((std::mktime(&fields) + kUnixEpochSeconds) * TimeSpan::kTicksPerSecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // strptime needs a terminating zero, which a string_view does not promise.
    const std::string terminated(text);
    std::tm fields{};
    const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    // Anything left over is refused, so a fraction or an offset makes the parse fail.
    if (rest == nullptr || *rest != '\0') return std::nullopt;
    return FromLocal(
        {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec});
}

DateTime DateTime::SystemNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(kUnixEpochSeconds * TimeSpan::kTicksPerSecond + sinceEpoch.count());
}

// Drops the two flag bits without checking them; IsStoredTime is the test for that. A stored 0
// gives the earliest instant.
DateTime DateTime::FromBinary(std::int64_t stored) {
    return DateTime(static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) & kTickBits));
}

bool DateTime::IsStoredTime(std::int64_t stored) {
    const auto bits = static_cast<std::uint64_t>(stored);
    // The top two bits must be exactly 10, and the ticks must not pass the end of 9999.
    return stored == 0 ||
           ((bits & ~kTickBits) == kLocalFlag && static_cast<std::int64_t>(bits & kTickBits) <= kLastTick);
}

// With bit 63 set the number is negative, and even the earliest instant is stored as something
// other than 0.
std::int64_t DateTime::ToBinary() const {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalFlag);
}

DateTime::Calendar DateTime::Local() const {
    // The division comes first, while the ticks are not negative, so that instants before 1970
    // also round down to their second.
    const std::time_t unixSeconds = ticks / TimeSpan::kTicksPerSecond - kUnixEpochSeconds;
    std::tm fields{};
    localtime_r(&unixSeconds, &fields);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,    fields.tm_hour,
            fields.tm_min,         fields.tm_sec,     fields.tm_yday + 1};
}

// Goes through the calendar rather than subtracting hours, since a day with a clock change does
// not have 24 of them.
DateTime DateTime::Date() const {
    const Calendar local = Local();
    return FromLocal({local.year, local.month, local.day});
}

std::string DateTime::ToString() const {
    const Calendar local = Local();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", local.year, local.month, local.day, local.hour,
                       local.minute, local.second);
}

DateTime WallClock::Now() {
    // An empty function counts as no source, so setting one brings the system time back.
    return *clockSource ? (*clockSource)() : DateTime::SystemNow();
}

void WallClock::SetSource(std::function<DateTime()> source) {
    *clockSource = std::move(source);
}

}  // namespace kv
