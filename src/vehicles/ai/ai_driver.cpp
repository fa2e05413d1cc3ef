/*
 * Turns route progress into control inputs once per physics step, through a driver that is built
 * when progress is first available.
 */
#include "vehicles/ai/ai_driver.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "vehicles/ai/waypoint_navigator.h"
#include "vehicles/physics/kivo_car_controller_v3.h"

namespace kv {

void AIDriver::OnStart() {
    car = Owner().Get<Kivo_CarControllerV3>();
    navigator = Owner().Get<WaypointNavigator>();
    inputs = Owner().Get<AICarInputs>();
}

void AIDriver::OnPhysicsStep() {
    const RouteProgress* progress = navigator->Progress();
    if (progress == nullptr) return;
    // Comes before the control check, so the route is planned while the car still waits. The style
    // is copied here.
    if (!driver) driver.emplace(*car, progress->Road(), style, obstacleLayers);
    if (!car->canControl) return;

    raceMayStart = true;
    // The cast assigns only the pedals and steering and leaves the other inputs alone.
    static_cast<DriverControls&>(*inputs) = driver->Drive(*progress, Time::Delta());
    inputs->gear = AICarInputs::kForwardGear;
}

}  // namespace kv
