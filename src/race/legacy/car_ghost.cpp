/*
 * Copies a ghost's path between its plain vectors and its frame keys, in either direction. Both
 * methods send the same four lists through `Convert`, which picks the matching `Converted`
 * overload by element type.
 */
#include "race/legacy/car_ghost.h"

namespace kv {
namespace {

CarGhost::FrameKey Converted(const Vec3& values) {
    return {values};
}

Vec3 Converted(const CarGhost::FrameKey& key) {
    return key.Values;
}

CarGhost::WheelsFrames Converted(const std::array<Vec3, kGhostWheels>& wheels) {
    CarGhost::WheelsFrames frame;
    // Wheel `i` keeps its index both ways, so a round trip returns the same values.
    for (int i = 0; i < kGhostWheels; ++i) frame.WheelNumbers[i].Values = wheels[i];
    return frame;
}

std::array<Vec3, kGhostWheels> Converted(const CarGhost::WheelsFrames& frame) {
    std::array<Vec3, kGhostWheels> wheels;
    for (int i = 0; i < kGhostWheels; ++i) wheels[i] = frame.WheelNumbers[i].Values;
    return wheels;
}

// The target is emptied first, so a repeated call replaces the entries instead of doubling them.
template <class From, class To>
void Convert(const std::vector<From>& from, std::vector<To>& to) {
    to.clear();
    for (const From& entry : from) to.push_back(Converted(entry));
}

}  // namespace

void CarGhost::GhostToFramekeys() {
    Convert(positions, positionFrameKeys);
    Convert(rotations, rotationFrameKeys);
    Convert(wheelsPos, wheelsPosFrames);
    Convert(wheelsRot, wheelsRotFrames);
}

// This overwrites the path, so the frame keys must be filled beforehand; empty ones leave it
// empty.
void CarGhost::FramekeysToGhost() {
    Convert(positionFrameKeys, positions);
    Convert(rotationFrameKeys, rotations);
    Convert(wheelsPosFrames, wheelsPos);
    Convert(wheelsRotFrames, wheelsRot);
}

}  // namespace kv
