/*
 * Draws the gauge of the player's car: the gear, the speed, the zone in which to shift and a row
 * of lit segments. `EnableMe` needs `vehicle` to be set, and works out a shift point for each
 * gear. After that `OnFrame` follows the car, redrawing the zone only when the gear changes and
 * the segments and speed in each frame.
 */
#include "ui/race/rpm.h"

#include "core/my_math.h"
#include "engine/base/containers.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "vehicles/physics/kivo_car_controller_v3.h"

namespace kv {

namespace {

// The shift points are spread between these shares of the engine's top speed.
constexpr float kLowShift = 0.7f;
constexpr float kHighShift = 0.9f;

constexpr float kSweep = 180.0f;         ///< Degrees from a standing engine to its top speed.
constexpr float kArcOffset = 25.0f;      ///< Degrees.
constexpr float kArcStepPerGear = 5.0f;  ///< Degrees.
constexpr float kArcExtraFill = 0.1f;
constexpr float kGearsPerFill = 50.0f;

constexpr float kHeadroom = 15.0f;  ///< km/h that the segments reach beyond the shift speed.
constexpr float kHalfBand = 5.0f;   ///< km/h to either side of it that are green.

}  // namespace

void RPM::EnableMe() {
    const int gears = Count(vehicle->gears);
    gearSpeed.resize(gears);
    for (int i = 0; i < gears; ++i) {
        // With four gears and a top of 8000 the points are 6000, 6400, 6800 and 7200. The last
        // gear gets exactly the high share, while the low one is only the start of the scale.
        gearSpeed[i] = Lerp(kLowShift * vehicle->maxEngineRPM, kHighShift * vehicle->maxEngineRPM,
                            static_cast<float>(i + 1) / static_cast<float>(gears));
    }
    UpdateInfo(0);
    Owner().SetActive(true);
}

void RPM::UpdateInfo(int gear) {
    // An unknown gear changes nothing, not even `shownGear`, so `OnFrame` tries again in the next
    // frame.
    if (!HasIndex(gearSpeed, gear)) return;
    shownGear = gear;
    info->SetText(std::to_string(gear + 1));
    RecommendZone->Owner().SetLocalRotation(Euler(0.0f, 0.0f, RecommendationAngle(gearSpeed[gear], gear)));
    // The slower the gearbox shifts, the longer the arc. With a delay of 0.3, gear index 2 gives
    // 0.3 + 0.1 - 0.04 = 0.36.
    RecommendZone->fillAmount = vehicle->gearShiftingDelay + kArcExtraFill - static_cast<float>(gear) / kGearsPerFill;
}

// Runs from 90 degrees at rest through 0 at half speed to -90 at the top.
float RPM::NeedleAngle(float rpm) const {
    return kSweep / 2.0f - kSweep * rpm / vehicle->maxEngineRPM;
}

// For 6000 of 8000 in gear index 0 this is -135 - 25 = -160 degrees; each higher gear turns it 5
// further.
float RPM::RecommendationAngle(float rpm, int gear) const {
    return -kSweep * rpm / vehicle->maxEngineRPM - kArcOffset - kArcStepPerGear * static_cast<float>(gear);
}

void RPM::OnFrame() {
    // Comes before the check for a car, so the button is right even without one.
    if (gearButton) gearButton->SetActive(Input::HasTouchScreen());
    // `LightSegments` indexes the gears by `currentGear`, and relies on this check.
    if (!vehicle || !HasIndex(vehicle->gears, vehicle->currentGear)) return;
    if (vehicle->currentGear != shownGear) UpdateInfo(vehicle->currentGear);
    LightSegments();
    currentSpeed->SetText(std::to_string(RoundToInt(vehicle->speed)));
}

// Say the shift speed is 185 and there are 16 images: they span 200 km/h, 12.5 each. At 90.7 km/h,
// images 0 to 7 are lit, and 180 to 190 makes images 14 and 15 green. Beyond the span `lastLit`
// passes the last index, which merely lights them all.
void RPM::LightSegments() {
    const auto target = static_cast<float>(vehicle->gears[vehicle->currentGear].targetSpeedForNextGear);
    const auto segmentAt = [&](float speed) {
        return static_cast<int>(
            MyMath::Remap(speed, 0.0f, target + kHeadroom, 0.0f, static_cast<float>(rpmImages.size())));
    };
    const int lastLit = segmentAt(std::trunc(vehicle->speed));
    const int firstGreen = segmentAt(target - kHalfBand);
    const int lastGreen = segmentAt(target + kHalfBand);
    for (int i = 0; i < Count(rpmImages); ++i) {
        const bool lit = i <= lastLit;
        const bool green = i >= firstGreen && i <= lastGreen;
        rpmImages[i]->color = green ? (lit ? GreenActive : GreenPassive) : (lit ? WhiteActive : WhitePassive);
    }
}

}  // namespace kv
