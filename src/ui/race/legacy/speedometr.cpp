/*
 * Looks up the text and the car once at the start, then writes the speed every frame, cut to a
 * whole number: 87.9 shows as 87.
 */
#include "ui/race/legacy/speedometr.h"

#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "vehicles/physics/kivo_car_controller_v3.h"

namespace kv {

void speedometr::OnStart() {
    if (const Object* tagged = Scenes::FindByTag("Speed")) speedText = tagged->Find<Text>();
    car = Owner().Find<Kivo_CarControllerV3>();
}

void speedometr::OnFrame() {
    if (speedText && car) speedText->SetText(std::to_string(static_cast<int>(car->speed)));
}

}  // namespace kv
