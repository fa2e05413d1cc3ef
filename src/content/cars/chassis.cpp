#include "content/cars/chassis.h"

#include "content/sounds/car_sounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_settings.h"
#include "vehicles/physics/kivo_skidmarks.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "world/layers.h"
#include "world/surfaces.h"

namespace kv {
namespace {

/// The torque curves follow the template's top speed, so each class needs gearing of its own. The stronger a car,
/// the more it needs weight on the driven wheels, and a calmer lock, to keep its tail in. Some classes out-sprint the
/// one below by a frame and out-lap it by a tenth of a second, so a change to any of these needs the proving ground
/// of the benchmark run again.
struct ClassTuning {
    float maxspeed;  ///< km/h.
    float finalRatio;
    float rearBias;  ///< How far the centre of mass lies behind the middle, as a share of the wheelbase.
    float steering;  ///< The share of the lock that the front wheels take.
};

constexpr ClassTuning kTunings[] = {
    {260.0f, 3.23f, 0.03f, 1.0f}, {260.0f, 3.1f, 0.045f, 0.95f}, {340.0f, 2.7f, 0.06f, 0.88f},
    {385.0f, 2.2f, 0.065f, 0.8f}, {425.0f, 2.0f, 0.055f, 0.75f}, {470.0f, 1.85f, 0.075f, 0.72f},
};

/// The wheel that the gearing is meant for. Another size gets the same pull and revs through its final ratio.
constexpr float kStandardRadius = 0.33f;

constexpr float kMass = 1200.0f;  ///< Until a race configures it (kg).
constexpr float kTravel = 0.2f;   ///< m.
constexpr float kRestCompression = 0.5f;
constexpr float kEngineInertia = 0.3f;  ///< Quick enough for the revs to drop with each gear (s).

/// The height of the centre of mass, as a share of the wheelbase. It decides how much weight the throttle moves to
/// the rear: a tenth more, and the weakest cars cannot hold a drift. It is also low enough that no slide tips a car.
constexpr float kWeightTransfer = 0.094f;

// The collider's outline (m).
constexpr float kFloorHeight = 0.24f;
constexpr float kBumperHeight = 0.4f;
constexpr float kWaistShare = 0.65f;  ///< Of the car's height.
constexpr float kCornerCut = 0.25f;

/// A hull with raised ends, which clear crests, and cut corners, which glance off barriers.
std::vector<Vec3> HullOf(const ChassisPlan& plan) {
    const float side = plan.width / 2.0f;
    const float axle = plan.wheelbase / 2.0f;
    std::vector<Vec3> points;
    const auto addPair = [&](float x, float height, float z) {
        points.insert(points.end(), {{-x, height - plan.wheelRadius, z}, {x, height - plan.wheelRadius, z}});
    };
    for (const float end : {axle + plan.frontOverhang, -axle - plan.rearOverhang}) {
        const float way = Sign(end);
        addPair(side, kFloorHeight, way * axle);
        addPair(side - kCornerCut, plan.height, way * axle / 2.0f);
        for (const float height : {kBumperHeight, plan.height * kWaistShare}) {
            addPair(side, height, end - way * kCornerCut);
            addPair(side - kCornerCut, height, end);
        }
    }
    return points;
}

RigidBody& AddBody(Object& car, const ChassisPlan& plan) {
    auto& body = car.Add<RigidBody>(kMass);
    body.drag = 0.1f;
    body.angularDrag = 0.05f;
    body.continuousCollision = true;
    car.AddChild("Collider").Add<MeshCollider>(HullOf(plan)).SetMaterial(Surface::kCarBody);
    return body;
}

Kivo_WheelCollider& AddWheel(Object& holder, std::string name, Vec2 corner, const ChassisPlan& plan) {
    const Vec3 top(corner.x * plan.track / 2.0f, kTravel * (1.0f - kRestCompression), corner.y * plan.wheelbase / 2.0f);
    Object& object = holder.AddChild(std::move(name), top);
    auto& collider = object.Add<WheelCollider>();
    collider.radius = plan.wheelRadius;
    collider.suspensionDistance = kTravel;
    collider.suspensionSpring.targetPosition = kRestCompression;
    collider.forwardFriction = {0.2f, 1.0f, 0.8f, 0.75f};
    collider.sidewaysFriction = {0.3f, 1.0f, 0.5f, 0.75f};

    auto& wheel = plan.addWheel ? plan.addWheel(object) : object.Add<Kivo_WheelCollider>();
    wheel.compression = kRestCompression;
    return wheel;
}

void AddWheels(Kivo_CarControllerV3& car, const ChassisPlan& plan) {
    Object& holder = car.Owner().AddChild("Wheel Colliders");
    car.FrontLeftWheelCollider = AddWheel(holder, "Front left", {-1.0f, 1.0f}, plan);
    car.FrontRightWheelCollider = AddWheel(holder, "Front right", {1.0f, 1.0f}, plan);
    car.RearLeftWheelCollider = AddWheel(holder, "Rear left", {-1.0f, -1.0f}, plan);
    car.RearRightWheelCollider = AddWheel(holder, "Rear right", {1.0f, -1.0f}, plan);
    car.FrontLeftWheelTransform = plan.wheelModels[0];
    car.FrontRightWheelTransform = plan.wheelModels[1];
    car.RearLeftWheelTransform = plan.wheelModels[2];
    car.RearRightWheelTransform = plan.wheelModels[3];
}

void SetSportHandling(Kivo_CarControllerV3& car) {
    car.ABS = car.TCS = car.ESP = false;
    car.counterSteeringFactor = 1.0f;
    car.highspeedsteerAngle = 7.5f;
    car.highspeedsteerAngleAtspeed = car.maxspeed * 0.5f;
    car.antiRollVertical = 1000.0f;
    car.downForce = kMass * 0.1f;
    car.steerHelperLinearVelStrength = 0.5f;
    car.steerHelperAngularVelStrength = 0.25f;
    car.tractionHelperStrength = 0.5f;
    car.angularDragHelperStrength = 0.25f;
    car.applyDriftForce = false;
}

/// Shallow enough to leave the car recognisable.
void SetDents(Kivo_CarControllerV3& car) {
    car.damageMultiplier = 0.4f;
    car.maximumDamage = 0.12f;
    car.damageFilter = ~MaskOf(Layer::kLightObstacle);
}

void SetEngineSounds(Kivo_CarControllerV3& car, const EngineSounds& sounds) {
    car.audioType = CarAudio::AudioType::ThreeSource;
    car.autoCreateEngineOffSounds = false;
    car.minEngineSoundPitch = EngineSounds::kMinPitch;
    car.maxEngineSoundPitch = EngineSounds::kMaxPitch;
    car.engineStartClip = sounds.start;
    car.engineClipIdle = sounds.idle;
    car.engineClipLow = sounds.low;
    car.engineClipMed = sounds.medium;
    car.engineClipHigh = sounds.high;
    car.engineClipLowOff = sounds.lowOff;
    car.engineClipMedOff = sounds.mediumOff;
    car.engineClipHighOff = sounds.highOff;
}

const AudioClipPtr& SkidSoundOf(const PhysicsMaterial* ground, const CarSounds& sounds) {
    if (ground == &Surface::kAsphalt) return sounds.skidAsphalt;
    if (ground == &Surface::kGrass) return sounds.skidGrass;
    return ground == &Surface::kSand ? sounds.skidSand : sounds.skidGravel;
}

/// Gives the shared settings what their files cannot hold.
void CompleteSharedSettings() {
    Kivo_Settings& settings = Kivo_Settings::Instance();
    if (settings.skidmarksManager) return;
    settings.skidmarksManager = [](Object& object) {
        object.Add<Kivo_SkidmarksManager>().skidmark = object.Add<Kivo_Skidmarks>();
    };

    const CarSounds& sounds = SharedCarSounds();
    settings.gearShiftingClips = sounds.gearShifts;
    settings.crashClips = sounds.crashes;
    settings.blowoutClip = sounds.blowouts;
    settings.reversingClip = sounds.reversing;
    settings.windClip = sounds.wind;
    settings.brakeClip = sounds.brake;
    settings.NOSClip = sounds.nitro;
    settings.turboClip = sounds.turbo;
    for (auto& ground : Kivo_GroundMaterials::Instance().frictions)
        ground.groundSound = SkidSoundOf(ground.groundMaterial, sounds);
}

}  // namespace

Kivo_CarControllerV3& RigChassis(Object& car, const ChassisPlan& plan) {
    CompleteSharedSettings();
    car.Walk([](Object& part) { part.layer = Layer::kCar; });
    AddBody(car, plan);

    auto& controller = plan.addController ? plan.addController(car) : car.Add<Kivo_CarControllerV3>();
    const ClassTuning& tuning = kTunings[static_cast<std::size_t>(plan.klass)];
    controller.COM =
        car.AddChild("COM", Vec3(0.0f, kWeightTransfer, -tuning.rearBias) * plan.wheelbase - kUp * plan.wheelRadius);
    controller.chassis = plan.body;
    AddWheels(controller, plan);
    controller.EditorSetup();
    controller.rigid->SetCenterOfMass(controller.COM->LocalPosition());

    controller.FrontLeftWheelCollider->steeringMultiplier = tuning.steering;
    controller.FrontRightWheelCollider->steeringMultiplier = tuning.steering;
    controller.engineInertia = kEngineInertia;
    controller.maxspeed = tuning.maxspeed;
    controller.finalRatio = tuning.finalRatio * plan.wheelRadius / kStandardRadius;
    SetDents(controller);
    SetSportHandling(controller);
    SetEngineSounds(controller, EngineSoundsOf(plan.voice));
    return controller;
}

}  // namespace kv
