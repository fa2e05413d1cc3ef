/*
 * Turns a stored value, a JSON text or raw bytes into a damaged one. `SpoilValue` hands most texts
 * to `SpoilJson`, which changes a few places in the parsed document or now and then falls back to
 * `SpoilBytes`. Draws all come from the trial's generator, so the same seed and input give the
 * same damage, and the log tells what was done.
 */
#include "soak/spoiling.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace kv::Soak {
namespace {

using Json = nlohmann::ordered_json;
using Int32 = std::numeric_limits<std::int32_t>;
using Int64 = std::numeric_limits<std::int64_t>;

// Small numbers can be valid indexes or counts that are merely wrong here. The large ones sit at
// the limits of 32 and 64 bits, where adding or doubling overflows.
constexpr std::int64_t kIntegers[] = {0,
                                      1,
                                      -1,
                                      2,
                                      3,
                                      4,
                                      5,
                                      7,
                                      15,
                                      42,
                                      1000,
                                      -1000,
                                      1'000'000,
                                      Int32::max(),
                                      Int32::min(),
                                      Int32::max() - 1,
                                      Int64::max(),
                                      Int64::min(),
                                      Int64::max() / 2,
                                      Int64::min() / 2};
// As a float, 1e-40 is below the normal range, 3e38 is just under the maximum and 1e300 does not
// fit. 1e20 is too large for a 64-bit integer.
constexpr double kFloats[] = {0.0, -1.0, 0.5, 1e-40, 1e6, -1e6, 1e20, 3e38, -3e38, 1e300};
constexpr std::string_view kTexts[] = {"",     "Nothing",   "../..",   "{[X]} {} %s <b>",      "Engine.K9.G9.Nothing",
                                       "....", "Undefined", "Current", "-9223372036854775808", "9223372036854775807"};
// Each must parse as JSON, because `OtherValue` parses it with exceptions on.
constexpr std::string_view kOtherTypes[] = {"null", "true", "\"text\"", "7", "[]", "{}", "[null]", "[{}]", "[[]]"};
constexpr int kMostSpoiltPlaces = 3;
constexpr int kDeepNesting = 100'000;

/// The places in a document by their path without list indexes, so that long lists do not crowd out the rest.
using Places = std::map<std::string, std::vector<Json*>>;

// {"cars":[{"id":1},{"id":2}]} gives four paths: the root, .cars, .cars[] with two nodes and
// .cars[].id with two. The pointers lead into the document, and hold until a node above them is
// replaced.
void CollectPlaces(Json& node, const std::string& path, Places& places) {
    places[path].push_back(&node);
    if (!node.is_structured()) return;
    for (auto& member : node.items()) {
        CollectPlaces(member.value(), path + (node.is_array() ? "[]" : "." + member.key()), places);
    }
}

/// A text from elsewhere in the document is a known name in the wrong place, or an id that is not unique.
Json OtherText(Trial& trial, Places& places) {
    const Json& other = *trial.Pick(trial.Pick(places).second);
    return other.is_string() ? other : Json(trial.Pick(kTexts));
}

// From [a, b, c] with index 1 come [a], [a, c], or the whole list with up to 19 more copies of b,
// which repeats whatever should be unique in it.
Json OtherList(Trial& trial, Json list) {
    if (list.empty() || trial.random.Chance(0.25f)) return Json::array();
    const int index = trial.random.Range(0, Count(list));
    if (trial.random.Chance(0.5f)) {
        list.erase(list.begin() + index, trial.random.Chance(0.5f) ? list.end() : list.begin() + index + 1);
    } else {
        list.insert(list.end(), trial.random.Range(1, 20), Json(list[index]));
    }
    return list;
}

// `node` is a copy, so the document stays whole while `OtherText` looks through it. Null and empty
// objects come back unchanged unless the first line picks another type.
Json OtherValue(Trial& trial, Json node, Places& places) {
    if (trial.random.Chance(0.12f)) return Json::parse(trial.Pick(kOtherTypes));
    if (node.is_boolean()) return !node.get<bool>();
    // Must precede `is_number`, which is true of integers as well.
    if (node.is_number_integer()) return trial.Pick(kIntegers);
    if (node.is_number()) return trial.Pick(kFloats);
    if (node.is_string()) return OtherText(trial, places);
    if (node.is_array()) return OtherList(trial, std::move(node));
    if (node.is_object() && !node.empty()) {
        // {"a":1,"b":2} can become {"b":2,"unknown":1}: one member missing, and one that no reader
        // knows.
        node.erase(std::next(node.begin(), trial.random.Range(0, Count(node))));
        node["unknown"] = 1;
    }
    return node;
}

// Picks the path first and then a node, so a list of a thousand items weighs no more than a single
// field.
void SpoilOnePlace(Trial& trial, Json& document) {
    Places places;
    CollectPlaces(document, "", places);
    auto& [path, nodes] = trial.Pick(places);
    // The first of a list is the one that the screens show first.
    Json& node = trial.random.Chance(0.5f) ? *nodes.front() : *trial.Pick(nodes);
    // This frees the old children of the node, and pointers to them in `places` then dangle. That
    // is why the places are collected anew on each call.
    node = OtherValue(trial, node, places);
    Log::Info("    {} = {:.200}", path, node.dump());
}

}  // namespace

std::string SpoilBytes(Trial& trial, std::string bytes) {
    const auto place = static_cast<std::size_t>(trial.random.Range(0, Count(bytes)));
    const int way = trial.random.Range(0, 4);
    Log::Info("    bytes from {} on, in way {}", place, way);
    switch (way) {
        case 0: return bytes.substr(0, place);
        // Near the end fewer than four bytes are replaced by four: ten bytes spoilt from place 8
        // on become twelve.
        case 1: return bytes.replace(place, 4, 4, trial.random.Chance(0.5f) ? '\xff' : '\0');
        // A reader that recurses for each bracket would go 100,000 calls deep.
        case 2: return bytes.insert(place, trial.random.Chance(0.5f) ? kDeepNesting : 1, '[');
        default:
            // Overwrites one to eight bytes. The same one may be hit twice.
            for (int i = trial.random.Range(0, 8); i >= 0 && !bytes.empty(); --i) {
                trial.Pick(bytes) = static_cast<char>(trial.random.Next());
            }
            return bytes;
    }
}

std::string SpoilJson(Trial& trial, const std::string& text) {
    if (trial.random.Chance(0.1f)) return SpoilBytes(trial, text);
    Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return std::string(trial.Pick(kTexts));
    // The range excludes its upper end, so `i` starts at 0, 1 or 2, and one to three places are
    // spoilt. A later round may hit an earlier one's result.
    for (int i = trial.random.Range(0, kMostSpoiltPlaces); i >= 0; --i) SpoilOnePlace(trial, document);
    return document.dump();
}

PrefsDatabase::Value SpoilValue(Trial& trial, const PrefsDatabase::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (text && trial.random.Chance(0.95f)) return SpoilJson(trial, *text);

    // Drawing one of each kind first gives the three kinds equal odds, however long their lists
    // are. The old type does not matter, so a text may turn into a number.
    const PrefsDatabase::Value others[] = {trial.Pick(kIntegers), trial.Pick(kFloats), std::string(trial.Pick(kTexts))};
    const PrefsDatabase::Value& other = trial.Pick(others);
    std::visit([](const auto& each) { Log::Info("    = {}", each); }, other);
    return other;
}

}  // namespace kv::Soak
