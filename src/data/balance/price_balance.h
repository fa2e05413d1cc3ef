#pragma once

#include <vector>

#include "data/balance/base_b_template.h"
#include "data/detail_main_info.h"

namespace kv {

class PlayerDetail;

/// A detail's prices in cash: a base for its type, times a factor for its class, times one for its grade.
struct PriceBalance : BaseBTemplate {
    struct BasePrice {
        float detailBasePrice = 0.0f;
        float terminateBasePrice = 0.0f;
        float updgradeBasePrice = 0.0f;
        float installMBasePrice = 0.0f;
        KV_FIELDS(detailBasePrice, terminateBasePrice, updgradeBasePrice, installMBasePrice)
    };

    struct Multiplyer {
        float costMultiplyer = 0.0f;
        float terminateMultiplyer = 0.0f;
        float updgradeMultiplyer = 0.0f;
        float installMultiplyer = 0.0f;
        KV_FIELDS(costMultiplyer, terminateMultiplyer, updgradeMultiplyer, installMultiplyer)
    };

    struct Factors {
        BasePrice type;
        Multiplyer klass;
        Multiplyer grade;
    };

    BasePrice engine, compressor, suspension, transmission, wheel, chassis;
    Multiplyer k1, k2, k3, k4, k5, k6;
    Multiplyer g1, g2, g3, g4, g5;

    Factors GetDetailMultiplyer(const DetailMainInfo& info) const;

    /// What a change of setup costs a car that carries these.
    int DetailsCost(const std::vector<DetailMainInfo>& details) const;
    /// These three grow with the detail's installed tuning steps.
    int DetailInstallCost(const PlayerDetail& detail) const;
    int DetailUpgradeCost(const PlayerDetail& detail) const;
    /// What the player gets for selling it.
    int DetailTerminateCost(const PlayerDetail& detail) const;

    KV_FIELDS(version, engine, compressor, suspension, transmission, wheel, chassis, k1, k2, k3, k4, k5, k6, g1, g2, g3,
              g4, g5)
};

}  // namespace kv
