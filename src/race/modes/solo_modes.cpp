/*
 * Holds the rules of the modes in which the player races against targets, and of a drift duel.
 * InitRace spawns the player's car and sets the starting values, UpdateRace moves the mode's clock
 * or points, and PlayerResultPosition turns the result into a place and a target for the HUD.
 * Places count from 0 and index `raceResults`, which must run from the hardest target to the
 * easiest. In the drift and gymkhana modes `time` runs down, and the race finishes when it falls
 * below zero.
 */
#include "race/modes/solo_modes.h"

#include <fmt/format.h>

#include "core/game_session_settings.h"
#include "core/my_math.h"
#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "race/scene_objects.h"
#include "ui/race/game_process_ui.h"
#include "vehicles/vehicle_manager.h"
#include "world/all_levels.h"
#include "world/guide/trajectory_spline.h"

namespace kv {

namespace {

/// The place that a result holds among targets in place order: their count when it beats none. Where there are
/// several, a result exactly on one of them keeps the `current` place.
template <class Beats>
int PlaceAmong(const std::vector<float>& targets, float result, int current, Beats beats) {
    // With targets 60, 70 and 80 s, a time of exactly 70 would skip its own target in the strict
    // search below and drop from place 1 to 2. Keeping the current place avoids that jump.
    if (targets.size() > 1 && Contains(targets, result)) return current;
    // Finds the first target that the result beats. With 60, 70 and 80 s, a time of 75 gives place
    // 2, and 85 beats none and gives 3.
    const int place = IndexIf(targets, [&](float target) { return beats(result, target); });
    return place < 0 ? Count(targets) : place;
}

}  // namespace

void SoloGameMode::InitRace() {
    SpawnPlayer(0);
    AimCarCamera();
    EnableSpeedometer();
    GameMode::InitRace();
}

void TimeGameMode::UpdateProcessUI() {
    GameMode::UpdateProcessUI();
    PlayerResultPosition();
    Hud().UpdateResultText(MyMath::FormatTime(playerTime));
    Hud().UpdateTargetText(playerPosition, MyMath::FormatTime(playerRaceTarget));
}

void TimeGameMode::PlayerResultPosition() {
    playerResult = playerTime;
    if (raceResults.empty()) return;
    playerPosition = PlaceAmong(raceResults, playerTime, playerPosition, std::less());
    // The target shown is the one that the player still holds and loses next as time runs. With no
    // target left the place equals their count, so the min keeps the index on the last.
    playerRaceTarget = raceResults[std::min(playerPosition, Count(raceResults) - 1)];
}

void PointsGameMode::PlaceByPoints(float points) {
    playerResult = points;
    if (raceResults.empty()) return;
    playerPosition = PlaceAmong(raceResults, points, playerPosition, std::greater());
    // Points rise, so the target shown is the one above the place held. With targets 300, 200 and
    // 100, 150 points hold place 2 and aim at index 1, which is 200. The clamp keeps the leader on
    // 300.
    playerRaceTargetId = Clamp(playerPosition - 1, 0, Count(raceResults) - 1);
    playerRaceTarget = raceResults[playerRaceTargetId];
}

void DriftGameMode::InitRace() {
    SpawnPlayer(0);
    AimCarCamera();
    time = kDuration;
    GameMode::InitRace();
}

void DriftGameMode::UpdateRace() {
    time -= Time::Delta();
    CountDistance();
    if (HudRefreshIsDue()) UpdateProcessUI();
    if (time < 0.0f) FinishRace(PlayerCar->carId);
}

void DriftGameMode::UpdateProcessUI() {
    GameMode::UpdateProcessUI();
    // The last frame can take `time` below zero, which the HUD must not show. The drift points
    // have to be read before PlayerResultPosition, which places the player by them.
    playerTime = std::max(time, 0.0f);
    playerDriftPoints = static_cast<float>(PlayerCar->DriftPoints());
    PlayerResultPosition();
    Hud().UpdateResultText(MyMath::FormatTime(playerTime));
    Hud().UpdateTargetText(playerRaceTargetId, fmt::to_string(playerRaceTarget));
    // On the scale that the car itself reports while it slides, or the two would make the multiplier flicker.
    Hud().ShowDriftNotification(PlayerCar->DriftPoints(),
                                PlayerCar->driftMultiplyer * VehicleManager::kPointsPerDriftCount);
}

void DriftGameMode::PlayerResultPosition() {
    PlaceByPoints(playerDriftPoints);
}

void DuelDriftGameMode::InitRace() {
    DriftGameMode::InitRace();
    for (std::size_t i = 0; i < Session().racersCarSetups.size(); ++i) SpawnOpponent(0);
    AimCarCamera();
}

void DuelDriftGameMode::UpdateRace() {
    time -= Time::Delta();
    CountDistance();
    // Refreshed on every frame, without the wait for HudRefreshIsDue that the plain drift mode
    // has.
    UpdateProcessUI();
    if (time < 0.0f) FinishRace(PlayerCar->carId);
}

void DuelDriftGameMode::PlayerResultPosition() {
    const float rivalPoints = RaceCars.size() > 1 ? static_cast<float>(RaceCars[1]->DriftPoints()) : 0.0f;
    playerResult = playerDriftPoints;
    // A tie goes to the rival: 300 points against 300 give place 1. Without a second car the rival
    // counts as 0, so the player leads from the first point on.
    playerPosition = playerRaceTargetId = rivalPoints < playerDriftPoints ? 0 : 1;
    playerRaceTarget = std::max(rivalPoints, playerDriftPoints);
}

void GymkhanaGameMode::InitRace() {
    SpawnPlayer(0);
    AimCarCamera();
    // Here `time` is a stock of points and not a clock.
    time = Session().currentLevel->GymkhanaStartPoints;
    if (SceneObjects->gymkhanaSpline) SceneObjects->gymkhanaSpline->Owner().SetActive(true);
    GameMode::InitRace();
}

void GymkhanaGameMode::UpdateRace() {
    // Time is charged in whole points, with the rest carried over. A frame of 0.02 s owes 1.2
    // points: 1 is taken now and 0.2 waits for later frames, so the rate stays at 60 a second
    // whatever the frame length.
    owed += kPointsPerSecond * Time::Delta();
    const float wholePoints = std::floor(owed);
    owed -= wholePoints;
    // `playerTime` mirrors the stock because PlayerResultPosition places the player by it. Fouls
    // since the last frame are already in `time`.
    playerTime = time -= wholePoints;

    CountDistance();
    PlayerResultPosition();
    if (HudRefreshIsDue()) UpdateProcessUI();
    Hud().UpdateResultText(fmt::to_string(std::max(time, 0.0f)));
    Hud().UpdateTargetText(playerPosition, fmt::to_string(playerRaceTarget));
    if (time < 0.0f) FinishRace(PlayerCar->carId);
}

void GymkhanaGameMode::PlayerResultPosition() {
    PlaceByPoints(playerTime);
}

void GymkhanaGameMode::GymkhanaFoul(float count) {
    if (Time::Now() - LastFoul <= kFoulPause) return;
    LastFoul = Time::Now();
    // Takes the exact count, while the HUD shows it rounded: 4.6 appears as "-5". If this empties
    // the stock, the next UpdateRace ends the race.
    time -= count;
    Hud().ShowFoulNotification(fmt::format("-{}", RoundToInt(count)));
}

}  // namespace kv
