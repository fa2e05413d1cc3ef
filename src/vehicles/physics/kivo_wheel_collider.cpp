/*
 * Works one wheel: reads what it touches, writes grip, torque, steering and brakes to the engine's
 * collider, and poses the visible model. AwakeMe and AwakeGarage both bind the car first, but of
 * the two only AwakeMe goes on to MyAwake, without which the physics step returns at once. Each
 * step reads the ground, then sets grip, marks, smoke and sound from it, and ends with drive,
 * steering and brakes if the car is working. OnFrame keeps the camber and adds up time, which
 * ShowModel spends on the model just before drawing.
 */
#include "vehicles/physics/kivo_wheel_collider.h"

#include <bit>
#include <cstring>

#include "engine/base/containers.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/terrain_collider.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_scene_manager.h"
#include "vehicles/physics/kivo_settings.h"
#include "vehicles/physics/kivo_skidmarks.h"

namespace kv {
namespace {

constexpr float kCarMassPerWheelMass = 20.0f;
constexpr float kRpmMetresPerKmh = 2.9f;
constexpr float kDegreesPerSecondPerRpm = 6.0f;
constexpr float kModelRate = 50.0f;  ///< How fast the model follows the suspension (1/s).

// Handbrake travel.
constexpr float kAbsOffAbove = 0.1f;
constexpr float kHandbrakeBites = 0.5f;
constexpr float kRearLetsGoAbove = 0.75f;

constexpr float kHandbrakeGrip = 0.75f;
constexpr float kFrontPerRearBrake = 5.0f;
constexpr float kLeastTcsRpm = 100.0f;
constexpr float kPerCent = 100.0f;
/// The wheels follow the steering more slowly the faster the car goes, but they come back towards the middle at
/// least this fast (1/s), or a car would run on in its turn after the steering has been let go.
constexpr float kLettingGoSensitivity = 15.0f;

}  // namespace

// Fills the cache from a const method, hence the mutable field. The wheel's object must have a
// collider, as the result is dereferenced.
WheelCollider& Kivo_WheelCollider::FindWheelCollider() const {
    _wheelCollider = Owner().Get<WheelCollider>();
    return *_wheelCollider;
}

// The list is copied, so the controller needs its body and all its wheels before it wakes one.
void Kivo_WheelCollider::Bind(Kivo_CarControllerV3& controller) {
    carController = controller;
    rigid = controller.rigid;
    allWheelColliders = controller.allWheelColliders;
}

void Kivo_WheelCollider::AwakeMe(Kivo_CarControllerV3& controller) {
    Bind(controller);
    terrain = TerrainCollider::Active();
    CheckBehavior();

    const Kivo_Settings& settings = Kivo_Settings::Instance();
    if (!settings.dontUseSkidmarks) skidmarksManager = Kivo_SkidmarksManager::FindOrCreate();
    if (settings.useFixedWheelColliders) wheelCollider().mass = rigid->Mass() / kCarMassPerWheelMass;
    CreateSkidSound(settings.useSharedAudioSources);
    MyAwake();
    CreatePivot();
}

void Kivo_WheelCollider::AwakeGarage(Kivo_CarControllerV3& controller) {
    inGarage = true;
    Bind(controller);
    HardAlign();
}

void Kivo_WheelCollider::CreatePivot() {
    if (!wheelModel) return;
    Object& model = *wheelModel;
    const Bounds bounds = BoundsOfMeshes(model);
    Object& pivot = Object::Create("Pivot_" + model.name);
    pivot.layer = model.layer;
    // The pivot sits at the middle of the meshes, so the model spins about its own centre wherever
    // its origin lies.
    pivot.SetPose({bounds.IsEmpty() ? model.Position() : bounds.Center(), Owner().Rotation()});
    // The parent is read before the model goes under the pivot; afterwards it would be the pivot
    // itself.
    pivot.SetParent(model.Parent());
    model.SetParent(&pivot);
    wheelModel = pivot;
}

void Kivo_WheelCollider::OnEnable() {
    Listen(Kivo_SceneManager::OnBehaviorChanged, &Kivo_WheelCollider::CheckBehavior);
    Listen(Graphics::BeforeDraw, &Kivo_WheelCollider::ShowModel);
}

void Kivo_WheelCollider::CheckBehavior() {
    const Kivo_Settings::BehaviorType* type = Kivo_Settings::Instance().selectedBehaviorType();
    if (type == nullptr) return;
    WheelCollider& wheel = wheelCollider();
    wheel.forwardFriction = forwardFrictionCurve =
        SetFrictionCurves(wheel.forwardFriction, type->forwardExtremumSlip, type->forwardExtremumValue,
                          type->forwardAsymptoteSlip, type->forwardAsymptoteValue);
    wheel.sidewaysFriction = sidewaysFrictionCurve =
        SetFrictionCurves(wheel.sidewaysFriction, type->sidewaysExtremumSlip, type->sidewaysExtremumValue,
                          type->sidewaysAsymptoteSlip, type->sidewaysAsymptoteValue);
}

WheelFrictionCurve Kivo_WheelCollider::SetFrictionCurves(WheelFrictionCurve curve, float extremumSlip,
                                                         float extremumValue, float asymptoteSlip,
                                                         float asymptoteValue) {
    // Only the stiffness survives from the old curve, and Frictions sets that anew from the ground
    // in each physics step.
    return {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, curve.stiffness};
}

// An extra wheel is neither front, rear nor left, because only the car's four named wheels are
// compared.
bool Kivo_WheelCollider::IsFront() const {
    return carController->FrontLeftWheelCollider == this || carController->FrontRightWheelCollider == this;
}

bool Kivo_WheelCollider::IsRear() const {
    return carController->RearLeftWheelCollider == this || carController->RearRightWheelCollider == this;
}

bool Kivo_WheelCollider::IsLeft() const {
    return carController->FrontLeftWheelCollider == this || carController->RearLeftWheelCollider == this;
}

bool Kivo_WheelCollider::IsWorked() const {
    return carController && carController->IsEnabled() && !carController->isSleeping;
}

// The index comes first, since grip and marks look the ground up by it. Slip is smoothed before
// the marks and the smoke compare it with the ground's limit.
void Kivo_WheelCollider::FeelGround() {
    groundIndex = GetGroundMaterialIndex();
    wheelRPMToSpeed = wheelCollider().Rpm() * wheelCollider().radius / kRpmMetresPerKmh * rigid->Owner().WorldScale().y;
    Frictions();
    MeasureSlip();
    SkidMarks();
    MyCheck();
}

void Kivo_WheelCollider::OnPhysicsStep() {
    if (!inited) return;
    FeelGround();
    Audio();
    if (!IsWorked()) return;

    Drive();
    if (canSteer || IsFront()) ApplySteering();
    Brake();
    // Comes after Brake because both write the collider's brake torque and the last write holds.
    if (carController->ESP && carController->handbrakeInput < kHandbrakeBites) StabilityBrake();
}

// The ground

int Kivo_WheelCollider::GetGroundMaterialIndex() const {
    const PhysicsMaterial* material = wheelCollider().Contact().material;
    if (material == nullptr) return 0;
    const Kivo_GroundMaterials& grounds = Kivo_GroundMaterials::Instance();
    // Searched from the back, so of two entries with the same material the later one wins.
    for (int i = Count(grounds.frictions) - 1; i >= 0; --i) {
        if (grounds.frictions[i].groundMaterial == material) return i;
    }
    for (const Kivo_GroundMaterials::TerrainFrictions& painted : grounds.terrainFrictions) {
        if (painted.groundMaterial != material || !terrain) continue;
        const int texture = SplatTextureUnder();
        // One physics material can cover several painted textures, so the texture under the wheel
        // picks the entry. A texture without an index leaves the search to the next entry.
        if (HasIndex(painted.splatmapIndexes, texture)) return painted.splatmapIndexes[texture].index;
    }
    return 0;
}

/// The last texture that shows at all, rather than the heaviest.
int Kivo_WheelCollider::SplatTextureUnder() const {
    const TerrainData& data = terrain->Data();
    const int textures = data.TextureCount();
    const Vec3 offset = Owner().Position() - terrain->Owner().Position();
    const auto cellAt = [](float share, int cells) {
        // A share of 0.5 over 512 cells gives cell 256. The far edge, 1.0, would give 512 and is
        // held at 511, as is a wheel beyond the terrain.
        return Clamp(FloorToInt(share * static_cast<float>(cells)), 0, cells - 1);
    };
    const int cell = cellAt(offset.z / data.size.y, data.alphamapHeight) * data.alphamapWidth +
                     cellAt(offset.x / data.size.x, data.alphamapWidth);
    for (int texture = textures - 1; texture > 0; --texture) {
        if (data.alphamaps[cell * textures + texture] > 0.0f) return texture;
    }
    return 0;
}

// An unknown material gets the first entry, so the list must not be empty. MyCheck keeps the
// address of the result, so the list must not be rebuilt while wheels use it.
const Kivo_WheelCollider::Ground& Kivo_WheelCollider::GetCurrentMaterial(const PhysicsMaterial* material) {
    const std::vector<Ground>& grounds = Kivo_GroundMaterials::Instance().frictions;
    const Ground* found =
        FindIf(grounds, [material](const Ground& ground) { return ground.groundMaterial == material; });
    return found ? *found : grounds.front();
}

const Kivo_WheelCollider::Ground& Kivo_WheelCollider::GroundUnder() const {
    return Kivo_GroundMaterials::Instance().frictions[groundIndex];
}

void Kivo_WheelCollider::Frictions() {
    const Ground& ground = GroundUnder();
    // Past three quarters of the handbrake's travel the rear wheels lose a quarter of their
    // sideways grip: a stiffness of 1.2 becomes 0.9.
    const float handbrakeGrip = carController->handbrakeInput > kRearLetsGoAbove && IsRear() ? kHandbrakeGrip : 1.0f;
    WheelCollider& wheel = wheelCollider();
    wheel.forwardFriction.stiffness = ground.forwardStiffness;
    wheel.sidewaysFriction.stiffness = handbrakeGrip * ground.sidewaysStiffness * tractionHelpedSidewaysStiffness;
    wheel.wheelDampingRate = ground.damp;
    forwardFrictionCurve = wheel.forwardFriction;
    sidewaysFrictionCurve = wheel.sidewaysFriction;
    audioClip = ground.groundSound;
    audioVolume = ground.volume;
}

// Torque, steering and brakes

void Kivo_WheelCollider::Drive() {
    using WheelType = Kivo_CarControllerV3::WheelType;
    const Kivo_CarControllerV3& car = *carController;
    const WheelType type = car.wheelTypeChoise;
    const bool front = IsFront();
    const bool rear = IsRear();
    const bool drivenExtra =
        car.applyEngineTorqueToExtraRearWheelColliders && Contains(car.ExtraRearWheelsCollider, this);

    if (drivenExtra || type == WheelType::AWD || (type == WheelType::FWD && front) ||
        (type == WheelType::RWD && rear)) {
        ApplyMotorTorque(car.engineTorque);
    } else if (type == WheelType::BIASED && (front || rear)) {
        // The bias is the rear's per cent: at 70, with an engine torque of 1000, each front wheel
        // is passed 300 and each rear wheel 700.
        ApplyMotorTorque(car.engineTorque * (front ? kPerCent - car.biasedWheelTorque : car.biasedWheelTorque) /
                         kPerCent);
    }
}

float Kivo_WheelCollider::TractionControlled(float torque) {
    Kivo_CarControllerV3& car = *carController;
    // Cleared before the early return, or a wheel that has slowed down would leave the flag on
    // from an earlier step.
    car.TCSAct = false;
    if (std::abs(wheelCollider().Rpm()) < kLeastTcsRpm) return torque;

    const float slip = wheelCollider().Contact().forwardSlip;
    const float correction = slip * torque * car.TCSStrength;
    car.TCSAct = slip > GroundUnder().slip;
    // With an engine torque of 2000 passed whole, a strength of 1 and a ground limit of 0.3, a
    // slip of 0.5 leaves 1000, a slip of 0.2 leaves 2000 and a slip of -0.2 leaves 1600.
    return car.TCSAct ? torque - Clamp(correction, 0.0f, car.engineTorque)
                      : torque + Clamp(correction, -car.engineTorque, 0.0f);
}

void Kivo_WheelCollider::ApplyMotorTorque(float torque) {
    Kivo_CarControllerV3& car = *carController;
    if (car.TCS) torque = TractionControlled(torque);
    if (car.speed > car.maxspeed || !car.engineRunning) torque = 0.0f;

    const auto direction = static_cast<float>(car.direction);
    // In reverse the wheel's speed and the direction are both negative, so the curve is still read
    // at a positive speed.
    const float curve = car.engineTorqueCurve.at(car.currentGear).Evaluate(wheelRPMToSpeed * direction);
    wheelCollider().motorTorque = car.finalRatio * torque * car._gasInput() * (1.0f - car.clutchInput) *
                                  (1.0f + car._boostInput()) * curve * direction;
}

void Kivo_WheelCollider::ApplySteering() {
    const Kivo_CarControllerV3& car = *carController;
    const float target =
        Clamp(car.steerAngle * car._steerInput(), -car.steerAngle, car.steerAngle) * steeringMultiplier;
    float& steer = wheelCollider().steerAngle;
    // A smaller angle, or one on the other side, counts as letting go. With a sensitivity of 5 and
    // a step of 0.02 s, a wheel at 30 degrees heading for 0 reaches 21 rather than 27.
    const bool lettingGo = std::abs(target) < std::abs(steer) || target * steer < 0.0f;
    const float sensitivity =
        lettingGo ? std::max(car.steeringSensitivity, kLettingGoSensitivity) : car.steeringSensitivity;
    steer = Lerp(steer, target, sensitivity * Time::kPhysicsStep);
}

void Kivo_WheelCollider::Brake() {
    const Kivo_CarControllerV3& car = *carController;
    if (car.handbrakeInput > kHandbrakeBites) {
        // The front brakes stay as they were when the handbrake was pulled.
        if (IsRear()) ApplyBrakeTorque(car.brakeTorque * car.handbrakeInput);
        return;
    }
    const float torque = car.brakeTorque * car._brakeInput();
    ApplyBrakeTorque(IsFront() ? torque : torque / kFrontPerRearBrake);
}

/// Each axle is corrected by the slip of the other one.
void Kivo_WheelCollider::StabilityBrake() {
    const Kivo_CarControllerV3& car = *carController;
    const bool front = IsFront();
    if (front ? !car.underSteering : !(car.overSteering && IsRear())) return;
    const float slip = front ? car.rearSlip : car.frontSlip;
    // Positive slip brakes the right wheel and negative slip the left one. A slip of 0.3, a brake
    // torque of 2000 and a strength of 0.5 give 300 on the right and 0 on the left.
    ApplyBrakeTorque(car.brakeTorque * car.ESPStrength * std::max(IsLeft() ? -slip : slip, 0.0f));
}

void Kivo_WheelCollider::ApplyBrakeTorque(float torque) {
    Kivo_CarControllerV3& car = *carController;
    if (car.ABS && car.handbrakeInput <= kAbsOffAbove) {
        // Any torque of 1 or more counts as 1 here, so beyond the lightest braking it is the slip
        // alone that is held against the threshold.
        car.ABSAct = std::abs(wheelCollider().Contact().forwardSlip) * Clamp01(torque) >= car.ABSThreshold;
        if (car.ABSAct) torque = 0.0f;
    }
    wheelCollider().brakeTorque = torque;
}

// The model

/// The camber turns this wheel's own object, whose axes the car's physics reads, so it is kept every frame. The
/// model only catches up when a frame is going to be drawn.
void Kivo_WheelCollider::OnFrame() {
    if (!IsWorked()) return;
    Object& object = Owner();
    if (!object.IsActive()) return HardAlign();
    if (!wheelModel) return SetEnabled(false);
    modelLag += Time::Delta();
    modelBehind = true;
    SetCamber();
}

void Kivo_WheelCollider::ShowModel() {
    // The flag is cleared as it is read, so a second draw without a new frame does not move the
    // model again.
    if (std::exchange(modelBehind, false) && wheelModel) MoveModel(std::exchange(modelLag, 0.0f));
}

Vec3 Kivo_WheelCollider::HubPosition() const {
    // At compression 1 the hub is at the object's own position, and at 0 a full suspension
    // distance below it. A compression of 0.25 with 0.2 m of travel puts it 0.15 m below.
    return Owner().PointToWorld(kUp * ((compression - 1.0f) * wheelCollider().suspensionDistance));
}

void Kivo_WheelCollider::HardAlign() {
    if (wheelModel) wheelModel->SetPosition(HubPosition());
}

void Kivo_WheelCollider::WheelAlign() {
    Object& object = Owner();
    if (!object.IsActive()) return HardAlign();
    if (!wheelModel) return SetEnabled(false);

    MoveModel(Time::Delta());
    SetCamber();
}

void Kivo_WheelCollider::MoveModel(float deltaTime) {
    const Object& object = Owner();
    const WheelCollider& wheel = wheelCollider();
    const float target = wheel.IsGrounded() ? wheel.Compression() : wheel.suspensionDistance;
    // Must be eased before HubPosition reads it below. A frame of 0.01 s covers half of what
    // remains.
    compression = Lerp(compression, target, deltaTime * kModelRate);
    wheelRotation = Repeat(wheelRotation + wheel.Rpm() * kDegreesPerSecondPerRpm * deltaTime, 360.0f);
    wheelModel->SetPose(
        {HubPosition(), object.Rotation() * Euler(wheelRotation, wheel.steerAngle, object.Rotation().z)});
}

void Kivo_WheelCollider::SetCamber() {
    Object& object = Owner();
    const float signedCamber = object.LocalPosition().x > 0.0f ? camber : -camber;
    // Comparing bits means the turn is worked out again only when the camber or the side changes.
    // An empty tiltedBy differs from any value, so the first call fills in the tilt.
    if (tiltedBy != std::bit_cast<std::uint32_t>(signedCamber)) {
        tiltedBy = std::bit_cast<std::uint32_t>(signedCamber);
        tilt = AngleAxis(signedCamber, kForward);
    }
    // It is nearly always set already; moving the object again would only have its world pose worked out anew.
    if (std::memcmp(&tilt, &object.LocalRotation(), sizeof(Quat)) != 0) object.SetLocalRotation(tilt);
}

}  // namespace kv
