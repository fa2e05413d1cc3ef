#pragma once

#include "engine/scene/object.h"

namespace kv {

/// Fills its object with copies of a template, in rows along x.
class GridLayout3D final : public Component {
public:
    glm::ivec3 layout{1};  ///< Copies along each axis.
    Builder Prefab;

    void Calculate();
};

/// Lines its children up.
class Layout3D final : public Component {
public:
    Vec3 Offset() const { return offset; }
    /// From one child to the next. While the component is enabled, they move at once.
    void SetOffset(Vec3 value);

    void UpdateChildrens();
    void RandomizeIerarhcy();
    /// Turns about half of the children round.
    void RandomizeRotation();

private:
    Vec3 offset;
};

/// Turns its object towards a target.
class lay final : public Component {
public:
    Ref<Object> target;
    float speed = 1.0f;  ///< rad/s

private:
    void OnFrame() override;
};

}  // namespace kv
