/*
 * Captures a car's pose as a frame, puts a frame back on a car, and converts between lists of
 * frames and the stored form. Of and ApplyTo on a frame take the same wheel models in the same
 * order, so a wheel's index means the same wheel when recorded and when replayed. Frames reverses
 * GhostPath::Of, turning the Euler angles back into quaternions.
 */
#include "race/ghosts/ghost_path.h"

#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"

namespace kv {

GhostWheelModels WheelModelsOf(const Kivo_CarControllerV3& car) {
    GhostWheelModels models;
    // A car with three wheels leaves the fourth entry null, and a fifth wheel or later is ignored.
    for (int i = 0; i < std::min(kGhostWheels, Count(car.allWheelColliders)); ++i) {
        models[i] = car.allWheelColliders[i]->wheelModel;
    }
    return models;
}

GhostFrame GhostFrame::Of(const Object& chassis, const GhostWheelModels& wheels) {
    GhostFrame frame;
    frame.pos = chassis.Position();
    frame.rot = chassis.Rotation();
    for (int i = 0; i < kGhostWheels; ++i) {
        if (!wheels[i]) continue;
        frame.wheelsPos[i] = wheels[i]->Position();
        frame.wheelsRot[i] = wheels[i]->Rotation();
    }
    return frame;
}

void GhostFrame::ApplyTo(Object& chassis, const GhostWheelModels& wheels) const {
    // The chassis goes first: moving an object carries its children along, so a wheel model
    // beneath it must get its world pose afterwards.
    chassis.SetPose({pos, rot});
    for (int i = 0; i < kGhostWheels; ++i) {
        if (wheels[i]) wheels[i]->SetPose({wheelsPos[i], wheelsRot[i]});
    }
}

GhostPath GhostPath::Of(std::span<const GhostFrame> frames) {
    GhostPath path;
    for (const GhostFrame& frame : frames) {
        path.positions.push_back(frame.pos);
        path.rotations.push_back(EulerAngles(frame.rot));
        path.wheelsPos.push_back(frame.wheelsPos);
        auto& angles = path.wheelsRot.emplace_back();
        for (int i = 0; i < kGhostWheels; ++i) angles[i] = EulerAngles(frame.wheelsRot[i]);
    }
    return path;
}

std::size_t GhostPath::FrameCount() const {
    // The lists are public and may differ in length. Lengths of 10, 10, 9 and 10 give 9 frames, so
    // each index below the count is valid in all four.
    return std::min({positions.size(), rotations.size(), wheelsPos.size(), wheelsRot.size()});
}

std::vector<GhostFrame> GhostPath::Frames() const {
    std::vector<GhostFrame> frames(FrameCount());
    for (std::size_t step = 0; step < frames.size(); ++step) {
        GhostFrame& frame = frames[step];
        frame.pos = positions[step];
        frame.rot = Euler(rotations[step]);
        frame.wheelsPos = wheelsPos[step];
        for (int i = 0; i < kGhostWheels; ++i) frame.wheelsRot[i] = Euler(wheelsRot[step][i]);
    }
    return frames;
}

}  // namespace kv
