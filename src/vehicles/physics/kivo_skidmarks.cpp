/*
 * Turns tyre slip into ground marks, and hands out the manager that last announced itself in
 * OnCreate, building one only when there is none.
 */
#include "vehicles/physics/kivo_skidmarks.h"

#include "vehicles/physics/kivo_settings.h"

namespace kv {
namespace {

constexpr int kSections = 4096;
constexpr float kDarkestSlip = 0.15f;

Ref<Kivo_SkidmarksManager> current;

}  // namespace

Kivo_Skidmarks::Kivo_Skidmarks() : GroundMarks(kSections) {}

int Kivo_Skidmarks::AddSkidMark(Vec3 point, Vec3 normal, float intensity, int lastSection) {
    // A slip of 0.06 beyond the limit gives 0.4, and 0.15 gives 1.
    return Add(point, normal, intensity / kDarkestSlip, lastSection);
}

Kivo_SkidmarksManager* Kivo_SkidmarksManager::FindOrCreate() {
    const Builder& build = Kivo_Settings::Instance().skidmarksManager;
    if (!current && build) current = Object::Instantiate("Skidmarks", nullptr, build).Find<Kivo_SkidmarksManager>();
    return current.Get();
}

void Kivo_SkidmarksManager::OnCreate() {
    current = this;
}

}  // namespace kv
