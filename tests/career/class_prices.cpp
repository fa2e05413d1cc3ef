/*
 * Plays a new player's climb through the car classes and prints what each step costs in wins and
 * minutes. Duels are really driven in the car owned so far, and their prizes go into a separate
 * tally until level and cash both reach what the next class's weakest model asks. That car is then
 * bought and drives the races of the next step, so each wait depends on the purchases before it. A
 * duel that is not won throws and ends the report.
 */
#include "career/class_prices.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "career/career_proof.h"
#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/balance/vehicles_balance.h"
#include "engine/base/enum_names.h"
#include "playtest/playthrough.h"
#include "playtest/race_driving.h"
#include "playtest/race_start.h"
#include "world/all_levels.h"

namespace kv {
namespace {

constexpr std::size_t kFavouriteTracks = 3;
constexpr float kBetweenRaces = 15.0f;  ///< The finish screen, loading and the countdown (s).
constexpr float kSecondsPerMinute = 60.0f;

/// What the races so far have brought. The hub's own profile is left alone: the races pay into that one too.
struct Earnings {
    int cash = 0;
    int level = 1;
    int experience = 0;  ///< Within the level.

    void Add(const RaceOutcome& win) {
        cash += win.moneyPrize;
        // Level n takes n steps of experience, and one prize can lift more than one level: 3.5
        // steps at level 1 pay one, then two, and leave level 3 with half a step.
        for (experience += win.xpPrize; experience >= level * PlayerProfile::kXpStep; ++level) {
            experience -= level * PlayerProfile::kXpStep;
        }
    }
};

const LevelTargetResults& NextTrack(int playerLevel, std::size_t turn) {
    std::vector<const LevelTargetResults*> open;
    for (const LevelTargetResults& level : AllLevels::Shared().levels) {
        if (level.ContainGameMode(GameModes::Duel) && level.MinimumPlayerLevel <= playerLevel) open.push_back(&level);
    }
    const auto prize = [](auto* level) { return level->GetXPPrize(GameModes::Duel, LevelTargetResults::kHardest); };
    // Stable, so tracks that pay the same keep their catalogue order. With two open tracks, turns
    // 0, 1 and 2 give the first, the second and the first again.
    std::stable_sort(open.begin(), open.end(), [&prize](auto* a, auto* b) { return prize(a) > prize(b); });
    return *open.at(turn % std::min(open.size(), kFavouriteTracks));
}

RaceOutcome WinDuel(Simulation& game, const LevelTargetResults& level, Enums::AwalibleVehicles model) {
    StartSandboxRace(level.levelID, GameModes::Duel, StockCar(model, SetupFor(level, GameModes::Duel)));
    const RaceOutcome outcome = DriveRace(game, kTidyStyle);
    if (outcome.playerResultPosition != 0) throw PlayError("a tidy driver lost the Duel on " + level.levelID);
    return outcome;
}

}  // namespace

float ReportClassPrices(Simulation& game) {
    Earnings player;
    float longest = 0.0f;
    Enums::AwalibleVehicles owned = FirstModelOf(Enums::Klass::K1);
    for (const Enums::Klass klass : EnumValues<Enums::Klass>()) {
        if (klass == Enums::Klass::K1) continue;
        const VehicleData& wanted = BalanceManager::Vehicles().FindVehicle(FirstModelOf(klass));

        std::map<const LevelTargetResults*, RaceOutcome> wins;  // Each track is driven once in a car.
        std::size_t races = 0;
        float minutes = 0.0f;
        // Both conditions are looked at before a race, so a car already within reach takes no wins
        // and no minutes. A new level may open a track and change the order midway.
        for (; player.level < wanted.MinDriverLevel || player.cash < wanted.Price; ++races) {
            const LevelTargetResults& track = NextTrack(player.level, races);
            if (!wins.contains(&track)) wins[&track] = WinDuel(game, track, owned);
            player.Add(wins[&track]);
            // A repeated win pays and takes time again, though it is not driven again.
            minutes += (wins[&track].playerResult + kBetweenRaces) / kSecondsPerMinute;
        }
        player.cash -= wanted.Price;
        owned = wanted.vehicleName;
        longest = std::max(longest, minutes);
        fmt::print("{} {:8} level {:2}, price {:6}: {:2} wins, {:2.0f} minutes, {:6} cash left for details\n",
                   EnumName(klass), wanted.name, wanted.MinDriverLevel, wanted.Price, races, minutes, player.cash);
    }
    return longest;
}

}  // namespace kv
