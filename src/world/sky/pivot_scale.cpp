#include "world/sky/pivot_scale.h"

#include "engine/scene/object.h"

namespace kv {
namespace {

constexpr float kAboutZero = 1e-6f;
constexpr float kSmallestMultiplier = 0.01f;

}  // namespace

void PivotScale::OnValidate() {
    // Zero would pile the children up for good.
    if (std::abs(multiplyer) < kAboutZero) multiplyer = multiplyer > 0.0f ? kSmallestMultiplier : -kSmallestMultiplier;
    for (Object* child : Owner().Children()) child->SetLocalPosition(child->LocalPosition() * multiplyer);
}

}  // namespace kv
