#include "garage/legacy/car_info.h"

#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "garage/shop/hub_access.h"
#include "vehicles/legacy/car_settings.h"
#include "vehicles/legacy/vehicle.h"

namespace kv {

using namespace Shop;

namespace {

constexpr float kBarSmoothing = 0.05f;  ///< s
constexpr int kInstalledSteps = 1;      ///< The state for `ResetTuningTo`.

}  // namespace

void CarInfo::ShowInfoForVehicle(Vehicle& CurrentVehicle) {
    veh = CurrentVehicle;
    UpdateSliders(*veh);
    CarName->SetText(veh->fullName);
    CarClass->SetText(std::string(EnumName(veh->CarType)));

    const bool owned = veh->DoHave();
    CarPrice->Owner().SetActive(!owned);
    MinimumPlayerLevel->Owner().SetActive(!owned);
    TuningBtn->SetActive(owned);
    StylingBtn->SetActive(owned);
    if (owned) return;

    MinPlayerLvl->SetText(std::to_string(veh->MinDriverLevel));
    CarPriceTxt->SetText(std::to_string(veh->Price));
    MinimumPlayerLevel->color = Player().GetLevel() >= veh->MinDriverLevel ? Awalible : notAwalible;
    CarPrice->color = Player().GetMoney() >= veh->Price ? Awalible : notAwalible;
}

void CarInfo::UpdateSliders(const Vehicle& car) {
    toAcceleration = car.AccelerationRating;
    toControl = car.ControlRating;
    toStability = car.StabilityRating;
}

void CarInfo::UpdateSliders(const CarSettings& car) {
    toAcceleration = car.accelerationRating;
    toControl = car.controlRating;
    toStability = car.stabilityRating;
}

void CarInfo::DriveType(Garage::DriveType type) {
    DriveTypeIm->sprite = DriveTypeSprites.at(static_cast<std::size_t>(type));
}

void CarInfo::PreviewFastTuning(int level, bool on) {
    if (on) return FastTunning(level);
    ShowGreenPreview({veh->AccelerationRating, veh->ControlRating, veh->StabilityRating});
    veh->ResetTuningTo(kInstalledSteps);
    veh->ResetToCurrentWheels();
}

void CarInfo::FastTunning(int iteration) {
    ShowGreenPreview(veh->GetPreviewForTuning(iteration));
}

void CarInfo::ShowGreenPreview(const Ratings& ratingPreview) {
    greenAccel = ratingPreview[0];
    greenControl = ratingPreview[1];
    greenStability = ratingPreview[2];
}

void CarInfo::OnFrame() {
    const std::pair<Slider&, float> bars[] = {{*AccelerationSlider, toAcceleration}, {*ControlSlider, toControl},
                                              {*StabilitySlider, toStability},       {*AccelerationGreen, greenAccel},
                                              {*ControlGreen, greenControl},         {*StabilityGreen, greenStability}};
    for (int i = 0; i < Count(bars); ++i) {
        const auto& [bar, target] = bars[i];
        bar.SetValue(SmoothDamp(bar.Value(), target, velocities[i], kBarSmoothing, Time::Delta()));
    }
}

}  // namespace kv
