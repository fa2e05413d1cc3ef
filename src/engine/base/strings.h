#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

/// Keeps empty fields. The views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToUpper(std::string text);
std::string ToLower(std::string text);

/// These accept the whole text or nothing; `ParseFloat` refuses what is not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace kv
