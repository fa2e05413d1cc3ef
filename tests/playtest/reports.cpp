/*
 * Builds replies from what the interface, the hub and the scene hold at the moment of the call.
 * ReportState grows with the game: it starts from the phase and the scene, adds the player's
 * numbers once there is a hub, and adds what ReportRace gives once CurrentRace finds a race.
 * ReportUi, ReportCatalogue and ReportRoad stand alone and cover the visible controls, the levels
 * and cars on offer, and the course.
 */
#include "playtest/reports.h"

#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/balance/vehicles_balance.h"
#include "data/car_catalogue.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "playtest/race_start.h"
#include "race/game_mode.h"
#include "race/level_manager.h"
#include "ui/menus/garage_ui.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/vehicle_manager.h"
#include "world/all_levels.h"
#include "world/track_course.h"

namespace kv {

namespace {

/// x, y, width and height in whole pixels from the top left.
Reply PixelBox(const Rect& rect) {
    // Screen pixels count y upwards, so the top edge is the screen's height less max.y: on a
    // screen 720 high, a box from y 600 to 700 starts at 20. The size is rounded apart from the
    // corner, so x plus width can differ by a pixel from the rounded right edge.
    return {RoundToInt(rect.min.x), Screen::Height() - RoundToInt(rect.max.y), RoundToInt(rect.Size().x),
            RoundToInt(rect.Size().y)};
}

Reply ReportPosition(const VehicleManager& car) {
    const Vec3 position = car.Owner().Position();
    return {position.x, position.y, position.z};
}

/// Degrees clockwise from the world's forward, seen from above.
float ReportHeading(const VehicleManager& car) {
    const Vec3 forward = car.Owner().Forward();
    // With x as the first argument, (0, 0, 1) gives 0, (1, 0, 0) gives 90 and (-1, 0, 0) gives
    // -90. The result lies between -180 and 180.
    return std::atan2(forward.x, forward.z) * kRadToDeg;
}

// Needs a race whose game mode is set, as CurrentRace returns it.
Reply ReportRace(const LevelManager& race) {
    const GameMode& mode = *race.CurrentGameMode;
    const VehicleManager& car = *mode.PlayerCar;
    Reply others = Reply::array();
    for (const Ref<VehicleManager>& other : mode.RaceCars) {
        // Empty references and the player's own car are passed over, so the list holds opponents
        // alone.
        if (!other || other.Get() == &car) continue;
        others.push_back({{"speed", other->vehicle->speed}, {"position", ReportPosition(*other)}});
    }
    return {{"mode", EnumName(race.settings->GameMode)},
            {"level", race.settings->currentLevel->levelID},
            {"running", race.game},
            {"result", mode.playerResult},
            {"place", mode.playerPosition},
            {"speed", car.vehicle->speed},
            {"position", ReportPosition(car)},
            {"heading", ReportHeading(car)},
            {"slideHeld", car.vehicle->slideHeld},
            {"driftPoints", car.DriftPoints()},
            {"others", others}};
}

}  // namespace

Reply ReportUi() {
    Reply controls = Reply::array();
    for (const UiInspection::ControlInfo& info : UiInspection::VisibleControls()) {
        controls.push_back({{"action", info.action},
                            {"label", info.label},
                            {"rect", PixelBox(info.pixels)},
                            {"enabled", info.enabled}});
    }
    return {{"texts", UiInspection::VisibleTexts()}, {"controls", controls}};
}

Reply ReportState() {
    // These three members are in every reply, and the screen stays empty while there is no
    // GarageUI. The others are left out when they do not apply, so a reader has to test for them.
    Reply state = {{"phase", EnumName(CurrentPhase())}, {"scene", Scenes::Current()}, {"screen", ""}};
    if (!GameManager::Access) return state;

    if (const auto* router = Scenes::Find<GarageUI>()) state["screen"] = EnumName(router->currentScreen);

    const PlayerProfile& player = GameManager::Access->Player;
    state["cash"] = player.GetMoney();
    state["crystals"] = player.GetCrystalsCount();
    state["level"] = player.GetLevel();
    state["xp"] = player.GetExperience();
    if (const LevelManager* race = CurrentRace()) state["race"] = ReportRace(*race);
    return state;
}

Reply ReportCatalogue() {
    Reply levels = Reply::array();
    for (const LevelTargetResults& level : AllLevels::Shared().levels) {
        Reply modes = Reply::array();
        for (const auto& offered : level.Targets) modes.push_back(EnumName(offered.Mode));
        levels.push_back({{"id", level.levelID}, {"offroad", level.LevelHasOffroad}, {"modes", modes}});
    }
    Reply cars = Reply::array();
    for (const CarModel& car : CarCatalogue::All()) {
        // The catalogue gives the model and the class, but the price comes from the balance data.
        cars.push_back({{"model", EnumName(car.model)},
                        {"klass", EnumName(car.klass)},
                        {"price", BalanceManager::Vehicles().FindVehicle(car.model).Price}});
    }
    return {{"levels", levels}, {"cars", cars}};
}

Reply ReportRoad(float spacing) {
    const TrackCourse* course = Scenes::Find<TrackCourse>();
    // Without a course or its points the reply has an empty list and no "loop" member.
    if (!course || course->route.points.empty()) return {{"points", Reply::array()}};
    const Route& route = course->route;
    Reply points = Reply::array();
    // The spacing has to be above zero for the loop to end. A route of 100 m with a spacing of 30
    // gives points at 0, 30, 60 and 90; the end itself is not reported.
    for (float along = 0.0f; along < route.Length(); along += spacing) {
        const RoutePoint point = route.At(along);
        points.push_back({point.position.x, point.position.z, point.halfWidth, point.verge});
    }
    return {{"loop", route.loop}, {"points", points}};
}

}  // namespace kv
