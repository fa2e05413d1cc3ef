/*
 * Dresses and paints the car, and applies its tuning. `GetAllMeshes` gathers the variants of each
 * part, and the styling calls then show one of each by its index. Painting works on the markers
 * that are shown at that moment, so styling has to be chosen first. The marker lists found for
 * painting are shared with the backup and restoring of materials.
 */
#include "race/legacy/car_game_manager.h"

#include "core/game_manager.h"
#include "engine/base/containers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "vehicles/styling/painter.h"
#include "vehicles/styling/styling_parts.h"

namespace kv {
namespace {

// The order of the children gives each variant its index, so reordering them changes what a stored
// styling list shows.
CarGameManager::Variants ChildrenOf(const Object& parent) {
    return {parent.Children().begin(), parent.Children().end()};
}

// A car without this part gets an empty list, which `SetCurrentItem` passes over.
template <class Part>
CarGameManager::Variants VariantsOf(const Object& car) {
    const Part* part = car.FindInChildren<Part>();
    return part ? ChildrenOf(part->Owner()) : CarGameManager::Variants();
}

std::vector<Ref<DetailToPaint>> ShownMarkersUnder(Object& parent) {
    std::vector<Ref<DetailToPaint>> markers;
    for (DetailToPaint* marker : parent.FindAllInChildren<DetailToPaint>()) {
        if (marker->Owner().IsActive()) markers.emplace_back(marker);
    }
    return markers;
}

// Returned by reference, so that `RestoreMaterials` can write through it.
std::vector<MaterialPtr>& MaterialsOf(const DetailToPaint& marker) {
    return marker.Owner().Get<MeshRenderer>().materials;
}

}  // namespace

void CarGameManager::Configure(std::span<const int> items, std::span<const float> tunning) {
    ShowStyling(items);
    if (Count(tunning) >= CarSettings::kValueCount) ApplyTuning(tunning);
}

void CarGameManager::ShowStyling(std::span<const int> items) {
    // Leaving before any change keeps `StylingItems` in step with what is shown.
    if (Count(items) < CarSettings::kItemCount) return;
    SetCurrentItem(Bodies, items[CarSettings::kBody]);
    SetCurrentItem(Hoods, items[CarSettings::kHood]);
    SetCurrentItem(Roofs, items[CarSettings::kRoof]);
    SetCurrentItem(Spoilers, items[CarSettings::kSpoiler]);
    SetCurrentWheels(items[CarSettings::kWheels]);
    // Kept for `SaveData`. The new list is complete before it replaces the old one, so `items` may
    // even be a view of `StylingItems`.
    StylingItems = std::vector<int>(items.begin(), items.end());
}

void CarGameManager::ApplyTuning(std::span<const float> tunning) {
    using enum CarSettings::Value;
    // Tuning may arrive before `Setup`, so the controller is looked up here as well.
    BindController();
    Kivo_CarControllerV3& car = *carController;
    car.rigid->SetMass(tunning[kMass]);
    car.engineTorque = tunning[kEnginePower];
    car.maxspeed = tunning[kMaxSpeed];
    car.brakeTorque = tunning[kBrakesPower];
    car.gearShiftingDelay = tunning[kTransmissionSpeed];
    car.steerAngle = car.orgSteerAngle = tunning[kMaxWheelsAngle];
    car.highspeedsteerAngle = tunning[kMinWheelsAngle];
    car.highspeedsteerAngleAtspeed = tunning[kMinWheelsAngleSpeed];

    // The controller's own list is kept if it has one; otherwise the wheels are collected from the
    // car, as the loop below needs them.
    if (car.allWheelColliders.empty()) {
        const auto found = Owner().FindAllInChildren<Kivo_WheelCollider>();
        car.allWheelColliders.assign(found.begin(), found.end());
    }
    for (const auto& wheel : car.allWheelColliders) {
        Vec3 position = wheel->Owner().LocalPosition();
        // The sign keeps each wheel on its side: with an offset of 0.8, a wheel at -0.7 moves to
        // -0.8 and one at 0.7 to 0.8. A wheel at exactly 0 goes to the negative side.
        position.x = position.x > 0.0f ? tunning[kXOffset] : -tunning[kXOffset];
        wheel->Owner().SetLocalPosition(position);
        wheel->wheelCollider().suspensionSpring = {.spring = tunning[kSuspensionSpring],
                                                   .damper = tunning[kSuspensionDamp],
                                                   .targetPosition = tunning[kSuspensionDistance]};
    }
}

void CarGameManager::SetCurrentItem(const Variants& variants, int index) {
    // At most one variant matches, and an index such as -1 matches none.
    for (int i = 0; i < Count(variants); ++i) variants[i]->SetActive(i == index);
}

void CarGameManager::SetCurrentWheels(int index) {
    for (const WheelsModels& wheel : WheelsM) SetCurrentItem(wheel.Models, index);
}

void CarGameManager::GetAllMeshes() {
    // The `kv::` is needed, because inside this class the plain name means the member list.
    Bodies = VariantsOf<kv::Bodies>(Owner());
    Hoods = VariantsOf<kv::Hoods>(Owner());
    Roofs = VariantsOf<kv::Roofs>(Owner());
    Spoilers = VariantsOf<kv::Spoilers>(Owner());

    const Variants hubs = VariantsOf<Wheels>(Owner());
    // There are always `kGhostWheels` entries. Missing hubs leave theirs empty, and surplus hubs
    // are ignored.
    WheelsM.assign(kGhostWheels, {});
    for (int i = 0; i < std::min(kGhostWheels, Count(hubs)); ++i) WheelsM[i].Models = ChildrenOf(*hubs[i]);
}

void CarGameManager::FindPaintable() {
    // `carTransform` must be bound by now, through `Setup` or a full tuning list.
    _mesh = ShownMarkersUnder(*carTransform);
    if (const auto* wheels = Owner().FindInChildren<Wheels>()) _wheelsMesh = ShownMarkersUnder(wheels->Owner());
}

void CarGameManager::PaintCar(const CarSettings& /*settings*/) {
    FindPaintable();
    PaintItem2(_mesh, /*random=*/true);
    PaintItem2(_wheelsMesh, /*random=*/true);
}

void CarGameManager::PaintItem2(std::span<const Ref<DetailToPaint>> details, bool /*random*/) {
    // The colour is drawn once per call, so all details of one list match, while body and wheels
    // may differ.
    const MaterialPtr paint = GameManager::Access->painter->PaintToRandomColor();
    for (const auto& detail : details) detail->Wear(paint);
}

void CarGameManager::BackupMaterials() {
    // The originals are stored on the markers themselves, so a second backup after painting would
    // overwrite them with the paint.
    FindPaintable();
    for (const auto* markers : {&_mesh, &_wheelsMesh}) {
        for (const auto& marker : *markers) marker->originalMaterials = MaterialsOf(*marker);
    }
}

// It relies on an earlier `BackupMaterials` and does not search again, so a marker hidden since
// then is still restored.
void CarGameManager::RestoreMaterials() {
    for (const auto* markers : {&_mesh, &_wheelsMesh}) {
        for (const auto& marker : *markers) MaterialsOf(*marker) = marker->originalMaterials;
    }
}

void CarGameManager::PaintCarToGhost() {
    const MaterialPtr& glass = GameManager::Access->painter->GhostMaterial;
    for (MeshRenderer* renderer : Owner().FindAllInChildren<MeshRenderer>()) {
        // Every slot is filled and their number stays the same, so no part of a mesh keeps its old
        // material.
        std::fill(renderer->materials.begin(), renderer->materials.end(), glass);
    }
}

}  // namespace kv
