#pragma once

#include <vector>

#include "data/balance/details_balance.h"
#include "tools/balance/balance_tool.h"

namespace kv {

/// Spreads the rating scale over the classes and their grades, for every type of detail and every setup.
class DetailsBalanceTool : public BalanceTool {
public:
    /// A weighted choice of numbers.
    struct DE {
        struct LocalRandom {
            int value = 0;
            int probablility = 0;
        };

        Enums::DriveEffect effect = Enums::DriveEffect::EnginePower;
        std::vector<LocalRandom> values;
    };

    /// The details of one type: by class, then by grade, then by setup.
    struct D {
        struct K {
            struct G {
                struct S {
                    Enums::Setup setup = Enums::Setup::Undefined;
                    std::vector<Detail::DetailEffect> detailEffects;
                    DE tuningSteps{.values = {{2, 4}, {3, 2}, {3, 1}}};
                };

                Enums::Grade grade = Enums::Grade::G1;
                S race{Enums::Setup::Race}, rally{Enums::Setup::Rally}, drift{Enums::Setup::Drift};
            };

            Enums::Klass klass = Enums::Klass::K1;
            G g1{Enums::Grade::G1}, g2{Enums::Grade::G2}, g3{Enums::Grade::G3}, g4{Enums::Grade::G4},
                g5{Enums::Grade::G5};
        };

        Enums::DetailType type = Enums::DetailType::Engine;
        K k1{Enums::Klass::K1}, k2{Enums::Klass::K2}, k3{Enums::Klass::K3}, k4{Enums::Klass::K4}, k5{Enums::Klass::K5},
            k6{Enums::Klass::K6};
    };

    D Engine, Transmission, Suspension, Compressor, Chassis, Wheel;

    DetailsBalanceTool() { R(); }

    /// Makes the six trees anew.
    void R();
    /// Fills the trees, and writes the table made from them.
    DetailsBalance Generate();
};

}  // namespace kv
