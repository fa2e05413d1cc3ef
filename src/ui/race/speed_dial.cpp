#include "ui/race/speed_dial.h"

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "race/level_manager.h"
#include "ui/race/game_canvas.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/vehicle_manager.h"

namespace kv {

namespace {
constexpr float kResponse = 14.0f;  ///< Share of the gap that the arc closes in a second.
constexpr float kReddening = 0.1f;  ///< Share of the arc over which its colour changes.
}  // namespace

void SpeedDial::OnFrame() {
    if (!gameCanvas->levelManager) return;
    const Kivo_CarControllerV3& car = *gameCanvas->levelManager->playerVehicle->vehicle;
    revs->fillAmount = Lerp(revs->fillAmount, Clamp01(car.engineRPM / car.maxEngineRPM), kResponse * Time::Delta());
    revs->color = Lerp(normal, redline, InverseLerp(kRedlineStart - kReddening, kRedlineStart, revs->fillAmount));

    const int engaged = car.direction < 0 ? kReverse : car.currentGear + 1;
    if (engaged == shownGear) return;
    shownGear = engaged;
    gear->SetText(engaged == kReverse ? "R" : std::to_string(engaged));
}

}  // namespace kv
