/*
 * Settles which variant of a styling part is chosen and keeps the wheel models in step with it.
 * `Wheels::InitialSetup` collects the wheel variants first, and `SetCurrentDetail` then switches
 * their models by index. A variant's position in `wheelTypes` must therefore match its position in
 * `AwalibleDetails`.
 */
#include "vehicles/styling/styling_parts.h"

#include "engine/base/containers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

constexpr std::string_view kWheelsContainer = "WheelsContainer";

Object& ContainerUnder(Object& parent) {
    Object* const* found =
        FindIf(parent.Children(), [](const Object* child) { return child->name == kWheelsContainer; });
    return found ? **found : parent.AddChild(std::string(kWheelsContainer));
}

}  // namespace

void StylingDetailBase::SetNewDetail() {
    // The variant on show becomes the choice, so a preview made by `Show` is kept.
    currentId = lastId;
    AwalibleDetails.at(currentId).doHave = true;
}

Vec3 StylingDetailBase::GetCenterPosition() const {
    return AwalibleDetails.at(0).DetailsMesh->Parent()->Position();
}

void WheelType::ChangeWheelsState(bool shown) {
    for (const Ref<Object>& model : wheelsModels) {
        if (model) model->SetActive(shown);
    }
}

void Wheels::InitialSetup() {
    if (Owner().Parent() != nullptr && Owner().FindInChildren<MeshRenderer>() != nullptr) {
        ContainerUnder(*Owner().Parent()).Add<Wheels>();
        SetEnabled(false);
        Destroy();
        return;
    }
    StylingPartOf::InitialSetup();
    const std::vector<WheelType*> found = Owner().FindAllInChildren<WheelType>();
    wheelTypes.assign(found.begin(), found.end());
}

void Wheels::SetCurrentDetail() {
    // Runs first because it turns an invalid `currentId` into 0: with three variants and a choice
    // of 7, the loop then shows the models of variant 0 and hides the rest.
    StylingPartOf::SetCurrentDetail();
    for (int i = 0; i < Count(wheelTypes); ++i) wheelTypes[i]->ChangeWheelsState(i == currentId);
}

}  // namespace kv
