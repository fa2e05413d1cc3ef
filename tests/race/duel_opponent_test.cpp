/*
 * Races the computer driver against the player's car and watches for touches, detours and
 * recoveries. StartDuel loads the level, puts a ContactCounter on the opponent and starts the
 * race; Put can then move either car along the route. OpponentWins runs the race to its end and
 * reads the last outcome. The final test loads a duel without starting it, to see who holds the
 * handbrake.
 */
#include "data/car_catalogue.h"
#include "engine/base/containers.h"
#include "engine/physics/collision.h"
#include "engine/scene/scenes.h"
#include "playtest/test_car.h"
#include "support/race_test.h"
#include "vehicles/ai/ai_driver.h"
#include "vehicles/ai/legacy/ai_car.h"
#include "vehicles/ai/stuck_timer.h"
#include "world/all_levels.h"
#include "world/track_course.h"

namespace kv {
namespace {

class ContactCounter final : public Component {
public:
    int contacts = 0;

    void OnCollisionEnter(const Collision& collision) override {
        const int layer = collision.other.Owner().layer;
        // Other layers are left out, so touching the ground does not count as a contact.
        contacts += layer == Layer::kBarrier || layer == Layer::kCar;
    }
};

class DuelOpponentTest : public RaceTest {
protected:
    void StartDuel(std::string_view levelId, const TestCar& car = {}) {
        Load(levelId, GameModes::Duel, car.Owned());
        // The opponent exists only after Load, and the counter has to be there before the car
        // first moves.
        counter = Opponent().Owner().Add<ContactCounter>();
        Start();
    }

    static Kivo_CarControllerV3& Opponent() { return *Mode().RaceCars.back()->vehicle; }

    /// Stands the car on the road, `across` metres right of its middle and turned `yaw` degrees from its direction.
    static void Put(Kivo_CarControllerV3& car, float distance, float across, float yaw = 0.0f) {
        const RoutePoint point = Scenes::Find<TrackCourse>()->route.At(distance);
        // The yaw is applied after the road's rotation, so 180 faces back along the route wherever
        // the road points.
        car.rigid->Teleport({point.Beside(across, 0.4f), point.Rotation() * AngleAxis(yaw, kUp)});
    }

    // Positions count from 0, so 1 for the player means that the opponent came in first.
    bool OpponentWins() { return RunToFinish(120.0) && outcomes.back().playerResultPosition == 1; }

    Ref<ContactCounter> counter;
};

TEST_F(DuelOpponentTest, ReachesEveryFinishWithoutTouchingAnything) {
    int turn = 0;
    const int strongest = Count(CarCatalogue::All()) - 1;
    for (const LevelTargetResults& level : AllLevels::Shared().levels) {
        if (!level.ContainGameMode(GameModes::Duel)) continue;
        // The setup is picked before `turn` goes up and the cars after it: the first duel level
        // gets the race setup with cars 1 and `strongest` - 1, the next the drift setup with cars
        // 2 and `strongest` - 2. Levels thus meet cars from both ends of the catalogue.
        const Enums::Setup setup = std::array{Enums::Setup::Race, Enums::Setup::Drift, Enums::Setup::Rally}[turn++ % 3];
        for (const TestCar& car : {TestCar{turn, setup}, TestCar{strongest - turn, setup, /*upgraded=*/true}}) {
            SCOPED_TRACE(fmt::format("{}, car {}", level.levelID, car.model));
            StartDuel(level.levelID, car);
            EXPECT_TRUE(OpponentWins());
            EXPECT_EQ(counter->contacts, 0);
        }
    }
}

TEST_F(DuelOpponentTest, SteersRoundACarThatHasStopped) {
    for (const float across : {-4.5f, -1.5f, 0.0f, 1.5f, 4.5f}) {
        SCOPED_TRACE(across);
        StartDuel("Forest.hollow", {.model = 30});
        // The player's car is set down 330 m along the route after the start, once at each offset,
        // so the way past it changes from case to case.
        Put(*Car().vehicle, 330.0f, across);
        EXPECT_TRUE(OpponentWins());
        EXPECT_EQ(counter->contacts, 0);
    }
}

TEST_F(DuelOpponentTest, BacksOutOfABarrierAndTurnsRoundWhenFacingTheWrongWay) {
    for (const float yaw : {90.0f, 135.0f, 180.0f}) {
        SCOPED_TRACE(yaw);
        StartDuel("Coast.village");
        Put(Opponent(), 90.0f, 6.0f, yaw);
        if (yaw == 90.0f) {
            ASSERT_TRUE(Sim().RunUntil([] { return Opponent().direction == -1; }, 3.0));
            // In reverse the brake pedal drives the car backwards, so full brake with no gas means
            // it is backing out. Steering right while backing swings the nose left, towards the
            // road's direction.
            EXPECT_EQ(Opponent().brakeInput, 1.0f);
            EXPECT_EQ(Opponent().gasInput, 0.0f);
            EXPECT_EQ(Opponent().steerInput, 0.5f) << "the way on lies to its left";
            // The reverse phase lasts from kReverseAfter to kForwardAfter on the stuck timer; 0.1
            // s is added as slack.
            const double longest = StuckTimer::kForwardAfter - StuckTimer::kReverseAfter + 0.1;
            EXPECT_TRUE(Sim().RunUntil([] { return Opponent().direction == 1; }, longest));
        }
        EXPECT_TRUE(OpponentWins());
    }
}

TEST_F(DuelOpponentTest, HoldsItsHandbrakeUntilTheRaceMayStart) {
    Load("Coast.village", GameModes::Duel);
    AIDriver& driver = Opponent().Owner().Get<AIDriver>();
    // With the driver switched off, permission to move alone must not release the handbrake.
    driver.SetEnabled(false);
    Opponent().canControl = true;
    Run(0.5);
    EXPECT_EQ(Opponent().handbrakeInput, 1.0f);

    Opponent().canControl = false;
    // Registering enters the car with the placer as its first entrant, and within 0.2 s gives back
    // control and frees the handbrake.
    Opponent().Owner().Add<AICar>().RegisterMe();
    Run(0.2);
    EXPECT_EQ(CarPlacer::Instance().entrants.at(0).name, "Driver1");
    EXPECT_TRUE(Opponent().canControl);
    EXPECT_EQ(Opponent().handbrakeInput, 0.0f);
}

}  // namespace
}  // namespace kv
