#include "garage/legacy/tunning_progress.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/containers.h"
#include "engine/ui/text.h"
#include "garage/legacy/vehicle_info.h"

namespace kv {

namespace {

using VehicleUtility::TunedValue;

/// A value is shown as `round(value * scale) / divisor`.
struct Readout {
    TunedValue detail;
    std::string_view term;
    float scale = 1.0f;  ///< 0 leaves it unrounded.
    float divisor = 1.0f;
};

constexpr Readout kReadouts[] = {
    {TunedValue::EnginePower, "EngineInfo"},
    {TunedValue::Mass, "MassInfo"},
    {TunedValue::SuspensionDistance, "SuspensionLengthInfo", 1000.0f, 10.0f},
    {TunedValue::SuspensionSpring, "SuspensionStrengthInfo"},
    {TunedValue::MaxSpeed, "SuperchargerInfo"},
    {TunedValue::TransmissionSpeed, "TransmissionInfo", 0.0f},
    {TunedValue::MaxWheelsAngle, "WheelsAngleInfo", 100.0f, 100.0f},
    {TunedValue::BrakesPower, "BrakesInfo"},
    {TunedValue::XOffset, "WheelsBaseInfo", 100.0f, 100.0f},
};

}  // namespace

void TunningProgress::Init(int ins, int lastStep) {
    installed = installNew = ins;
    max = lastStep;
}

int TunningProgress::PlusOrMinusUpdate(bool plus) {
    const int move = plus ? (installNew < max ? 1 : 0) : (installNew > 0 ? -1 : 0);
    installNew += move;
    return move;
}

void TunningProgress::UpdateProgressStep(int Installed, int Max) {
    Progress->SetText(fmt::format("{}/{}", Installed, Max));
    installed = Installed;
    max = Max;
    const float value = currentTunning->Items.at(0).GetPreiewValue(Installed, currentTunning->Iterations);
    InfoTxt->SetText(VehicleInfo::ConvertValue(value));
}

void TunningProgress::SetupInfoText(const VehicleUtility::Tuning& t) {
    const auto* mass = t.GetItem(TunedValue::Mass);
    TuningName->SetText(mass ? "Mass" : "Tuning name");
    InfoTxt->SetText(mass ? fmt::to_string(mass->GetValue()) : "0");
}

void TunningProgress::SetTuningInfo(TunedValue detail) {
    const auto* item = currentTunning->GetItem(detail);
    if (item == nullptr) return;

    DefaultValue = item->GetValue();
    const Readout* readout = FindIf(kReadouts, [detail](const Readout& each) { return each.detail == detail; });
    const bool rounded = readout && readout->scale > 0.0f;
    TuningName->SetTerm(std::string(readout ? readout->term : ""));
    InfoTxt->SetText(
        fmt::to_string(rounded ? std::nearbyint(DefaultValue * readout->scale) / readout->divisor : DefaultValue));
}

}  // namespace kv
