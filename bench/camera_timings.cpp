#include <benchmark/benchmark.h>

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "playtest/near_plane_watch.h"
#include "playtest/playthrough.h"
#include "playtest/race_driving.h"
#include "playtest/race_start.h"
#include "race/level_manager.h"
#include "race/scene_objects.h"
#include "support/temp_folder.h"
#include "ui/race/game_canvas.h"
#include "ui/race/race_prepare_screen.h"
#include "vehicles/physics/kivo_camera.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/vehicle_manager.h"
#include "world/track_course.h"

namespace kv {
namespace {

/// Undrawn: a racing frame with the car held against the barrier of the sharpest bend of a mountain pass, where the
/// chase view is pulled in every frame. The argument switches the pulling in on or off.
void FrameOfAChaseViewAtTheBarrier(benchmark::State& state) {
    const TempFolder data;
    Playthrough game({.dataFolder = data.Path()});
    game.Until(Phase::garage);
    StartSandboxRace("Vuzoz_Map.pass", GameModes::Time, CurrentCar());
    game.Until(Phase::prepare);
    CurrentRace()->sceneObjects->gameCanvas->racePrepareScreen->Play();
    game.Until(Phase::racing);
    CurrentRace()->sceneObjects->cam->useOcclusion = state.range(0) != 0;

    const Route& route = Scenes::Find<TrackCourse>()->route;
    const RoutePoint apex = SharpestBends(route, 1, 0.0f).front();
    RigidBody& body = *CurrentRace()->playerVehicle->vehicle->rigid;
    const RoutePoint at = route.At(apex.distance - 5.0f);
    const float outside = -Sign(apex.curvature);
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        body.Teleport({at.Beside(outside * (at.Corridor() - 1.0f), 0.3f), at.Rotation()});
        body.SetVelocity({});
        game.Frames(1);
        state.ResumeTiming();
        game.Frames(1);
    }
}
BENCHMARK(FrameOfAChaseViewAtTheBarrier)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv
