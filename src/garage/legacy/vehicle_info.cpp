#include "garage/legacy/vehicle_info.h"

#include <fmt/format.h>

#include <cmath>

#include "core/game_manager.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "garage/legacy/tuning_kind.h"
#include "garage/legacy/vehicle_tuning.h"
#include "services/analytics/analytics_manager.h"
#include "ui/menus/garage_ui.h"
#include "ui/widgets/color_toggler.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_settings.h"

namespace kv {

namespace {

constexpr float kBarSmoothing = 0.2f;  ///< s
constexpr float kLargestWithDecimals = 100.0f;

}  // namespace

void VehicleInfo::UpdateVehicleInfo(VehicleManager& newVehicle) {
    currentVehicle = newVehicle;
    carName->SetText(newVehicle.Settings().fullName);
    carClass->SetText(std::string(EnumName(newVehicle.Settings().CarType)));
    FastTuning.value->SetText(
        fmt::format("{}/{}", newVehicle.GetFastTuningIteration(/*current=*/true), VehicleUtility::kTuningSteps));
    for (int id = TuningKind::kEngine; id < Count(items); ++id) {
        items[id]->value->SetText(ConvertValue((newVehicle.*kTuningKinds[id].tuning).Items.at(0).GetValue()));
    }
}

std::string VehicleInfo::ConvertValue(float val) {
    return fmt::to_string(val > kLargestWithDecimals ? std::nearbyint(val) : std::nearbyint(val * 100.0f) / 100.0f);
}

void VehicleInfo::OnFrame() {
    if (!currentVehicle) return;
    for (int id = TuningKind::kEngine; id < Count(items); ++id) {
        Slider& bar = *items[id]->progressSlider;
        const float rating = (*currentVehicle.*kTuningKinds[id].tuning).rating;
        bar.SetValue(SmoothDamp(bar.Value(), rating, temp[id - 1], kBarSmoothing, Time::Delta()));
    }
}

void VehicleInfo::OpenItem(int id) {
    if (HasIndex(items, id)) ChangeColorState(items[id]);
}

void VehicleInfo::ChangeColorState(const TuningItem* item) {
    for (TuningItem* each : items) each->ValueBackground->ChangeState(each == item);
}

void VehicleInfo::SetItemsInteractable(bool isOn) {
    for (int id = TuningKind::kEngine; id < Count(items); ++id) items[id]->button->interactable = isOn;
    FastTuning.button->Owner().SetActive(isOn);
    ChangeColorState(nullptr);
}

void VehicleInfoWidget::OpenItem(int id) {
    vehicleInfo->OpenItem(id);
    garageUI->vehicleTuning->SelectTuningItem(id);
}

void VehicleOverview::ShareScreenshot() const {
    GameManager::Access->AnalyticsManager->OnShare(AnalyticsParam);
}

}  // namespace kv
