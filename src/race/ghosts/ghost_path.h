#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/math.h"

namespace kv {

class Kivo_CarControllerV3;
class Object;

inline constexpr int kGhostWheels = 4;

/// Front left, front right, rear left, rear right. A wheel without a model is passed over.
using GhostWheelModels = std::array<Ref<Object>, kGhostWheels>;

/// The models that the car's first four wheels move.
GhostWheelModels WheelModelsOf(const Kivo_CarControllerV3& car);

/// Where a car's body and wheels are in one physics step, in world space.
struct GhostFrame {
    Vec3 pos;
    Quat rot;
    std::array<Vec3, kGhostWheels> wheelsPos;
    std::array<Quat, kGhostWheels> wheelsRot;

    static GhostFrame Of(const Object& chassis, const GhostWheelModels& wheels);
    void ApplyTo(Object& chassis, const GhostWheelModels& wheels) const;
};

/// A drive in its stored form: an entry of each list to a frame, with rotations as Euler angles.
struct GhostPath {
    std::vector<Vec3> positions;
    std::vector<Vec3> rotations;
    std::vector<std::array<Vec3, kGhostWheels>> wheelsPos;
    std::vector<std::array<Vec3, kGhostWheels>> wheelsRot;

    static GhostPath Of(std::span<const GhostFrame> frames);

    /// The length of the shortest list.
    std::size_t FrameCount() const;
    std::vector<GhostFrame> Frames() const;
};

}  // namespace kv
