/*
 * Runs small scene experiments from start, create and frame hooks, plus two physics steps that are
 * called by hand. TrackTesting readies a car and then a camera, and both its start and its key
 * handler go through ApplyCamera, which turns the shared camType into a view. The other components
 * stand alone and work only on their own fields and objects.
 */
#include "tools/samples/samples.h"

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/time/time.h"
#include "tools/level/placement_tools.h"
#include "vehicles/lights/light_system.h"
#include "vehicles/physics/kivo_camera.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/vehicle_manager.h"

namespace kv {

void TrackTesting::OnStart() {
    Time::SetScale(1.0f);
    car->vehicle->AwakeMe();
    car->lightSystem->Setup(/*inGarage=*/false);
    car->SetupVehicleBehaviour(/*drift=*/false);
    car->StartRace();
    cam->SetTarget(car->Owner());
    ApplyCamera();
}

void TrackTesting::OnFrame() {
    if (!Input::KeyPressed("C")) return;
    // The remainder keeps the number within 0 to 2: a press in view 2 gives 3 % 3 = 0, the
    // third-person view again.
    camType = (camType + 1) % 3;
    ApplyCamera();
}

void TrackTesting::ApplyCamera() {
    using enum Kivo_Camera::CameraMode;
    cam->cameraMode = camType == 0 ? TPS : (camType == 1 ? FPS : TOP);
    cam->ResetCamera();
    cam->SnapCamera(cam->cameraMode);
}

void PhysicsSimulation::StartSimulation() {
    SettlePhysics(1000);
}

void PhysicsSimulation::PrepareForBaking() {
    for (RigidBody* body : Owner().FindAllInChildren<RigidBody>()) {
        // The colliders are found through the body's owner, so the body itself goes last.
        for (Collider* collider : body->Owner().FindAllInChildren<Collider>()) collider->Destroy();
        body->Destroy();
    }
}

void MassInstantiator::OnCreate() {
    for (int i = 0; i < Amount; ++i) {
        const Vec2 point = Random::Generator().InsideUnitCircle() * Radius;
        Object& plant = Object::Instantiate("Plant", &Owner(), VegetationPrefab);
        plant.SetPose({Vec3(point.x, 0.0f, point.y), Quat()});
        // Adds 0 to 2 to a base of 1, so a plant stands between one and three times its template's
        // height while its width stays.
        plant.SetLocalScale({1.0f, 1.0f + Random::Range(0.0f, 2.0f), 1.0f});
    }
}

void DonutMaker::OnCreate() {
    rigid->SetCenterOfMass({0.0f, -2.5f, 0.0f});
}

void DistanceTest::OnFrame() {
    // Both checks agree while targetDistance is not negative. A gap of (3, 4, 0) with a target of
    // 6 gives 5 < 6 and 25 < 36; the second form needs no square root.
    const Vec3 gap = cube->Position() - sphere->Position();
    VectorDistance = glm::length(gap) < targetDistance;
    Magnitude = glm::dot(gap, gap) < Square(targetDistance);
}

void OffsetTest::OnFrame() {
    Owner().SetLocalPosition({std::cos(angle), 0.0f, std::sin(angle)});
}

Vec2 OffsetTest::GetOffsetByRotation(float degrees) {
    const float quarters = std::abs(degrees) / 90.0f;
    if (quarters > 2.0f) return {};
    return {Sign(degrees) * (1.0f - std::abs(1.0f - quarters)), 1.0f - quarters};
}

}  // namespace kv
