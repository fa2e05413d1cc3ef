/*
 * Keeps track of the player's car and camera and works the recorder from two keys. The manager is
 * reached through one file-wide reference, and events from cars and cameras update the references
 * it holds itself. RegisterPlayer does more than the spawn event: it also points the camera at the
 * car and can load its stored customization.
 */
#include "vehicles/physics/kivo_scene_manager.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "vehicles/physics/kivo_camera.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_customization.h"
#include "vehicles/physics/kivo_settings.h"

namespace kv {
namespace {

Ref<Kivo_SceneManager> current;

}  // namespace

Kivo_SceneManager& Kivo_SceneManager::Instance() {
    if (!current) current = Object::Create("_KivoSceneManager").Add<Kivo_SceneManager>();
    return *current;
}

void Kivo_SceneManager::RegisterPlayer(Kivo_CarControllerV3& car) {
    activePlayerVehicle = car;
    if (activePlayerCamera) activePlayerCamera->SetTarget(car.Owner());
    if (loadCustomizationAtFirst) LoadCustomization(car);
}

void Kivo_SceneManager::OnCreate() {
    // A manager that was created without Instance() is found by it from here on, so no second one
    // is made.
    current = this;
    recorder = Owner().GetOrAdd<Kivo_Recorder>();
}

void Kivo_SceneManager::OnFrame() {
    const Kivo_Settings& keys = Kivo_Settings::Instance();
    if (Input::KeyPressed(keys.recordKB)) recorder->Record();
    if (Input::KeyPressed(keys.playbackKB)) recorder->Play();
    recordMode = recorder->mode;
}

void Kivo_SceneManager::OnEnable() {
    Listen(Kivo_Camera::OnCameraSpawned, [this](Object& rig) { activePlayerCamera = rig.Get<Kivo_Camera>(); });
    Listen(Kivo_CarControllerV3::OnKivoPlayerSpawned, [this](Kivo_CarControllerV3& car) { activePlayerVehicle = car; });
    Listen(Kivo_CarControllerV3::OnKivoPlayerDestroyed, [this](Kivo_CarControllerV3& car) {
        // If car B has already taken over, the end of car A must not clear it.
        if (activePlayerVehicle == &car) activePlayerVehicle = nullptr;
    });
}

}  // namespace kv
