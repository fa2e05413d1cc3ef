/*
 * Turns detail kinds into dotted ids and back, and draws random kinds from looser dotted patterns.
 * A pattern is first sorted into one list of allowed values per field, and `Draw` then picks from
 * each list separately, with a fallback for an empty one. "Current" is resolved at the draw, not
 * at parsing, so `GameManager::Access` and its player data must exist by then.
 */
#include "data/detail_main_info.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/my_math.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/strings.h"

namespace kv {
namespace {

using namespace Enums;

// The result tells the constructor whether the word was used, so its chain of calls stops at the
// first enum that knows it.
template <class E>
bool AddMember(std::vector<E>& allowed, std::string_view word) {
    const std::optional<E> member = ParseEnum<E>(word);
    if (member) allowed.push_back(*member);
    return member.has_value();
}

/// The different values that one field has among the player's cars.
template <class E, class Field>
std::vector<E> OfOwnedCars(Field field) {
    // Each value is listed once, however many cars share it: five K1 cars and one K3 car give just
    // K1 and K3.
    std::vector<E> values;
    for (const auto& car : GameManager::Access->playerDataManager->playerVehicleData.data) {
        if (!Contains(values, field(*car))) values.push_back(field(*car));
    }
    return values;
}

template <class E>
E DrawOne(const std::vector<E>& allowed, const std::vector<E>& otherwise) {
    return MyMath::GetRandom(allowed.empty() ? otherwise : allowed);
}

}  // namespace

// The order is type, class, grade, setup, which differs from the order of the members.
// `GetDetailInfoByID` reads by these positions, so change both together.
std::string DetailMainInfo::GetID() const {
    return fmt::format("{}.{}.{}.{}", EnumName(type), EnumName(klass), EnumName(grade), EnumName(setup));
}

DetailMainInfo DetailMainInfo::GetDetailInfoByID(std::string_view id) {
    std::vector<std::string_view> words = Split(id, '.');
    // Makes the four indices below valid for any id: missing words become empty ones and surplus
    // words are dropped.
    words.resize(4);
    return {.type = ParseEnum<DetailType>(words[0]).value_or(DetailType()),
            .klass = ParseEnum<Klass>(words[1]).value_or(Klass()),
            .setup = ParseEnum<Setup>(words[3]).value_or(Setup()),
            .grade = ParseEnum<Grade>(words[2]).value_or(Grade())};
}

DetailMainInfo DetailMainInfo::GetMainInfoFromString(std::string_view pattern) {
    return DetailPattern(pattern).Draw();
}

DetailPattern::DetailPattern(std::string_view text) {
    for (const std::string_view word : Split(text, '.')) {
        if (word == "Current") {
            current = true;
        } else if (!AddMember(types, word) && !AddMember(klasses, word) && !AddMember(grades, word) &&
                   !AddMember(setups, word)) {
            ignored.emplace_back(word);
        }
    }
}

DetailMainInfo DetailPattern::Draw() const {
    using enum DetailType;

    std::vector<Klass> allowedKlasses = klasses;
    // A class named in the pattern outranks "Current": "K2.Current" fixes the class at K2 and ties
    // only the setup to the cars.
    if (current && klasses.empty()) {
        allowedKlasses = OfOwnedCars<Klass>([](const PlayerVehicle& car) { return car.vehicleData.vehicleKlass; });
    }
    std::vector<Setup> allowedSetups = setups;
    if (current && setups.empty()) {
        allowedSetups = OfOwnedCars<Setup>([](const PlayerVehicle& car) { return car.setup; });
    }
    // Must run before the draw. If all cars are still `Undefined`, the list ends up empty and
    // `DrawOne` falls back to Race, Drift and Rally.
    std::erase(allowedSetups, Setup::Undefined);  // A car that has just been bought; no detail fits it.

    DetailMainInfo info;
    info.type = DrawOne(types, {Engine, Compressor, Suspension, Transmission, Wheel, Chassis});
    info.grade = DrawOne(grades, EnumValues<Grade>());
    info.klass = DrawOne(allowedKlasses, EnumValues<Klass>());
    info.setup = DrawOne(allowedSetups, {Setup::Race, Setup::Drift, Setup::Rally});
    return info;
}

}  // namespace kv
