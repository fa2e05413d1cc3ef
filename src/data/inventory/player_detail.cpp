/*
 * Draws the random values of a new detail and works out its drive effects and rating from them.
 * The stored effect values stay as they were drawn; an upgrade only raises the step count, and the
 * points for the steps are added at each reading. Fields limits what comes from storage, so the
 * calculations can do without checks of their own.
 */
#include "data/inventory/player_detail.h"

#include "core/my_math.h"
#include "core/stored_record.h"
#include "data/balance/balance_manager.h"
#include "data/balance/details_balance.h"

namespace kv {
namespace {

/// An effect is one of this many evenly spaced values of its range.
constexpr int kValuesPerRange = 4;

// Far beyond any table, yet small enough that no sum of stored values overflows.
constexpr int kMostSteps = 100;
// At 10 points a step, one effect stays within 100000 + 10 * 100 = 101000 either way.
constexpr int kMostPoints = 100'000;

}  // namespace

PlayerDetail::PlayerDetail(const Detail& record, std::string carId)
    : ID(record.id), installedOn(std::move(carId)), maxSteps(Randomizer<int>(record.tuningSteps).GetValue()) {
    for (const auto& [target, range] : record.detailEffects) {
        const std::vector<int> values = MyMath::GetValuesFromRange(range.min, range.max, kValuesPerRange);
        detailEffects.push_back({target, MyMath::GetRandom(values)});
    }
}

const DetailMainInfo& PlayerDetail::detailMainInfo() const {
    // A setup of Undefined means that the ID has not been parsed yet. The result is kept, so ID
    // must not change after the first call.
    if (identity.setup == Enums::Setup::Undefined) identity = DetailMainInfo::GetDetailInfoByID(ID);
    return identity;
}

void PlayerDetail::Upgrade() {
    // With maxSteps at 5, a step count of 4 becomes 5, and 5 stays 5.
    installedTuningSteps = Clamp(installedTuningSteps + 1, 0, maxSteps);
}

DriveEffects PlayerDetail::GetDriveEffects(int steps) const {
    DriveEffects effects;
    // An effect of 30 at 2 steps gives 30 + 10 * 2 = 50. The value is assigned, not added, so a
    // target that is listed twice keeps the later one.
    for (const auto& [target, value] : detailEffects) effects[target] = value + kPointsPerStep * steps;
    return effects;
}

int PlayerDetail::GetRatingSum() const {
    int sum = 0;
    for (const auto& [target, value] : detailEffects) {
        sum += BalanceManager::RatingPoints(target, value + kPointsPerStep * installedTuningSteps);
    }
    return sum;
}

void PlayerDetail::Fields(RecordIo& io) {
    io("ID", ID);
    io("DateAdded", DateAdded);
    io("installedOn", installedOn);
    io("installedTuningSteps", installedTuningSteps);
    io("maxTuningSteps", maxSteps);
    io("detailEffects", detailEffects);
    if (!io.IsReading()) return;

    CheckStoredTimes(io, {"DateAdded"}, DateAdded);
    io.Bound("maxTuningSteps", maxSteps, 0, kMostSteps, 0);
    // Comes after the check of maxSteps, which is the upper limit here and must itself be within
    // range first.
    io.Bound("installedTuningSteps", installedTuningSteps, 0, maxSteps, 0);
    if (const std::size_t most = EnumMembers<Enums::DriveEffect>().size(); detailEffects.size() > most) {
        io.Note("detailEffects",
                fmt::format("{} effects are too many; the first {} are kept", detailEffects.size(), most));
        // Cut to the number of effect kinds, which also bounds how many values GetRatingSum adds
        // up.
        detailEffects.resize(most);
    }
    for (DriveEffect& effect : detailEffects) {
        io.Bound("detailEffects.effectValue", effect.effectValue, -kMostPoints, kMostPoints, 0);
    }
}

}  // namespace kv
