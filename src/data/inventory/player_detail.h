#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/detail_main_info.h"
#include "data/enum_map.h"
#include "data/inventory/player_data_items.h"

namespace kv {

struct Detail;

struct DriveEffect {
    Enums::DriveEffect effectTarget = Enums::DriveEffect::EnginePower;
    int effectValue = 0;  ///< Rating points.
    KV_FIELDS(effectTarget, effectValue)
};

/// An owned detail. Its effects and its number of tuning steps are drawn once, when it is made.
class PlayerDetail : public PlayerDataItem {
public:
    /// What one tuning step adds to every effect.
    static constexpr int kPointsPerStep = 10;

    std::string ID;           ///< The id of its kind, such as "Engine.K3.G2.Drift"; not unique.
    std::string installedOn;  ///< The car's id; empty while the detail is free.
    int installedTuningSteps = 0;
    std::vector<DriveEffect> detailEffects;  ///< At step 0.
    std::int64_t DateAdded = 0;              ///< Saved, but never set.

    PlayerDetail() = default;
    explicit PlayerDetail(const Detail& record, std::string carId = {});

    int maxTuningSteps() const { return maxSteps; }
    const DetailMainInfo& detailMainInfo() const;

    /// One more step, up to the last. The caller marks the container.
    void Upgrade();

    DriveEffects GetDriveEffects() const { return GetDriveEffects(installedTuningSteps); }
    DriveEffects GetDriveEffects(int steps) const;
    /// The sum of its four ratings. Cheap enough to sort by.
    int GetRatingSum() const;

    void Fields(RecordIo& io);

private:
    int maxSteps = 0;
    mutable DetailMainInfo identity;  ///< Parsed from `ID` on first use.
};

using PlayerDetails = std::vector<std::shared_ptr<PlayerDetail>>;

}  // namespace kv
