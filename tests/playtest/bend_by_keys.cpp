#include "playtest/bend_by_keys.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "playtest/phase.h"
#include "playtest/playthrough.h"
#include "playtest/race_start.h"
#include "race/level_manager.h"
#include "vehicles/ai/car_motion.h"
#include "world/track_course.h"

namespace kv {
namespace {

constexpr float kBendApproachLine = -6.0f;  ///< m right of the middle.
constexpr float kBendAimAhead = 15.0f;      ///< m.
constexpr float kBendAimBand = 0.02f;       ///< Radians either way that the driver lets be.
constexpr float kBendLookAhead = 0.2f;      ///< s: the driver steers by where the travel will point by then.

}  // namespace

BendDrift DriveBendByKeys(const TestCar& which, int fps) {
    using KeyList = std::initializer_list<std::string_view>;
    Playthrough game({.fps = fps});
    game.Until(Phase::garage);
    StartSandboxRace(kBendTrack, GameModes::Drift, which.Owned());
    game.Until(Phase::prepare);
    game.Tap("RacePrepareScreen.Play");
    game.Until(Phase::racing);

    const VehicleManager& manager = *CurrentRace()->playerVehicle;
    const Kivo_CarControllerV3& car = *manager.vehicle;
    const Route& route = Scenes::Find<TrackCourse>()->route;
    float along = 0.0f;
    for (int frame = 0; along < kBendTurnIn && frame < 60 * fps; ++frame) {
        // On the outside of the bend, steering by taps towards a point a little ahead. The driver lets go of a key as
        // the car's turning will soon bring its travel there, as a player does, or the taps would swing it from side
        // to side of the road, and never alike at two frame rates.
        const Vec3 aim = route.At(along + kBendAimAhead).Beside(kBendApproachLine) - car.rigid->Position();
        const float off = TurnBetween(car.rigid->Velocity(), aim) - kBendLookAhead * car.rigid->AngularVelocity().y;
        const std::string_view steer = off > kBendAimBand ? Keys::kRight : off < -kBendAimBand ? Keys::kLeft : "";
        const bool gas = car.speed < kBendApproach;
        if (steer.empty()) {
            HoldKeys(gas ? KeyList{Keys::kUp} : KeyList{});
        } else {
            HoldKeys(gas ? KeyList{Keys::kUp, steer} : KeyList{steer});
        }
        game.Frames(1);
        along = route.LocateNear(car.rigid->Position(), along);
    }
    BendDrift drift{.entry = car.speed};
    HoldKeys({Keys::kRight, Keys::kSpace});
    game.Run(kBendFlick);
    float run = 0.0f;
    for (int frame = 0; frame < RoundToInt(kBendWatch * static_cast<float>(fps)); ++frame) {
        const float slip = SlipAngle(car);
        along = route.LocateNear(car.rigid->Position(), along);
        const float off =
            TurnBetween(car.rigid->Velocity(), route.At(along + kBendAimAhead).position - car.rigid->Position());
        if (slip > kBendWidestSlip || off < -kBendAimBand) {
            HoldKeys({Keys::kUp, Keys::kLeft});
        } else {
            HoldKeys(off > kBendAimBand ? KeyList{Keys::kUp, Keys::kRight} : KeyList{Keys::kUp});
        }
        const float before = manager.driftCount;
        game.Frames(1);
        run = manager.driftCount > before ? run + Time::Delta() : 0.0f;
        drift.slide = std::max(drift.slide, run);
        drift.widestSlip = std::max(drift.widestSlip, slip);
    }
    drift.exit = car.speed;
    HoldKeys({});
    return drift;
}

}  // namespace kv
