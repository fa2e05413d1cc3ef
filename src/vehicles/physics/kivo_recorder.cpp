/*
 * Records a car's inputs, pose and velocities in each physics step and plays them back into a
 * controller and its body. The mode decides what OnPhysicsStep does: recording fills three lists
 * that SaveRecord copies into a shared record, and replaying walks such a record with nextStep. A
 * replay holds externalController set until Stop clears it. Repos goes through the same record by
 * its poses, frame by frame.
 */
#include "vehicles/physics/kivo_recorder.h"

#include <fmt/format.h>

#include "core/shared_asset.h"
#include "engine/base/containers.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace kv {

Kivo_Records& Kivo_Records::Instance() {
    return SharedAsset<Kivo_Records>("Kivo Assets/Kivo_Records.json");
}

Kivo_Recorder::PlayerInput Kivo_Recorder::PlayerInput::Of(const Kivo_CarControllerV3& car) {
    // Designated initializers must keep the order in which PlayerInput declares its members. A new
    // input needs a line here, in ApplyTo and in KV_FIELDS.
    return {.gasInput = car.gasInput,
            .brakeInput = car.brakeInput,
            .steerInput = car.steerInput,
            .handbrakeInput = car.handbrakeInput,
            .clutchInput = car.clutchInput,
            .boostInput = car.boostInput,
            .idleInput = car.idleInput,
            .fuelInput = car.fuelInput,
            .direction = car.direction,
            .canGoReverse = car.canGoReverseNow,
            .currentGear = car.currentGear,
            .changingGear = car.changingGear,
            .indicatorsOn = car.indicatorsOn,
            .lowBeamHeadLightsOn = car.lowBeamHeadLightsOn,
            .highBeamHeadLightsOn = car.highBeamHeadLightsOn};
}

void Kivo_Recorder::PlayerInput::ApplyTo(Kivo_CarControllerV3& car) const {
    car.gasInput = gasInput;
    car.brakeInput = brakeInput;
    car.steerInput = steerInput;
    car.handbrakeInput = handbrakeInput;
    car.clutchInput = clutchInput;
    car.boostInput = boostInput;
    car.idleInput = idleInput;
    car.fuelInput = fuelInput;
    car.direction = direction;
    car.canGoReverseNow = canGoReverse;
    // The record may come from a car with more gears: gear 5 on a car with totalGears of 4 becomes
    // 3, its last gear index.
    car.currentGear = Clamp(currentGear, 0, car.totalGears - 1);
    car.changingGear = changingGear;
    car.indicatorsOn = indicatorsOn;
    car.lowBeamHeadLightsOn = lowBeamHeadLightsOn;
    car.highBeamHeadLightsOn = highBeamHeadLightsOn;
}

Kivo_Recorder::PlayerTransform Kivo_Recorder::PlayerTransform::Of(const RigidBody& body) {
    return {body.Position(), body.Rotation()};
}

void Kivo_Recorder::PlayerTransform::ApplyTo(RigidBody& body) const {
    body.Teleport({position, rotation});
}

Kivo_Recorder::PlayerRigidBody Kivo_Recorder::PlayerRigidBody::Of(const RigidBody& body) {
    return {body.Velocity(), body.AngularVelocity()};
}

void Kivo_Recorder::PlayerRigidBody::ApplyTo(RigidBody& body) const {
    body.SetVelocity(velocity);
    body.SetAngularVelocity(angularVelocity);
}

void Kivo_Recorder::Record() {
    if (mode == Mode::Record) {
        mode = Mode::Neutral;
        return SaveRecord();
    }
    // Has to run while mode is still Play, because Stop ends a replayed gear change only then.
    if (mode == Mode::Play) Stop();
    mode = Mode::Record;
    // The lists are emptied at the start and not after saving, so the last take stays in them
    // until the next one begins.
    Inputs.clear();
    Transforms.clear();
    RigidBodies.clear();
}

void Kivo_Recorder::SaveRecord() {
    if (!carController) return;
    auto& records = Kivo_Records::Instance().records;
    // The size is read before the record is added, so the number is also its index: with four
    // records and a car named Van, the name is 4_Van.
    const std::string name = fmt::format("{}_{}", records.size(), carController->Owner().name);
    recorded = records.emplace_back(std::make_shared<Recorded>(Recorded{Inputs, Transforms, RigidBodies, name}));
}

void Kivo_Recorder::Play() {
    if (!recorded || !carController) return;
    if (mode == Mode::Play) return Stop();
    mode = Mode::Play;
    nextStep = 0;
    carController->externalController = true;
    // Only the first pose is set here; from then on the physics steps feed in inputs and
    // velocities.
    if (!recorded->transforms.empty()) recorded->transforms.front().ApplyTo(*carController->rigid);
}

void Kivo_Recorder::Play(bool repeat) {
    // The flag stays as set for later calls of the plain Play(), such as the one in EndReplay.
    _isRepeating = repeat;
    Play();
}

void Kivo_Recorder::Play(std::shared_ptr<Recorded> record) {
    recorded = std::move(record);
    Play();
}

void Kivo_Recorder::Stop() {
    // A replayed gear change has no routine of the controller's to end it.
    if (carController && mode == Mode::Play) carController->changingGear = false;
    if (carController) carController->externalController = false;
    mode = Mode::Neutral;
    StopRoutines();
}

void Kivo_Recorder::OnPhysicsStep() {
    if (!carController) return;
    if (mode == Mode::Record) RecordStep();
    // EndReplay may change the mode, so it is read again in the next test. With 100 inputs, steps
    // 0 to 99 are replayed and the following call ends the replay. When repeating, EndReplay
    // starts over, and step 0 runs in this same physics step.
    if (mode == Mode::Play && (!recorded || nextStep >= Count(recorded->inputs))) EndReplay();
    if (mode == Mode::Play) ReplayStep();
}

void Kivo_Recorder::RecordStep() {
    Duration += Time::kPhysicsStep;
    Inputs.push_back(PlayerInput::Of(*carController));
    Transforms.push_back(PlayerTransform::Of(*carController->rigid));
    RigidBodies.push_back(PlayerRigidBody::Of(*carController->rigid));
}

/// Just before the controller's own step, so that nothing written between two steps can replace the inputs.
void Kivo_Recorder::ReplayStep() {
    carController->externalController = true;
    // The inputs alone set the length of the replay, so each list is tested by itself: rigids may
    // be shorter, and a repeating record may be empty.
    if (HasIndex(recorded->inputs, nextStep)) recorded->inputs[nextStep].ApplyTo(*carController);
    if (HasIndex(recorded->rigids, nextStep)) recorded->rigids[nextStep].ApplyTo(*carController->rigid);
    ++nextStep;
}

void Kivo_Recorder::EndReplay() {
    // Must come first, as Play() in Play mode would only stop the replay.
    Stop();
    if (_isRepeating) Play();
}

Routine Kivo_Recorder::Repos() {
    // Keeps the poses alive if recorded is replaced while the routine waits.
    const std::shared_ptr<const Recorded> record = recorded;
    if (!record) co_return;
    // Mode and car are tested again after each wait, since both can change between frames. 300
    // poses take 300 frames, whatever the length of a physics step.
    for (int i = 0; i < Count(record->transforms) && mode == Mode::Play && carController; ++i) {
        record->transforms[i].ApplyTo(*carController->rigid);
        co_await EndOfFrame();
    }
    if (mode == Mode::Play) EndReplay();
}

}  // namespace kv
