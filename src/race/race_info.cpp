/*
 * Works out the targets, prizes and places of a race from the current session and the track's
 * entries, and puts them into words for the screens. UpdateResults fills three parallel lists, of
 * targets, money and XP, with the best place first. PlaceOf and the text methods read those lists,
 * so they need UpdateResults to have run for the current session. The prize getters and
 * GetCareerTopResult look up the track's entries directly instead. Places count from 0, and their
 * text from 1.
 */
#include "race/race_info.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/my_math.h"
#include "data/balance/career_balance.h"
#include "engine/base/strings.h"
#include "progression/championship_catalogue.h"

namespace kv {
namespace {

using ModeType = GameSessionSettings::ModeType;

// Stands in for a difficulty when there is no championship stage. It is handed to Entry like any
// other, which relies on no target being filed under it.
constexpr int kNoEntry = -1;
/// The track's entry for each place of an ordinary race.
constexpr int kPlaceEntries[] = {LevelTargetResults::kHardest, LevelTargetResults::kMiddle,
                                 LevelTargetResults::kEasiest};
/// Three cups win one detail, which stands in the list of cash prizes as a count.
constexpr int kThreeCupPrize = 1;

std::string PlaceText(int place) {
    return fmt::format("# {}", place + 1);
}

// Modes in the default branch are won by place, so their target number is ignored and the text is
// "# 1".
std::string TargetText(GameModes mode, float target) {
    switch (mode) {
        case GameModes::Time:
        case GameModes::Chase: return MyMath::FormatTime(target);
        case GameModes::Drift:
        case GameModes::Gymkhana: return fmt::to_string(target);
        case GameModes::Free: return "";
        default: return PlaceText(0);
    }
}

std::string NumberAt(const std::vector<float>& numbers, int index) {
    return HasIndex(numbers, index) ? fmt::to_string(numbers[index]) : "";
}

}  // namespace

const LevelTargetResults::ResultForGameMode* RaceInfo::GetResultsForGameMode(const LevelTargetResults* currentLevel,
                                                                             GameModes mode) {
    return currentLevel ? currentLevel->FindMode(mode) : nullptr;
}

const GameSessionSettings& RaceInfo::Session() {
    return GameManager::Access->settings;
}

void RaceInfo::UpdateResults() {
    // All three lists are emptied before any early return, so a track without results for the mode
    // leaves them empty rather than holding the last race's values.
    _raceResults.clear();
    _raceMoneyPrizes.clear();
    _raceXpPrizes.clear();

    const GameSessionSettings& session = Session();
    const GameModes mode = session.GameMode;
    if (!GetResultsForGameMode(session.currentLevel, mode)) return;

    if (session.isChampionshipMode()) {
        // A championship stage has a single target, at the difficulty that the stage sets. PlaceOf
        // relies on this when it gives place 1 to every score that misses it.
        AddPlace(StageDifficulty());
    } else if (session.modeType == ModeType::CareerNew) {
        AddMissionPlaces();
    } else if (session.isDailyEventMode()) {
        // It shows what a win pays.
        AddPlace(kPlaceEntries[0], GameManager::Access->dailyEventData.currentRace->targetResult);
    } else if (mode == GameModes::Drag || mode == GameModes::Duel || mode == GameModes::Bet) {
        // These modes are won by place, so the target of 0 is never shown. It fills the slot that
        // keeps the lists in step, while the money and XP still come from the hardest entry.
        AddPlace(LevelTargetResults::kHardest, 0.0f);
    } else {
        // Goes from the hardest to the easiest, the order in which PlaceOf expects the targets.
        for (const int difficulty : kPlaceEntries) AddPlace(difficulty);
    }
}

/// With the values of the track's entry, but for those that are given.
void RaceInfo::AddPlace(int difficulty, std::optional<float> target, std::optional<int> money) {
    // The entry is needed even when target and money are both given, because the XP comes from it.
    // Without one nothing is added to any list, which keeps their indexes matched, and the places
    // after it move up by one.
    const LevelTargetResults::TargetResult* entry = Entry(difficulty);
    if (!entry) return;
    _raceResults.push_back(target.value_or(entry->targetResult));
    _raceMoneyPrizes.push_back(static_cast<float>(money.value_or(entry->moneyPrize)));
    _raceXpPrizes.push_back(static_cast<float>(entry->xpPrize));
}

void RaceInfo::AddMissionPlaces() {
    const CareerSeasonMission* mission = GameManager::Access->currentMission;
    if (!mission) return;
    // Three cups are the hardest result and so come first, as place 0. All three places take their
    // XP from the track's easiest entry, while the targets come from the mission.
    AddPlace(LevelTargetResults::kEasiest, mission->cups3.result, kThreeCupPrize);
    for (const CareerSeasonMissionTask* cups : {&mission->cups2, &mission->cups1}) {
        // The mission keeps its prize as text: "500" becomes 500, and text that is not a number
        // pays 0.
        AddPlace(LevelTargetResults::kEasiest, cups->result, ParseInt(cups->prize).value_or(0));
    }
}

const LevelTargetResults::TargetResult* RaceInfo::Entry(int difficulty) {
    const GameSessionSettings& session = Session();
    return session.currentLevel ? session.currentLevel->FindTarget(session.GameMode, difficulty) : nullptr;
}

int RaceInfo::StageDifficulty() {
    const GameSessionSettings& session = Session();
    if (!session.championship) return kNoEntry;
    const auto& stages = session.championship->ChampionshipRaces;
    // The stage id is checked against the list, so an id outside the championship counts as no
    // stage.
    return HasIndex(stages, session.ChampionshipStageId) ? stages[session.ChampionshipStageId].difficulty : kNoEntry;
}

const LevelTargetResults::TargetResult* RaceInfo::PrizeEntry(int place) {
    // In a championship place 0 pays the stage's own entry and place 1 pays nothing. In other
    // races places 0, 1 and 2 pay the hardest, middle and easiest entries, and a place outside
    // that range has none.
    if (Session().isChampionshipMode()) {
        if (place == 0) return Entry(StageDifficulty());
        if (place == 1) return nullptr;
    }
    return HasIndex(kPlaceEntries, place) ? Entry(kPlaceEntries[place]) : nullptr;
}

int RaceInfo::GetMoneyPrize(int playerResultPosition) const {
    const auto* entry = PrizeEntry(playerResultPosition);
    // No entry means no prize, so a player without a paying place gets 0 here and in GetXpPrize.
    return entry ? entry->moneyPrize : 0;
}

int RaceInfo::GetXpPrize(int playerResultPosition) const {
    const auto* entry = PrizeEntry(playerResultPosition);
    return entry ? entry->xpPrize : 0;
}

std::string RaceInfo::GetTextForResult(int index) const {
    const GameSessionSettings& session = Session();
    // Both kinds of race have one target, so whichever place is asked for, the text is that of the
    // first.
    if (session.isChampionshipMode() || session.isDailyEventMode()) index = 0;
    return _raceResults.empty() ? "" : TargetTextOf(index);
}

/// A mode that is won by place has the same text for every index.
std::string RaceInfo::TargetTextOf(int place) const {
    const GameModes mode = Session().GameMode;
    if (HasIndex(_raceResults, place)) return TargetText(mode, _raceResults[place]);
    // Reached when the place lies outside the list. Drag, Duel and Bet have one entry at most, so
    // places 1 and 2 end up here and still read "# 1"; other modes give an empty text.
    return mode == GameModes::Drag || mode == GameModes::Duel || mode == GameModes::Bet ? PlaceText(0) : "";
}

std::string RaceInfo::GetTextForMoneyPrize(int index) const {
    return NumberAt(_raceMoneyPrizes, index);
}

std::string RaceInfo::GetTextForXpPrize(int index) const {
    return NumberAt(_raceXpPrizes, index);
}

std::string RaceInfo::GetPlayerResult(float playerResult, int playerResultPosition) const {
    switch (Session().GameMode) {
        case GameModes::Time: return MyMath::FormatTime(playerResult);
        case GameModes::Drift: return fmt::to_string(playerResult);
        // Points can end below zero, since a foul or the last frame may take more than is left.
        // Such a result reads "0".
        case GameModes::Gymkhana: return playerResult > 0.0f ? fmt::to_string(playerResult) : "0";
        case GameModes::Circle:
            // A championship's circle race is judged by place; elsewhere the number itself is the
            // result.
            return Session().isChampionshipMode() ? PlaceText(playerResultPosition) : fmt::to_string(playerResult);
        case GameModes::Drag:
        case GameModes::Duel: return PlaceText(playerResultPosition);
        default: return "";
    }
}

std::string RaceInfo::GetCareerTopResult() const {
    const GameModes mode = Session().GameMode;
    const auto* entry = Entry(StageDifficulty());
    return !entry || mode == GameModes::Bet || mode == GameModes::Chase ? "" : TargetText(mode, entry->targetResult);
}

/// A score exactly on a target has no place.
int RaceInfo::PlaceOf(float score) const {
    // Chase is the one mode placed here where less is better, as its score is a time.
    const bool higherIsBetter = Session().GameMode != GameModes::Chase;
    const auto beats = [higherIsBetter](float a, float b) { return higherIsBetter ? a > b : a < b; };

    if (_raceResults.empty()) return kNoPlace;
    // The best target needs a check of its own, because the loop compares each place with the one
    // before it.
    if (beats(score, _raceResults[0])) return 0;
    if (Session().isChampionshipMode()) return 1;
    for (int place = 1; place < Count(_raceResults); ++place) {
        // The score must lie strictly between two neighbouring targets. With 300, 200 and 100, a
        // score of 250 gets place 1. A score of 200 beats 100 but is not beaten by 200, so it
        // matches neither place 1 nor place 2.
        if (beats(score, _raceResults[place]) && beats(_raceResults[place - 1], score)) return place;
    }
    return kNoPlace;
}

int RaceInfo::GetPlayerPosition(float playerTime, float driftPoints, float gymkhanaPoints,
                                const std::vector<Ref<VehicleManager>>& racers, int /*playerId*/,
                                float& playerResult) const {
    switch (Session().GameMode) {
        // `playerResult` is an output: each mode stores there the number that it is judged by, and
        // the same number goes to PlaceOf.
        case GameModes::Drift: return PlaceOf(playerResult = driftPoints);
        case GameModes::Gymkhana: return PlaceOf(playerResult = gymkhanaPoints);
        case GameModes::Chase: return PlaceOf(playerResult = playerTime);
        case GameModes::Time:
        case GameModes::Drag:
        case GameModes::Duel:
            // The other racers' times are not known here, and count as zero.
            playerResult = playerTime;
            if (racers.size() < 2) return kNoPlace;
            return playerTime < 0.0f ? 0 : 1;
        default: playerResult = 0.0f; return kNoPlace;
    }
}

int RaceInfo::GetPlayerCurrentResult(float score, std::string& raceTarget) {
    switch (Session().GameMode) {
        case GameModes::Drift:
        case GameModes::Gymkhana:
        case GameModes::Chase:
            _currentPlayerPosition = PlaceOf(score);
            // The min keeps a place past the end on the last target. With no targets the index is
            // -1 or less, and TargetTextOf then gives an empty text.
            _currentRaceTarget = TargetTextOf(std::min(_currentPlayerPosition, Count(_raceResults) - 1));
            break;
        case GameModes::Drag:
        case GameModes::Circle:
        case GameModes::Duel:
            _currentPlayerPosition = 0;
            _currentRaceTarget = PlaceText(0);
            break;
        case GameModes::Free:
            _currentPlayerPosition = 2;
            _currentRaceTarget.clear();
            break;
        case GameModes::Time:
        // Nothing is worked out for these two modes, so the position and target kept from the
        // previous call are handed out again.
        case GameModes::Bet: break;
    }
    raceTarget = _currentRaceTarget;
    return _currentPlayerPosition;
}

}  // namespace kv
