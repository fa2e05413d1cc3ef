/*
 * Splits, trims, rewrites and parses text. Split and Trim return views, which last only as long as
 * the text behind them, while the rewriting functions work on their own copy. The number parsers
 * share one template, which reports failure as an empty optional.
 */
#include "engine/base/strings.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace kv {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    // No leading space or plus sign is accepted, so ` 5` and `+5` fail, as do empty text and
    // overflow; `5x` parses but stops short of the end.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, even if empty: `a,` gives `a` and an empty field, and empty
    // text gives one empty field.
    fields.push_back(text);
    return fields;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop below would not end.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so replacing `a` with `aa` ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string ToUpper(std::string text) {
    // The cast is needed because toupper is undefined for negative char values.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

std::string ToLower(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = Parse<float>(text);
    // The parser also reads `inf` and `nan`, which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace kv
