/*
 * Ties a car's scene parts, tuning ranges and prices together, and moves its looks between the
 * saved record and the live parts. SetupTrackCar has to come first, because the rest reaches the
 * parts through the pointers it finds. GarageNewSetup then reads the record, and SetToNewStyling
 * writes the current choices back into the same styling set. The paint and stance methods change
 * only materials and wheels, so something tried on in the garage leaves the record as it was.
 */
#include "core/my_math.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "vehicles/lights/light_system.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "vehicles/player_vehicle.h"
#include "vehicles/styling/painter.h"
#include "vehicles/styling/styling_parts.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_settings.h"
#include "vehicles/vehicle_utility.h"

namespace kv {
namespace {

float ValueAtStep(int step, Vec2 range) {
    return MyMath::Remap(static_cast<float>(step), 0.0f, VehicleUtility::kTuningSteps, range.x, range.y);
}

/// The wheels' models hang from the hubs, and not from their styling part.
std::vector<DetailToPaint*> RimMarkers(const Wheels& wheels) {
    // Goes through every wheel type and not just the chosen one, so rims that are not on show get
    // the paint too.
    std::vector<DetailToPaint*> markers;
    for (const Ref<WheelType>& type : wheels.wheelTypes) {
        for (const Ref<Object>& model : type->wheelsModels) {
            const std::vector<DetailToPaint*> found = model->FindAllInChildren<DetailToPaint>();
            markers.insert(markers.end(), found.begin(), found.end());
        }
    }
    return markers;
}

}  // namespace

void VehicleManager::SetupTrackCar() {
    Object& car = Owner();
    if (!vehicle) vehicle = car.Find<Kivo_CarControllerV3>();
    Bodies = car.FindInChildren<kv::Bodies>();
    Roofs = car.FindInChildren<kv::Roofs>();
    Hoods = car.FindInChildren<kv::Hoods>();
    Spoilers = car.FindInChildren<kv::Spoilers>();
    // The wheels' setup runs before the pointer is taken, as it can leave two Wheels under the car
    // for the rest of the frame; a pointer taken earlier could be to the one on its way out.
    car.FindInChildren<kv::Wheels>()->InitialSetup();
    for (kv::Wheels* wheels : car.FindAllInChildren<kv::Wheels>()) {
        if (wheels->IsEnabled()) Wheels = wheels;  // The one that has moved away lingers until the frame ends.
    }

    // Ranges go before prices: SetupMaxMin replaces each tuning group whole, and would wipe the
    // price and step count that SetupPrices writes into it. Both need the part pointers above,
    // since the prices also go to the styling parts.
    VehicleUtility::SetupMaxMin(*this);
    VehicleUtility::SetupPrices(*this);
    for (const Enums::StylingPart part : EnumValues<Enums::StylingPart>()) StylingPart(part).InitialSetup();
}

void VehicleManager::BasicSetup() {
    vehicle->AwakeGarage();
    lightSystem->Setup(/*inGarage=*/true);
    // Filled from the part pointers, so SetupTrackCar must have found them by now.
    allStylingParts = {Bodies, Roofs, Hoods, Spoilers, Wheels};
}

// Ownership of the record is shared with the caller, so what SetToNewStyling stores later is seen
// by both.
void VehicleManager::GarageNewSetup(std::shared_ptr<PlayerVehicle> owned) {
    playerVehicle = std::move(owned);
    ID = playerVehicle->id;
    GetFromNewStyling();
}

// Styling

StylingDetailBase& VehicleManager::StylingPart(Enums::StylingPart part) const {
    // The enum's number is the index, so the array must keep the enum's order. A number past the
    // last entry throws std::out_of_range, but a part that was not found is not caught here.
    return **std::array{&Bodies, &Roofs, &Hoods, &Spoilers, &Wheels}.at(static_cast<std::size_t>(part));
}

VehicleUtility::Details& VehicleManager::Styling(Enums::StylingPart part) {
    return StylingPart(part);
}

void VehicleManager::GetFromNewStyling() {
    const VehicleStylingData& record = playerVehicle->vehicleStyling;
    const int set = record.currentStylingSet;
    for (const auto& [part, stored] : record.stylingParts) {
        VehicleUtility::Details& group = Styling(part);
        for (int i = 0; i < Count(group.AwalibleDetails); ++i) {
            group.AwalibleDetails[i].doHave = Contains(stored.stylingPartItemsHave, i);
        }
        // The stored id may not fit this model's variants: with four of them, a stored 6 falls
        // back to variant 0.
        const int chosen = stored.stylingPartItemInSet[set];
        group.currentId = HasIndex(group.AwalibleDetails, chosen) ? chosen : 0;
    }
    BodyColor.currentColor = record.carColors[set].GetColor();
    WheelsColor.currentColor = record.wheelsColors[set].GetColor();
}

void VehicleManager::SetToNewStyling() {
    VehicleStylingData& record = playerVehicle->vehicleStyling.EditInSaveMode();
    const int set = record.currentStylingSet;
    for (auto& [part, stored] : record.stylingParts) {
        const VehicleUtility::Details& group = Styling(part);
        // Rebuilt from the flags, so the list comes out in ascending order and without ids the
        // model has no variant for: {0, 2, 9} read into a car with four variants is written back
        // as {0, 2}.
        stored.stylingPartItemsHave.clear();
        for (int i = 0; i < Count(group.AwalibleDetails); ++i) {
            if (group.AwalibleDetails[i].doHave) stored.stylingPartItemsHave.push_back(i);
        }
        stored.stylingPartItemInSet[set] = group.currentId;
    }
    // MyColor has no alpha, so whatever the live colour holds, it is read back with an alpha of 1.
    record.carColors[set] = VehicleStylingData::MyColor(BodyColor.currentColor);
    record.wheelsColors[set] = VehicleStylingData::MyColor(WheelsColor.currentColor);
    playerVehicle->MarkChanged();
}

void VehicleManager::ResetToDefaultStyling() {
    for (const auto& part : {Bodies, Hoods, Roofs, Spoilers}) part->SetCurrentDetail();
    ResetToCurrentWheels();
}

void VehicleManager::ResetToCurrentWheels() {
    Wheels->SetCurrentDetail();
}

// Paint

void VehicleManager::PaintItem(std::span<DetailToPaint* const> markers, const CarColor& color) {
    // One new material is shared by all the markers of a call, so the body and the rims, painted
    // in separate calls, do not affect each other.
    const MaterialPtr paint = std::make_shared<Material>();
    Painter::Paint(*paint, color);
    for (DetailToPaint* marker : markers) marker->Wear(paint);
}

void VehicleManager::PaintCar(const VehicleUtility::CarSetup& setup) {
    Paint(setup.carColor, setup.wheelsColor);
}

void VehicleManager::Paint(const CarColor& body, const CarColor& rims) {
    PaintItem(vehicle->chassis->FindAllInChildren<DetailToPaint>(), body);
    PaintItem(RimMarkers(Wheels->Owner().Get<kv::Wheels>()), rims);
}

// The stance

void VehicleManager::UpdateSuspension(int step) {
    for (Kivo_WheelCollider* wheel : Owner().FindAllInChildren<Kivo_WheelCollider>()) {
        wheel->wheelCollider().suspensionSpring.targetPosition = ValueAtStep(step, Settings().SuspensionLength);
        wheel->WheelAlign();
    }
}

void VehicleManager::UpdateWheelsBase(int step) {
    for (Kivo_WheelCollider* wheel : Owner().FindAllInChildren<Kivo_WheelCollider>()) {
        Vec3 position = wheel->Owner().LocalPosition();
        // The sign keeps each wheel on its own side: a value of 0.8 moves wheels at -0.7 and 0.7
        // to -0.8 and 0.8. The distance is set and not added, so repeated calls do not drift.
        position.x = ValueAtStep(step, Settings().WheelsBase) * (position.x > 0.0f ? 1.0f : -1.0f);
        wheel->Owner().SetLocalPosition(position);
        wheel->WheelAlign();
    }
}

// Previewing a step leaves installedStep alone, so this takes the car back from any preview.
void VehicleManager::ShowInstalledStance() {
    UpdateWheelsBase(WheelsBase.installedStep);
    UpdateSuspension(SuspensionLength.installedStep);
}

}  // namespace kv
