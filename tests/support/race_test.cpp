/*
 * Takes a test from a new hub to a loaded track, through the countdown and on to the finish.
 */
#include "support/race_test.h"

#include "ui/race/game_canvas.h"
#include "ui/race/race_prepare_screen.h"

namespace kv {

void RaceTest::Load(std::string_view levelId, GameModes mode, std::shared_ptr<PlayerVehicle> car) {
    StartSandboxRace(levelId, mode, car ? std::move(car) : CurrentCar());
    AwaitPrepareScreen();
}

void RaceTest::AwaitPrepareScreen() {
    // Both loading delays, plus a second to spare.
    Run(GameManager::kTrackLoadDelay + LevelManager::kCanvasDelay + 1.0);
    // A failed ASSERT leaves just this method, so the caller runs on.
    ASSERT_NE(CurrentRace(), nullptr);
    Mode().OnRaceFinished.Subscribe(&Race(), [this](const RaceOutcome& outcome) { outcomes.push_back(outcome); });
}

void RaceTest::Start() {
    Race().sceneObjects->gameCanvas->racePrepareScreen->Play();
    ASSERT_TRUE(Sim().RunUntil([] { return Race().game; }, 10.0));
}

bool RaceTest::RunToFinish(double limit) {
    return Sim().RunUntil([&mode = Mode()] { return mode.playerFinished; }, limit);
}

}  // namespace kv
