/*
 * Drives whole races through the autopilot or through simulated buttons and judges the results.
 * One parameterised test covers each listed mode on the levels that offer it, and the others look
 * at single behaviours: returning for a guide trigger, releasing the controls, braking for corners
 * and shifting gear. Each race is loaded or started as a sandbox race first, then run step by step
 * until it finishes or a time limit passes.
 */
#include "playtest/autopilot.h"

#include "data/car_catalogue.h"
#include "engine/base/enum_names.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/rigid_body.h"
#include "playtest/race_driving.h"
#include "playtest/test_car.h"
#include "support/race_test.h"
#include "world/all_levels.h"

namespace kv {
namespace {

using AutopilotTest = RaceTest;

class EveryTrackTest : public RaceTest, public testing::WithParamInterface<GameModes> {};

TEST_P(EveryTrackTest, AStarterDrivenTidilyBeatsTheFirstTargetAndAK6CarTheLast) {
    const GameModes mode = GetParam();
    for (const LevelTargetResults& level : AllLevels::Shared().levels) {
        if (!level.ContainGameMode(mode)) continue;
        SCOPED_TRACE(level.levelID);
        const Enums::Setup setup = SetupFor(level, mode);

        StartSandboxRace(level.levelID, mode, StarterCar(setup));
        const bool byPlace = mode == GameModes::Duel || mode == GameModes::Drag;
        // Positions count from 0 for the best. Duel and drag know only winning, so the starter
        // must come first there, while 2 is enough in the other modes.
        EXPECT_LE(DriveRace(Sim(), kTidyStyle).playerResultPosition, byPlace ? 0 : 2);

        StartSandboxRace(level.levelID, mode, StockCar(CarCatalogue::All().back().model, setup));
        EXPECT_EQ(DriveRace(Sim()).playerResultPosition, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Autopilot, EveryTrackTest,
                         testing::Values(GameModes::Time, GameModes::Duel, GameModes::Drag, GameModes::Drift,
                                         GameModes::Gymkhana),
                         [](const auto& mode) { return std::string(EnumName(mode.param)); });

TEST_F(AutopilotTest, GoesBackForAGuideTriggerThatItMissed) {
    Load("Harbour.slalom", GameModes::Gymkhana);
    Start();
    Autopilot::SwitchOn();
    Run(6.0);
    RigidBody& body = *Car().vehicle->rigid;
    // The jump goes 20 m along the world's forward axis, not the car's, so the car passes ground
    // without driving over it and has to turn back.
    body.Teleport({body.Position() + kForward * 20.0f, body.Rotation()});
    ASSERT_TRUE(RunToFinish());
    EXPECT_GT(outcomes.back().playerResult, 0.0f);
}

TEST_F(AutopilotTest, LetsGoOfTheControlsWhenSwitchedOff) {
    Autopilot::SwitchOn();
    Load("Harbour.quay", GameModes::Drift);
    Start();
    // Waiting for a scoring drift with the handbrake on makes sure there is input to let go of;
    // otherwise the zeros below would prove little.
    ASSERT_TRUE(Sim().RunUntil([] { return Car().vehicle->handbrakeInput > 0.0f && Car().DriftPoints() > 0; }, 60.0));
    Autopilot::SwitchOff();
    Frames(2);
    EXPECT_EQ(VirtualInput::Axis(VirtualInput::kHorizontal), 0.0f);
    EXPECT_EQ(VirtualInput::Axis(VirtualInput::kVertical), 0.0f);
    EXPECT_FALSE(VirtualInput::ButtonHeld(VirtualInput::kJump));
}

TEST_F(AutopilotTest, NeverBrakingIsNoQuickerThanDrivingWell) {
    const auto timeOf = [this](const DrivingStyle& style) {
        StartSandboxRace("Vuzoz_Map.summit", GameModes::Time,
                         StockCar(Enums::AwalibleVehicles::Skarn, Enums::Setup::Race));
        return DriveRace(Sim(), style).playerResult;
    };
    DrivingStyle reckless = kFastStyle;
    // Only the cornering value differs from the fast style, so a difference in time comes from the
    // corners alone.
    reckless.cornering = 100.0f;
    EXPECT_GT(timeOf(reckless), timeOf(kFastStyle));
}

TEST_F(AutopilotTest, ShiftingInTheGaugesGreenWinsADragRace) {
    for (const TestCar& which :
         {TestCar{0}, TestCar{.model = 20, .upgraded = true}, TestCar{.model = 41, .upgraded = true}}) {
        Load("Airfield.half", GameModes::Drag, which.Owned());
        Start();
        // This runs on each step until the player finishes. The button is pressed only if it was
        // up on the step before, so a press lasts one step and the next shift gets a fresh press
        // instead of a held button.
        const auto shift = [&car = *Car().vehicle] {
            const auto green = static_cast<float>(car.gears[car.currentGear].targetSpeedForNextGear);
            const bool released = !VirtualInput::ButtonHeld(VirtualInput::kGearUp);
            VirtualInput::SetButton(VirtualInput::kGearUp, released && !car.changingGear && car.speed >= green);
            return Mode().playerFinished;
        };
        ASSERT_TRUE(Sim().RunUntil(shift, 60.0));
        EXPECT_EQ(outcomes.back().playerResultPosition, 0) << which.model;
    }
}

}  // namespace
}  // namespace kv
