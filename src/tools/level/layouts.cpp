/*
 * Arranges objects in a level. The grid throws its children away and builds new copies, while the
 * line layout keeps its children and only moves, reorders or turns them. The third component works
 * over time, turning its object a limited angle each frame.
 */
#include "tools/level/layouts.h"

#include "engine/base/containers.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "tools/editing.h"

namespace kv {

void GridLayout3D::Calculate() {
    // Clearing comes before the size check, so a layout with an axis below 1 leaves the object
    // empty. The check also keeps the division below from meeting a zero.
    RemoveChildrenNow(Owner());
    if (glm::any(glm::lessThan(layout, glm::ivec3(1)))) return;

    const Vec3 scale = 1.0f / Vec3(layout.x, layout.z, layout.y);
    for (int copy = 0; copy < layout.x * layout.y * layout.z; ++copy) {
        const int place = copy % layout.x + 1;
        const int steps = place < (layout.x + 1) / 2 ? -place : place;
        Object& cell = Object::Instantiate("Cell", &Owner(), Prefab);
        cell.SetLocalScale(scale);
        cell.SetLocalPosition(kRight * (scale.x / static_cast<float>(layout.x) * static_cast<float>(steps)));
    }
}

void Layout3D::SetOffset(Vec3 value) {
    // Kept while disabled too, and then used by the next `UpdateChildrens`.
    offset = value;
    if (IsEnabled()) UpdateChildrens();
}

void Layout3D::UpdateChildrens() {
    const std::vector<Object*>& children = Owner().Children();
    // The first child sits at the origin: with an offset of (2, 0, 0) the third lands at (4, 0,
    // 0).
    for (int i = 0; i < Count(children); ++i) children[i]->SetLocalPosition(offset * static_cast<float>(i));
}

void Layout3D::RandomizeIerarhcy() {
    const std::vector<Object*>& children = Owner().Children();
    for (int i = 0; i < Count(children); ++i) children[i]->SetSiblingIndex(Random::Range(0, Count(children)));
    // A new sibling index does not move a child, so the places are dealt out again in the new
    // order.
    UpdateChildrens();
}

void Layout3D::RandomizeRotation() {
    for (Object* child : Owner().Children()) {
        // Multiplying from the left turns the child about its parent's y axis, not its own.
        if (Random::Value() > 0.5f) child->SetLocalRotation(Euler(0.0f, 180.0f, 0.0f) * child->LocalRotation());
    }
}

void lay::OnFrame() {
    if (!target) return;
    const Vec3 facing = Owner().Forward();
    const Vec3 wanted = target->Position() - Owner().Position();
    // The part of the remaining angle that one frame may cover: at 1 rad/s and 0.02 s the step is
    // about 1.15 degrees, so 90 degrees give about 0.013.
    const float share = InverseLerp(0.0f, Angle(facing, wanted), speed * kRadToDeg * Time::Delta());
    Owner().SetRotation(LookRotation(Slerp(Quat(), FromToRotation(facing, wanted), share) * facing));
}

}  // namespace kv
