/*
 * Writes instants as ISO 8601 text and reads them back without losing a tick. The offset is not
 * asked of the system but derived, by reading the local fields as if they were UTC and comparing
 * that with the true instant. Parsing checks the shape first, then the values, and then takes
 * fraction and offset off the end; the later steps rely on the digits and lengths that the shape
 * check has established.
 */
#include "engine/time/iso_8601.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/base/strings.h"

namespace kv {
namespace {

constexpr std::string_view kEarliest = "0001-01-01T00:00:00";
constexpr std::size_t kFractionDigits = 7;

/// The instant at which a clock in UTC shows these fields.
DateTime AsUtc(const DateTime::Calendar& fields) {
    using namespace std::chrono;
    const days sinceEarliest = sys_days(year(fields.year) / fields.month / fields.day) - sys_days(year(1) / 1 / 1);
    const seconds total = sinceEarliest + hours(fields.hour) + minutes(fields.minute) + seconds(fields.second);
    return DateTime() + TimeSpan{total.count() * TimeSpan::kTicksPerSecond};
}

/// In the shape, "0" stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
    // Given both ends of both ranges, std::equal also refuses texts of different length.
    return std::equal(text.begin(), text.end(), shape.begin(), shape.end(), [](char found, char wanted) {
        return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
    });
}

// The caller has checked the shape, so start lies within the text and the fallback of 0 is not
// what catches bad input.
int NumberAt(std::string_view text, std::size_t start, std::size_t length = 2) {
    return ParseInt(text.substr(start, length)).value_or(0);
}

TimeSpan TakeFraction(std::string_view& text) {
    if (!text.starts_with('.')) return {};
    const std::size_t end = std::min(text.find_first_not_of("0123456789", 1), text.size());
    std::string digits(text.substr(1, end - 1));
    // Seven digits are whole ticks: "25" is filled up to "2500000", a quarter of a second, and
    // digits beyond the seventh are cut off.
    digits.resize(kFractionDigits, '0');
    text.remove_prefix(end);
    return {NumberAt(digits, 0, kFractionDigits)};
}

}  // namespace

std::string ToIso8601(DateTime time) {
    // Written without an offset, as ParseIso8601 recognizes this exact text before it would take
    // it for local time.
    if (time == DateTime()) return std::string(kEarliest);

    std::string text = time.ToString();
    const TimeSpan fraction{(time - DateTime()).ticks % TimeSpan::kTicksPerSecond};
    if (fraction.ticks != 0) {
        text += fmt::format(".{:07}", fraction.ticks);
        // ".2500000" becomes ".25". The fraction is not 0 here, so the erasing stops at one of its
        // digits and leaves the seconds alone.
        text.erase(text.find_last_not_of('0') + 1);
    }
    // If 10:00 UTC shows as 12:00 here, the difference is 120 minutes, "+02:00". The fraction must
    // go first, because the fields lack it: a quarter second would make it 119.99, cut to 119.
    const auto offset = static_cast<int>((AsUtc(time.Local()) - (time - fraction)).TotalMinutes());
    // The sign is written separately, since -30 / 60 is 0 and would lose it.
    return fmt::format("{}{}{:02}:{:02}", text, offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
    if (text == kEarliest) return DateTime();
    if (!HasShape(text.substr(0, kEarliest.size()), "0000-00-00T00:00:00")) return std::nullopt;

    const DateTime::Calendar fields{NumberAt(text, 0, 4), NumberAt(text, 5),  NumberAt(text, 8),
                                    NumberAt(text, 11),   NumberAt(text, 14), NumberAt(text, 17)};
    // Catches days such as February 30, which the conversions below would otherwise roll over into
    // March.
    const bool dateExists = (std::chrono::year(fields.year) / fields.month / fields.day).ok();
    if (!dateExists || fields.hour > 23 || fields.minute > 59 || fields.second > 59) return std::nullopt;

    text.remove_prefix(kEarliest.size());
    const TimeSpan fraction = TakeFraction(text);
    if (text.empty()) return DateTime::FromLocal(fields) + fraction;
    if (text == "Z") return AsUtc(fields) + fraction;
    if (!HasShape(text, "+00:00") && !HasShape(text, "-00:00")) return std::nullopt;

    const int offset = (NumberAt(text, 1) * 60 + NumberAt(text, 4)) * (text.front() == '-' ? -1 : 1);
    // The offset is how far the local clock is ahead, so it is taken away: 12:00+02:00 is 10:00
    // UTC.
    return AsUtc(fields).AddMinutes(-offset) + fraction;
}

}  // namespace kv
