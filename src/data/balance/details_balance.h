#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/balance/base_b_template.h"
#include "data/detail_main_info.h"
#include "data/enum_map.h"
#include "data/randomizer.h"

namespace kv {

/// The ranges from which every owned detail of one kind draws its values.
struct Detail {
    struct DetailEffect {
        Enums::DriveEffect effectTarget = Enums::DriveEffect::EnginePower;
        MinMaxValue valueRange;  ///< Rating points.
        KV_FIELDS(effectTarget, valueRange)
    };

    std::string id;
    std::vector<DetailEffect> detailEffects;
    Weighted<int> tuningSteps;  ///< How often it can be upgraded.
    KV_FIELDS(id, detailEffects, tuningSteps)
};

struct DetailsBalance : BalanceTemplate<Detail> {
    using EffectRanges = EnumMap<Enums::DriveEffect, MinMaxValue>;

    /// Null when the table has no such detail.
    const Detail* Find(std::string_view id) const;
    /// The six G1 details that come with a setup, in table order.
    std::vector<Detail> GetDefaultDetailsForVehicle(Enums::Klass vehClass, Enums::Setup set) const;
    /// The details whose id contains every one of the texts.
    std::vector<Detail> GetDetails(const std::vector<std::string>& characteristics) const;

    /// What details worth 0 and 1000 points add to a car's raw values. Empty for `Undefined`.
    static const EffectRanges& GetMinMaxDriveEffects(Enums::Setup setup = Enums::Setup::Rally);
    /// A step's worth of each raw value. Upgrades do not use it: they add rating points.
    static const DriveEffects& GetUpgradeDriveEffectStep();
};

}  // namespace kv
