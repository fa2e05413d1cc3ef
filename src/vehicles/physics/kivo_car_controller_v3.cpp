/*
 * Wakes a car and runs its work in each physics step and frame. `waking` decides how much of that
 * runs: none while asleep, the frame's part alone in the garage, and both once `AwakeMe` is
 * through. The frame gathers the driver's inputs, and the physics step turns them into engine,
 * gearbox and handling work. `rigid` and the wheel list have to be filled before `AwakeMe`, which
 * `EditorSetup` can do.
 */
#include "vehicles/physics/kivo_car_controller_v3.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "vehicles/physics/kivo_scene_manager.h"
#include "vehicles/physics/kivo_settings.h"
#include "vehicles/physics/kivo_wheel_collider.h"

namespace kv {
namespace {

constexpr float kRaceShiftThreshold = 0.5f;

}  // namespace

Kivo_Settings& Kivo_CarControllerV3::KivoSettings() {
    return Kivo_Settings::Instance();
}

bool Kivo_CarControllerV3::runEngineAtAwake() const {
    return KivoSettings().runEngineAtAwake;
}

bool Kivo_CarControllerV3::autoReverse() const {
    return externalController || KivoSettings().autoReverse;
}

// A purely sideways slide gives 0 and reversing a negative value; 20 m/s at 60 degrees to the nose
// gives 10.
float Kivo_CarControllerV3::ForwardSpeed() const {
    return glm::dot(rigid->Velocity(), rigid->Rotation() * kForward);
}

void Kivo_CarControllerV3::AwakeMe() {
    // Replaces the value that the car was set up with, and comes before the calls below because
    // they build the gears from it.
    totalGears = kRaceGears;
    gearShiftingThreshold = kRaceShiftThreshold;
    rigid->maxAngularVelocity = KivoSettings().maxAngularVelocity;
    const ConfigureVehicleSubsteps& substeps = configureVehicleSubsteps;
    rigid->ConfigureWheelSubsteps(substeps.speedThreshold, substeps.stepsBelowThreshold, substeps.stepsAboveThreshold);
    for (const auto& wheel : allWheelColliders) wheel->AwakeMe(*this);
    orgSteerAngle = steerAngle;

    CreateGearCurves();
    CreateAudios();
    InitGears();
    if (runEngineAtAwake() || externalController) StartEngine(/*instantStart=*/true);
    waking = Waking::Race;
}

void Kivo_CarControllerV3::AwakeGarage() {
    for (const auto& wheel : allWheelColliders) wheel->AwakeGarage(*this);
    CreateAudios();
    // A car already awake for a race stays so; this only lifts it out of sleep.
    if (waking == Waking::Asleep) waking = Waking::Garage;
}

void Kivo_CarControllerV3::OnEnable() {
    StartRoutine(AnnounceSpawn());
}

Routine Kivo_CarControllerV3::AnnounceSpawn() {
    // `externalController` is read after the wait, so whoever enables the car can still set it in
    // the same frame.
    co_await EndOfFrame();
    if (!externalController) OnKivoPlayerSpawned.Raise(*this);
}

void Kivo_CarControllerV3::OnPhysicsStep() {
    if (waking != Waking::Race) return;
    Engine();
    EngineSounds();
    if (canControl) {
        GearBox();
        Clutch();
    }
    AntiRollBars();
    DriftVariables();
    RevLimiter();
    if (useTurbo) Turbo();
    if (useNOS) NOS();
    if (useFuelConsumption) Fuel();
    if (useEngineHeat) EngineHeat();
    if (steeringHelper) SteerHelper();
    if (tractionHelper) TractionHelper();
    if (angularDragHelper) AngularDragHelper();
    if (ESP) ESPCheck();
    if (applyDriftForce) DriftTorque();
    PlaceCenterOfMass();
    rigid->AddRelativeForce(-kUp * downForce);
}

void Kivo_CarControllerV3::OnFrame() {
    if (waking == Waking::Asleep) return;
    // Tested first, so an externally driven car without control is held too; with control, its
    // inputs are left alone here.
    if (!canControl) {
        Hold();
    } else if (!externalController) {
        Inputs();
    }
    Sounds();
    ResetCar();
    if (useDamage) Repair();
    if (SteeringWheel) TurnSteeringWheel();
    indicatorTimer += Time::Delta();
    Launch();
}

void Kivo_CarControllerV3::OnCollisionEnter(const Collision& collision) {
    if (collision.contacts.empty() || glm::length(collision.relativeVelocity) < minimumCollisionForce) return;
    if (Kivo_SceneManager::Instance().activePlayerVehicle == this) OnKivoPlayerCollision.Raise(*this, collision);
    if (useDamage && HasLayer(damageFilter, collision.other.Owner().layer)) Dent(collision);
    // The layer filter above gates dents alone. The sound is left out when the car's own collider
    // in the impact belongs to this object's parent.
    if (&collision.own.Owner() != Owner().Parent()) PlayCrash();
}

// With only the component switched off, the gear change is still running, so the flag has to stay
// set.
void Kivo_CarControllerV3::OnDisable() {
    // A running change dies with the object's routines.
    if (!Owner().IsActive()) changingGear = false;
}

void Kivo_CarControllerV3::OnDestroy() {
    OnKivoPlayerDestroyed.Raise(*this);
}

void Kivo_CarControllerV3::Hold() {
    gasInput = brakeInput = boostInput = 0.0f;
    handbrakeInput = 1.0f;
}

void Kivo_CarControllerV3::TurnSteeringWheel() {
    // The rest pose is taken once, so that turns do not add up: wheels at 20 degrees with a
    // multiplier of 3 give -60 from rest.
    if (!orgSteeringWheelRot) orgSteeringWheelRot = SteeringWheel->LocalRotation();
    const std::array axes = {kRight, kUp, kForward};
    const float turn = -FrontLeftWheelCollider->wheelCollider().steerAngle * steeringWheelAngleMultiplier;
    SteeringWheel->SetLocalRotation(*orgSteeringWheelRot *
                                    AngleAxis(turn, axes[static_cast<std::size_t>(steeringWheelRotateAround)]));
}

// Callers pair this by index with their own `wheels` arrays, so the orders must match. An entry is
// null where no model is set.
std::array<Object*, 4> Kivo_CarControllerV3::WheelModels() const {
    return {FrontLeftWheelTransform.Get(), FrontRightWheelTransform.Get(), RearLeftWheelTransform.Get(),
            RearRightWheelTransform.Get()};
}

bool Kivo_CarControllerV3::EditorSetup() {
    rigid = Owner().Find<RigidBody>();
    const std::vector<Kivo_WheelCollider*> found = Owner().FindAllInChildren<Kivo_WheelCollider>();
    allWheelColliders.assign(found.begin(), found.end());

    const std::array wheels = {FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider,
                               RearRightWheelCollider};
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (wheels[i]) wheels[i]->wheelModel = WheelModels()[i];
    }
    for (std::size_t i = 0; i < std::min(ExtraRearWheelsCollider.size(), ExtraRearWheelsTransform.size()); ++i) {
        ExtraRearWheelsCollider[i]->wheelModel = ExtraRearWheelsTransform[i];
    }
    return static_cast<bool>(chassis);
}

