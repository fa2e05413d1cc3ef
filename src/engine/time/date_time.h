#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

/// A length of wall-clock time.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    std::int64_t ticks = 0;  ///< 100 ns each.

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60.0; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    double TotalDays() const { return TotalSeconds() / 86400.0; }

    /// The fields of "d hh:mm:ss", cut towards zero.
    int Days() const { return static_cast<int>(ticks / kTicksPerSecond / 86400); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    auto operator<=>(const TimeSpan&) const = default;
};

/// An instant between the years 1 and 9999, shown in the device's time zone. Arithmetic stops at those limits.
class DateTime {
public:
    struct Calendar {
        int year = 1;
        int month = 1;  ///< 1..12
        int day = 1;    ///< 1..31
        int hour = 0;
        int minute = 0;
        int second = 0;
        int dayOfYear = 1;  ///< 1..366; not read by `FromLocal`.
    };

    /// The earliest instant.
    DateTime() = default;

    static DateTime FromLocal(const Calendar& local);
    /// Local time as "2030-01-01T12:00:00".
    static std::optional<DateTime> Parse(std::string_view text);
    static DateTime SystemNow();

    /// The stored form: bit 63 set, bit 62 clear, and below them the ticks since 0001-01-01 UTC.
    /// It is far beyond 2^53 and must never pass through a double.
    static DateTime FromBinary(std::int64_t stored);
    std::int64_t ToBinary() const;
    /// Whether `ToBinary` could have given it, or it is 0, which stands for no time.
    static bool IsStoredTime(std::int64_t stored);

    Calendar Local() const;
    int DayOfYear() const { return Local().dayOfYear; }
    /// The local midnight that began this day.
    DateTime Date() const;
    /// On the same local day, and not only on the same day of the year.
    bool SameDay(DateTime other) const { return Date() == other.Date(); }
    /// In the form that `Parse` reads.
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.ticks); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.ticks); }
    TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t utcTicks);

    std::int64_t ticks = 0;
};

/// The date and time that the game sees: the device's, unless a test puts in its own.
namespace WallClock {

DateTime Now();
void SetSource(std::function<DateTime()> source);

}  // namespace WallClock
}  // namespace kv
