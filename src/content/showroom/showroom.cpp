/*
 * Assembles the garage's 3D scene under one room object and links it to the router. The studio
 * comes first, because it makes the table that carries the cars and the light that the graphics
 * look up. The camera rig and the cars follow, and then the links of the two garages, which share
 * cars, materials and camera.
 */
#include "content/showroom/showroom.h"

#include "content/cars/car_design.h"
#include "content/showroom/studio.h"
#include "core/game_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"
#include "garage/garage.h"
#include "garage/garage_camera.h"
#include "garage/garage_new.h"
#include "garage/manager_garage_ui.h"
#include "garage/showroom_graphics.h"
#include "garage/turntable.h"
#include "ui/menus/garage_ui.h"
#include "vehicles/all_vehicles.h"
#include "vehicles/styling/painter.h"
#include "vehicles/vehicle_manager.h"

namespace kv {
namespace {

constexpr float kFieldOfView = 40.0f;

/// All inactive, and without meshes until they are first seen.
std::vector<Ref<VehicleManager>> AddCars(Object& table) {
    std::vector<Ref<VehicleManager>> cars;
    for (const VehicleTemplate& model : GameManager::Access->allVehicles->allVehicles) {
        // Lifted by the wheel radius, which puts the foot of a wheel centred at the height of the
        // car's origin on the table.
        Object& car = table.AddChild(model.vehicleSettings.fullName, kUp * DesignOf(model.CarName()).wheel.radius);
        // Comes before the build, so the model's parts are added to an inactive object.
        car.SetActive(false);
        model.build(car);
        auto& body = car.Get<RigidBody>();
        // Forces and gravity do not move a kinematic body, so the car stays put as a child of the
        // table.
        body.SetKinematic(true);
        body.interpolate = false;
        cars.emplace_back(car.Get<VehicleManager>());
    }
    return cars;
}

Camera& AddCamera(Object& room, std::string name) {
    // The yaw of 155 is also that of the studio's backdrop, kBackdropYaw. Change both together, or
    // the name leaves the middle of the first view.
    const Quat view = Euler(7.0f, 155.0f, 0.0f);
    // Steps 8 m back along the view from a point 0.62 m above the room's origin, so that point is
    // in the centre of the picture.
    auto& camera = room.AddChild(std::move(name), kUp * 0.62f - view * kForward * 8.0f, view).Add<Camera>();
    camera.fieldOfView = 34.0f;
    camera.farClip = 60.0f;
    camera.background = Camera::Background::Color;
    return camera;
}

GarageCamera& AddCameraRig(Object& room, Object& table) {
    Object& pivot = room.AddChild("Pivot");
    auto& rig = pivot.AddChild("Offset").AddChild("Orbit").Add<GarageCamera>();
    rig.pivot = pivot;
    rig.CamFow = kFieldOfView;
    rig.newInput = true;
    rig.minMaxCamDist = {-9.0f, -3.8f};

    rig.cinematicCamera = AddCamera(room, "Cinematic camera");
    rig.cinematicCamera->SetEnabled(false);
    rig.cam = AddCamera(room, "Camera");
    rig.camTransform = rig.cam->Owner();
    rig.camTransform->tag = "MainCamera";
    rig.camTransform->Add<AudioListener>();

    rig.CenterPosition = room.AddChild("Centre", kUp * 0.45f);
    // The views of parts hang from the table and turn with it, whereas the centre above is fixed
    // to the room.
    rig.WheelsPosition = table.AddChild("Wheels view", {-0.6f, 0.35f, 0.9f});
    rig.RoofPos = table.AddChild("Roof view");
    rig.HoodPos = table.AddChild("Hood view");
    rig.SpoilerPos = table.AddChild("Spoiler view");
    return rig;
}

}  // namespace

void BuildShowroom(GarageUI& router) {
    Object& room = Object::Create("Showroom");
    Object& table = BuildStudio(room);
    GarageCamera& camera = AddCameraRig(room, table);
    table.Add<Turntable>().garageCamera = camera;
    auto& graphics = room.Add<ShowroomGraphics>();
    graphics.camera = camera.cam;
    graphics.keyLight = room.FindInChildren<Light>();

    auto& older = room.Add<Garage>();
    auto& newer = room.Add<GarageNew>();
    const Painter& painter = *GameManager::Access->painter;
    // The cars are built once, and both garages get links to the same objects.
    older.cars = newer.allCars = AddCars(table);
    older.CustomM = newer.CustomM = painter.BasicMaterial;
    older.CustomMWheels = newer.CustomMWheels = painter.WheelsMaterial;
    older.garageCamera = newer.garageCamera = camera;
    router.garage = older;
    router.garageNew = older.garageNew = camera.g = newer;
    newer.garageUI = router;

    router.Owner().Add<ManagerGarageUI>();
}

}  // namespace kv
