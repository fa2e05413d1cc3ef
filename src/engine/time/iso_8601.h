#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"

namespace kv {

/// Local time with its offset, "2030-01-01T12:00:00.25+02:00", so that the instant survives a change of time zone.
/// The earliest instant is "0001-01-01T00:00:00".
std::string ToIso8601(DateTime time);

/// The fraction is optional, and the offset may be "Z"; without one the time is local.
std::optional<DateTime> ParseIso8601(std::string_view text);

}  // namespace kv
