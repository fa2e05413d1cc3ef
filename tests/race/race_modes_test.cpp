/*
 * Plays races of each kind from the load to the finish and checks who wins, what is paid and what
 * is counted. A test usually loads a level, starts it, drives or throws the car at the line, and
 * reads the newest entry of `outcomes`. Where only the rules matter, scores are written straight
 * into the mode or a mode is built by hand on a loaded scene. The throttle, the clock and the
 * finish call are all driven from here, so the order of those steps is part of each case.
 */
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/time/time.h"
#include "progression/championship_catalogue.h"
#include "race/modes/solo_modes.h"
#include "support/race_test.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "world/all_levels.h"
#include "world/guide/trajectory_spline.h"

namespace kv {
namespace {

class RaceModesTest : public RaceTest {
protected:
    /// Sends the car at the finish from `distance` metres before it, in the lane `side` metres to the right.
    static void ThrowAtFinish(VehicleManager& car, float distance, float side = 0.0f) {
        const Object& finish = *Race().sceneObjects->finish;
        const Vec3 position = finish.Position() - finish.Forward() * distance + finish.Right() * side + kUp * 0.5f;
        car.Owner().SetPose({position, finish.Rotation()});
        // At 30 metres a second ten metres take a third of a second, well within the seconds the
        // callers wait for the finish.
        car.vehicle->rigid->SetVelocity(finish.Forward() * 30.0f);
    }
};

TEST_F(RaceModesTest, CarsAreHeldThroughTheCountdownAndThenDrive) {
    Load("Vuzoz_Map.valley", GameModes::Time);
    const Vec3 grid = Car().Owner().Position();
    // Held down before the start, so the car strains at the throttle through the whole countdown
    // and has to be kept on its grid place.
    Input::FeedKey(Keys::kUp, true);
    Start();
    EXPECT_LT(glm::distance(Car().Owner().Position(), grid), 0.2f);
    Run(3.0);
    // The distance driven is compared with the straight line from the grid, which fits only while
    // the car has not yet come to a bend.
    EXPECT_NEAR(Mode().playerDistance, glm::distance(Car().Owner().Position(), grid), 1.0f);
    EXPECT_GT(Mode().playerDistance, 15.0f);
    EXPECT_EQ(Car().carId, -1);
}

TEST_F(RaceModesTest, ARaceFinishesOnceAndIsCountedOnce) {
    Load("Vuzoz_Map.valley", GameModes::Time);
    Start();
    Run(1.0);
    ThrowAtFinish(Car(), 10.0f);
    ASSERT_TRUE(RunToFinish(3.0));
    // Reports the same car a second time after its finish; the single outcome and the race count
    // of 1 show that it was ignored.
    Race().CarIsFinished(Car().carId);
    Run(3.0);

    ASSERT_EQ(outcomes.size(), 1u);
    // About a second of driving beats the hardest time, so the top prize is due.
    const int prize = Session().currentLevel->GetMoneyPrize(GameModes::Time, LevelTargetResults::kHardest);
    EXPECT_EQ(outcomes[0].playerResultPosition, 0);
    EXPECT_EQ(outcomes[0].moneyPrize, prize);
    const VORLAN::GameModeData& record = *Saves().GetGameModeData(GameModes::Time);
    EXPECT_EQ(std::tuple(record.raceCount, record.winCount, record.moneyEarned), std::tuple(1, 1, prize));
    EXPECT_FALSE(Car().vehicle->canControl);
}

TEST_F(RaceModesTest, PlacesFollowTheTargetsAndATieKeepsThePlace) {
    struct Step {
        float result;
        int place;
        float target;
    };
    // The pointer to a member lets one check serve times and drift points. The steps share one
    // mode and run in order, as a tie leaves the place given by the step before.
    const auto check = [](float GameMode::*score, std::initializer_list<Step> steps) {
        for (const Step& step : steps) {
            Mode().*score = step.result;
            Mode().PlayerResultPosition();
            EXPECT_EQ(std::pair(Mode().playerPosition, Mode().playerRaceTarget), std::pair(step.place, step.target))
                << step.result;
        }
    };
    Load("Vuzoz_Map.valley", GameModes::Time);
    Mode().raceResults = {60, 70, 80};
    // Less is better: 65 misses 60 and takes place 1, and 70, equal to that place's target, stays
    // there. Past the last target, at 85, the place is 3 and the target remains 80.
    check(&GameMode::playerTime, {{10, 0, 60}, {65, 1, 70}, {70, 1, 70}, {75, 2, 80}, {85, 3, 80}});
    Mode().raceResults = {60};
    // With a single target, equalling it is no win: 59 has place 0, and 60 already place 1.
    check(&GameMode::playerTime, {{59, 0, 60}, {60, 1, 60}});

    Load("Vuzoz_Map.valley", GameModes::Drift);
    Mode().raceResults = {900, 600, 300};
    // More is better, and the target shown is the next one to reach: 700 has passed 600, holds
    // place 1 and aims at 900.
    check(&GameMode::playerDriftPoints, {{0, 3, 300}, {300, 3, 300}, {301, 2, 600}, {700, 1, 900}, {901, 0, 900}});
}

TEST_F(RaceModesTest, TheFirstAcrossWinsEvenWithinOneStep) {
    for (const bool playerLeads : {true, false}) {
        Load("Airfield.quarter", GameModes::Drag);
        Start();
        // The 0.2 metres between the cars take under 7 milliseconds at this speed, so both can
        // cross in one step. The lanes keep them from touching, and the swapped lead keeps the
        // order of the car list from deciding.
        ThrowAtFinish(Car(), playerLeads ? 5.0f : 5.2f, 3.0f);
        ThrowAtFinish(*Mode().RaceCars[1], playerLeads ? 5.2f : 5.0f, -3.0f);
        ASSERT_TRUE(RunToFinish(3.0));
        EXPECT_EQ(outcomes.back().playerResultPosition, playerLeads ? 0 : 1);
    }
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(RaceModesTest, StandingStillWinsNothing) {
    const std::pair<const char*, GameModes> races[] = {
        {"Airfield.quarter", GameModes::Drag},
        {"Harbour.quay", GameModes::Drift},
        {"Harbour.slalom", GameModes::Gymkhana},
    };
    for (const auto& [level, mode] : races) {
        SCOPED_TRACE(level);
        Load(level, mode);
        // A Drag car has its throttle down; its opponent must not heed the player's brakes.
        Input::FeedKey(Keys::kSpace, true);
        // Passing the comparison releases the key again in the races after Drag.
        Input::FeedKey(Keys::kDown, mode == GameModes::Drag);
        Start();
        ASSERT_TRUE(RunToFinish());
        Run(2.0);
        EXPECT_NE(outcomes.back().playerResultPosition, 0);
        // These are the money and experience the player began with, so nothing at all was paid.
        EXPECT_EQ(std::pair(Player().GetMoney(), Player().GetExperience()), std::pair(20000, 0));
    }
}

TEST_F(RaceModesTest, DriftLastsAMinuteWhateverHappensAtTheFinish) {
    Load("Vuzoz_Map.valley", GameModes::Drift);
    Start();
    // Crossing the line straight after the start must not end the race; only the minute does.
    Race().CarIsFinished(Car().carId);
    EXPECT_FALSE(RunToFinish(59.5));
    Car().driftCount = 0.375f;
    ASSERT_TRUE(RunToFinish(1.0));
    // The count is worth a hundred points a unit: 0.375 makes 37.5, which is rounded to 38.
    EXPECT_EQ(outcomes.back().driftPoints, 38);
}

TEST_F(RaceModesTest, GymkhanaLosesSixtyPointsASecondOfGameTimeAndSpacedFouls) {
    Load("Harbour.slalom", GameModes::Gymkhana);
    Start();
    const float start = Mode().time;
    Time::SetScale(0.25f);
    // Four seconds at a quarter of the speed are one second of game time, and so cost 60 points
    // and not 240.
    Run(4.0);
    EXPECT_NEAR(Mode().time, start - 60.0f, 2.0f);

    const float beforeFouls = Mode().time;
    Car().AccuracyDamage(100.0f);
    // Comes at the same moment as the first foul and is too close to it to count, so 100 is lost
    // and not 125.
    Car().AccuracyDamage(25.0f);
    EXPECT_EQ(Mode().time, beforeFouls - 100.0f);
}

TEST_F(RaceModesTest, TheGuidePathIsPassedInOrderAndItsEndFinishesTheRace) {
    Load("Harbour.slalom", GameModes::Gymkhana);
    Start();
    TrajectorySpline& path = *Race().sceneObjects->gymkhanaSpline;
    // A point beyond the next one is refused, so the path cannot be cut short.
    EXPECT_FALSE(path.PassedPoint(*path.points[path.NextPoint + 1]));

    // The cap on visits makes a path that stops advancing fail the test instead of hanging it.
    for (int visits = 0; !Mode().playerFinished && visits < 2000; ++visits) {
        Car().Owner().SetPosition(path.points[path.NextPoint]->Owner().Position() + kUp * 0.4f);
        Frames(2);
    }
    // One past the last index marks the whole path as passed.
    EXPECT_EQ(path.NextPoint, static_cast<int>(path.points.size()));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].playerResultPosition, 0);
}

TEST_F(RaceModesTest, OnlyTheWinThatCompletesAChampionshipPaysItsPrize) {
    const auto stages = std::make_shared<ChampionshipStages>(ChampionshipStages{.moneyPrize = 700, .xpPrize = 70});
    const LevelTargetResults& level = *AllLevels::Shared().Find("Vuzoz_Map.valley");
    stages->ChampionshipRaces.assign(2, {.map = &level});
    Session().championship = stages;
    EnterCar(CurrentCar());

    // The first win leaves a stage open and pays 0, the second completes the championship and pays
    // 700, and winning that stage again pays 0.
    for (const auto& [stage, prize] : {std::pair(0, 0), std::pair(1, 700), std::pair(1, 0)}) {
        Session().ChampionshipStageId = stage;
        Session().SetRace(GameSessionSettings::ModeType::Career, GameModes::Time, level, 0);
        Hub().StartSessionRace();
        AwaitPrepareScreen();
        Start();
        Run(0.5);
        // The finish is reported by call, as only the prize matters here and not the drive.
        Race().CarIsFinished(Car().carId);
        EXPECT_EQ(outcomes.back().ChampionshipMoneyCount, prize);
    }
}

TEST_F(RaceModesTest, ModesWithoutRulesOrTargetsStillDriveAndPayNothing) {
    for (const GameModes mode : {GameModes::Circle, GameModes::Bet, GameModes::Chase, GameModes::Free}) {
        Load("Coast.village", mode);
        Start();
        ThrowAtFinish(Car(), 30.0f);
        ASSERT_TRUE(RunToFinish(5.0));
        // Place 3 lies behind the three that can be paid, so the race ends properly and still
        // earns nothing.
        EXPECT_EQ(std::pair(outcomes.back().playerResultPosition, outcomes.back().moneyPrize), std::pair(3, 0));
    }
}

TEST_F(RaceModesTest, APauseRetargetsSlowMotionAndHoldsItUntilItEnds) {
    Load("Coast.village", GameModes::Time);
    Race().EnterSlomo(0.4f, 0.25f, true);
    Run(2.0);
    EXPECT_NEAR(Time::Scale(), 0.4f, 0.01f);

    Hub().Pause = true;
    // Takes over from the slowdown to 0.4 that is already in force; the time scale must go on down
    // to zero.
    Race().EnterSlomo(0.0f, 0.1f, false);
    // While the pause lasts this must have no effect, or time would be running again after the two
    // seconds.
    Race().ExitSlomo(1.0f, 0.5f);
    Run(2.0);
    EXPECT_LT(Time::Scale(), 0.001f);

    Hub().Pause = false;
    // The request made during the pause is not kept, so it has to be made again.
    Race().ExitSlomo(1.0f, 0.5f);
    Run(2.0);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(Race().inSlomo);
}

TEST_F(RaceModesTest, ADriftDuelGoesToTheHigherScore) {
    Load("Harbour.quay", GameModes::Drift);
    // The level is loaded as Drift for its scene and cars; this second mode is then built on the
    // same objects and stepped by hand.
    DuelDriftGameMode duel(*Race().sceneObjects);
    duel.InitRace();
    duel.RaceCars[1]->driftCount = 2.0f;
    duel.PlayerCar->driftCount = 1.0f;
    duel.UpdateRace();
    // The opponent's count of 2 is 200 points, which becomes the player's target; at 100 the
    // player is second.
    EXPECT_EQ(std::pair(duel.playerPosition, duel.playerRaceTarget), std::pair(1, 200.0f));
    duel.PlayerCar->driftCount = 3.0f;
    duel.UpdateRace();
    EXPECT_EQ(duel.playerPosition, 0);
}

}  // namespace
}  // namespace kv
