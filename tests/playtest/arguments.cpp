/*
 * Takes a command line apart from either end: `rest` is a view that shrinks with each word taken,
 * so the text behind the line must outlive this object and the views it gives out. The typed
 * readers get their word through `Word` and hand a bad one to `Refuse`, which throws.
 */
#include "playtest/arguments.h"

#include <fmt/format.h>
#include <charconv>

#include "engine/base/strings.h"
#include "playtest/playthrough.h"

namespace kv {

Arguments::Arguments(std::string_view line) : rest(Trim(line)) {}

std::string_view Arguments::Word() {
    const std::string_view line = Rest();
    const std::size_t end = std::min(line.find_first_of(" \t"), line.size());
    // `Rest` has just emptied `rest`, so what follows the word is put back here: "tilt 1 2" gives
    // "tilt" and leaves "1 2".
    rest = Trim(line.substr(end));
    return line.substr(0, end);
}

std::string_view Arguments::Rest() {
    if (!Any()) throw PlayError("an argument is missing");
    return std::exchange(rest, {});
}

Arguments Arguments::LastWord() {
    // Where no blank is found, npos + 1 wraps to 0, and the whole of `rest` is the last word.
    const std::size_t start = rest.find_last_of(" \t") + 1;
    const Arguments last(rest.substr(start));
    rest = Trim(rest.substr(0, start));
    return last;
}

int Arguments::Integer() {
    const std::string_view word = Word();
    const std::optional<int> value = ParseInt(word);
    if (!value) Refuse(word, "a whole number");
    return *value;
}

float Arguments::Number() {
    const std::string_view word = Word();
    const std::optional<float> value = ParseFloat(word);
    if (!value) Refuse(word, "a number");
    return *value;
}

double Arguments::Seconds() {
    // A float would lose whole seconds of a jump by years.
    const std::string_view word = Word();
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // `from_chars` also reads "inf" and "nan", and stops without an error at the "s" of "5s"; the
    // extra tests refuse these.
    if (error != std::errc() || end != word.end() || !std::isfinite(value)) Refuse(word, "a number of seconds");
    return value;
}

bool Arguments::Either(std::string_view yes, std::string_view no) {
    const std::string_view word = Word();
    if (word != yes && word != no) Refuse(word, fmt::format("{} or {}", yes, no));
    return word == yes;
}

void Arguments::Refuse(std::string_view word, std::string_view wanted) {
    throw PlayError(fmt::format("\"{}\" is not {}", word, wanted));
}

}  // namespace kv
