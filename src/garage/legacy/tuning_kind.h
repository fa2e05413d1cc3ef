#pragma once

#include <array>
#include <string_view>

#include "vehicles/tunable_car.h"

namespace kv {

/// An entry of the older tuning screen.
struct TuningKind {
    static constexpr int kFast = 0;  ///< The id of the entry that moves all nine tunings together.
    static constexpr int kEngine = 1;
    static constexpr int kWheelsBase = 7;
    static constexpr int kSuspensionLength = 8;

    VehicleUtility::Tuning TunableCar::*tuning = nullptr;  ///< Null for the fast tuning.
    std::string_view titleTerm;
    std::string_view infoTerm;
};

/// By id.
inline constexpr std::array<TuningKind, 10> kTuningKinds{{
    {nullptr, "FastTuning", "FastTuningInfo"},
    {&TunableCar::Engine, "Engine", "EngineInfo"},
    {&TunableCar::Supercharger, "Supercharger", "SuperchargerInfo"},
    {&TunableCar::Mass, "Mass", "MassInfo"},
    {&TunableCar::Transmission, "Transmission", "TransmissionInfo"},
    {&TunableCar::Brakes, "Brakes", "BrakesInfo"},
    {&TunableCar::WheelsAngle, "WheelsAngle", "WheelsAngleInfo"},
    {&TunableCar::WheelsBase, "WheelsBase", "WheelsBaseInfo"},
    {&TunableCar::SuspensionLength, "SuspensionLength", "SuspensionLengthInfo"},
    {&TunableCar::SuspensionStrength, "SuspensionHardness", "SuspensionStrengthInfo"},
}};

}  // namespace kv
