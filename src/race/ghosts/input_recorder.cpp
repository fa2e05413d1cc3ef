/*
 * Records a car's pose at each physics step, saves and loads ghosts under the current scene's
 * name, and replays them. With Load set, OnStart turns the car into the stored ghost, and with
 * play set as well it starts Replay3. Replay feeds inputs to the controller, whereas Replay2 and
 * Replay3 place the body and wheels directly.
 */
#include "race/ghosts/input_recorder.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "world/layers.h"

namespace kv {
namespace {

/// Hours of driving.
constexpr std::uintmax_t kMostGhostBytes = 64 << 20;

}  // namespace

bool InputRecorder::SaveData(std::span<const PlayerPositions> frames) {
    const auto file = GhostFile::PathFor(Scenes::Current());
    // A scene name that PathFor refuses gives false before anything is encoded or written.
    return file && Files::Replace(*file, GhostFile::Encode(SaveNewGhost(frames)));
}

std::optional<InputRecorder::Ghost> InputRecorder::LoadData() {
    const auto file = GhostFile::PathFor(Scenes::Current());
    const auto bytes = file ? Files::Read(*file, kMostGhostBytes) : std::nullopt;
    return bytes ? GhostFile::Decode(*bytes) : std::nullopt;
}

void InputRecorder::OnStart() {
    carController = Owner().Get<Kivo_CarControllerV3>();
    car = carController->chassis;
    startPos = Owner().Position();
    startRot = Owner().Rotation();
    if (!Load) return;
    // Without a usable ghost the car keeps its physics, tag and controller.
    if (const std::optional<Ghost> ghost = LoadData()) BecomeGhost(*ghost);
}

void InputRecorder::BecomeGhost(const Ghost& ghost) {
    Inputs3 = GetData(ghost);
    // The replay sets poses itself, so forces must not move the body and the controller must not
    // drive it. Clearing the tag keeps tag checks from taking the ghost for the player.
    carController->rigid->SetKinematic(true);
    Owner().tag = Tag::kUntagged;
    carController->SetEnabled(false);
    if (play) StartRoutine(Replay3());
}

void InputRecorder::OnPhysicsStep() {
    if (record) Inputs2.push_back(GhostFrame::Of(*car, WheelModelsOf(*carController)));
}

void InputRecorder::OnTriggerEnter(Collider& other) {
    // The frames recorded so far stay in Inputs2.
    if (other.Owner().tag == Tag::kFinish) record = false;
}

Routine InputRecorder::Replay() {
    for (std::size_t i = 0; i < Inputs.size() && play; ++i) {
        carController->gasInput = Inputs[i].gasInput;
        carController->brakeInput = Inputs[i].brakeInput;
        carController->steerInput = Inputs[i].steerInput;
        carController->handbrakeInput = Inputs[i].handbrakeInput;
        co_await NextPhysicsStep();
    }
    play = false;
}

Routine InputRecorder::Replay2() {
    for (std::size_t i = 0; i < Inputs2.size() && play; ++i) {
        Inputs2[i].ApplyTo(*car, WheelModelsOf(*carController));
        // There is no wait after the last frame, so play is cleared in the step that shows it.
        // Three frames take two waits here but three in Replay3, which holds its last pose for one
        // more step.
        if (i + 1 < Inputs2.size()) co_await NextPhysicsStep();
    }
    play = false;
}

Routine InputRecorder::Replay3() {
    for (std::size_t i = 0; i < Inputs3.size() && play; ++i) {
        Inputs3[i].ApplyTo(*car, WheelModelsOf(*carController));
        co_await NextPhysicsStep();
    }
    play = false;
}

}  // namespace kv