void Kivo_CarControllerV3::CreateWheelColliders() {
    Object& holder = Owner().AddChild("Wheel Colliders");
    const auto wheelFor = [&](Object& model) -> Kivo_WheelCollider& {
        const Bounds bounds = BoundsOfMeshes(model);
        Object& object = holder.AddChild(model.name);
        auto& collider = object.Add<WheelCollider>();
        if (!bounds.IsEmpty()) collider.radius = bounds.Size().y * 0.5f;
        const Vec3 hub = bounds.IsEmpty() ? model.Position() : bounds.Center();
        // Lifts the collider by the travel that is let out at rest, so that the wheel settles
        // where its model is: 0.2 m of travel with a target of 0.5 gives 0.1 m.
        object.SetPosition(hub + Owner().Up() *
                                     (collider.suspensionDistance * (1.0f - collider.suspensionSpring.targetPosition)));
        return object.Add<Kivo_WheelCollider>();
    };

    const std::array wheels = {&FrontLeftWheelCollider, &FrontRightWheelCollider, &RearLeftWheelCollider,
                               &RearRightWheelCollider};
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (Object* model = WheelModels()[i]) *wheels[i] = wheelFor(*model);
    }
    ExtraRearWheelsCollider.clear();
    for (const Ref<Object>& model : ExtraRearWheelsTransform) ExtraRearWheelsCollider.emplace_back(wheelFor(*model));
    // Comes last, because it gathers the new wheels into `allWheelColliders` and links their
    // models.
    EditorSetup();
}

void Kivo_CarControllerV3::PreviewSmokeParticle(bool on) {
    // Switching off takes `canControl` away as well, which leaves an awake car on its handbrake.
    canControl = permanentGas = on;
    rigid->SetKinematic(on);
}

}  // namespace kv
