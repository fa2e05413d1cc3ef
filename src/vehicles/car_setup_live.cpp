// What a `CarSetup` takes from a live car and gives to one.

#include "engine/base/containers.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "vehicles/car_setup.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "vehicles/tunable_car.h"
#include "vehicles/vehicle_settings.h"

namespace kv::VehicleUtility {

using Enums::StylingPart;

CarSetup::CarSetup(const TunableCar& car) {
    SetDataFromVehicle(car);
}

// The tuning lists are replaced whole, but the styling loop writes only entries 1 to 5 of
// `currentItems`, so entries 0 and 6 keep what they held.
void CarSetup::SetDataFromVehicle(const TunableCar& car) {
    doHaveVehicle = car.DoHave();
    vehicleName = car.Settings().CarName;
    carColor = car.BodyColor.currentColor;
    wheelsColor = car.WheelsColor.currentColor;
    TunningMaxSteps = car.GetMaxIterationsTunningData();
    TunningProgress = car.GetTunningData();
    for (const StylingPart part : EnumValues<StylingPart>()) {
        const Details& variants = car.Styling(part);
        ChooseVariant(part, variants.currentId);
        std::vector<bool> owned;
        // One flag for each variant in the car's own order, so that an index means the same
        // variant when `Configurate` reads it back.
        for (const Detail& variant : variants.AwalibleDetails) owned.push_back(variant.doHave);
        SetOwnedFlags(part, std::move(owned));
    }
}

void CarSetup::Configurate(TunableCar& car) const {
    car.Get(doHaveVehicle);
    // An unset paint leaves the car the colour that it already has.
    if (wheelsColor.IsSet()) car.WheelsColor.currentColor = wheelsColor;
    if (carColor.IsSet()) car.BodyColor.currentColor = carColor;
    for (const StylingPart part : EnumValues<StylingPart>()) {
        Details& variants = car.Styling(part);
        variants.currentId = ChosenVariant(part);
        const std::vector<int> owned = OwnedVariants(part);
        // Writes each flag either way, so a variant that the record does not list becomes not
        // owned. Owned numbers beyond the car's variants are ignored.
        for (int i = 0; i < Count(variants.AwalibleDetails); ++i)
            variants.AwalibleDetails[i].doHave = Contains(owned, i);
    }
    // Both arguments are lists of int, so swapping them would still compile: the highest steps
    // bought come first, then the installed ones.
    car.SetTunningData(TunningMaxSteps, TunningProgress);
    car.ShowInstalledStance();
}

void CarSetup::ConfigurateForRace(TunableCar& car, Kivo_CarControllerV3& controller) const {
    using enum TuningGroup;
    for (const StylingPart part : EnumValues<StylingPart>()) car.Styling(part).Show(ChosenVariant(part));
    car.WheelsColor.currentColor = wheelsColor;
    car.BodyColor.currentColor = carColor;

    const VehicleSettings& ranges = car.Settings();
    controller.rigid->SetMass(TunedValue(Mass, ranges.Mass));
    controller.brakeTorque = TunedValue(Brakes, ranges.Brakes);
    controller.engineTorque = TunedValue(Engine, ranges.Engine);
    controller.gearShiftingDelay = TunedValue(Transmission, ranges.Transmission);
    // Both fields take the same tuned value, so neither keeps a top speed from before the tuning.
    controller.maxspeed = controller.orgMaxSpeed = TunedValue(Supercharger, ranges.Supercharger);
    controller.orgSteerAngle = TunedValue(WheelsAngle, ranges.WheelsAngle);

    // The loop below needs the wheels. If the controller's list is still empty, they are gathered
    // from its child objects here, as otherwise no wheel would get its position or suspension.
    if (controller.allWheelColliders.empty()) {
        const auto found = controller.Owner().FindAllInChildren<Kivo_WheelCollider>();
        controller.allWheelColliders.assign(found.begin(), found.end());
    }
    for (const Ref<Kivo_WheelCollider>& wheel : controller.allWheelColliders) {
        Vec3 position = wheel->Owner().LocalPosition();
        // The tuned value is a distance from the middle, and the old sign of x keeps the wheel on
        // its side: with 0.8, a wheel at -0.7 moves to -0.8 and one at 0.7 to 0.8. Height and
        // lengthwise position stay.
        position.x = TunedValue(WheelsBase, ranges.WheelsBase) * (position.x > 0.0f ? 1.0f : -1.0f);
        wheel->Owner().SetLocalPosition(position);
        // Spring and damper follow the same installed step, each through its own range, so they
        // change together. The target position depends on the separate length step.
        wheel->wheelCollider().suspensionSpring = {
            .spring = TunedValue(SuspensionStrength, ranges.SuspensionStrength),
            .damper = TunedValue(SuspensionStrength, ranges.SuspensionDamp),
            .targetPosition = TunedValue(SuspensionLength, ranges.SuspensionLength)};
    }
}

}  // namespace kv::VehicleUtility
