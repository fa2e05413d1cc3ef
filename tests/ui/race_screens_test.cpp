/*
 * Checks the newer race screens on a running race: toasts, slow motion, pause, overview panels,
 * the drag gauge and the speed readouts. The tests load and start a race, call the screens that
 * hang on its game canvas or feed keys to drive the car, and let simulated time pass with Run.
 * Several checks depend on the length of those waits, because toasts, slides and the time scale
 * change gradually.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_listener.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "support/race_test.h"
#include "ui/race/game_canvas.h"
#include "ui/race/game_process_ui.h"
#include "ui/race/legacy/speedometr.h"
#include "ui/race/new_finish_menu.h"
#include "ui/race/overview_ui_animation.h"
#include "ui/race/pause_menu.h"
#include "ui/race/race_prepare_screen.h"
#include "ui/race/rpm.h"
#include "ui/race/vehicle_speed.h"
#include "ui/widgets/fade_animation.h"
#include "ui/widgets/screen_fade_animation.h"
#include "vehicles/input/player_controls.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/race_control.h"

namespace kv {
namespace {

using testing::IsSupersetOf;

class RaceScreensTest : public RaceTest {
protected:
    // Looked up afresh on each call, so the result stays right after a test loads another race.
    static GameCanvas& Screens() { return *Race().sceneObjects->gameCanvas; }
    static GameProcessUI& Hud() { return *Screens().gameProcessUI; }

    void StartTimeRace() {
        Load("Vuzoz_Map.valley", GameModes::Time);
        Start();
    }
};

TEST_F(RaceScreensTest, TheDriftToastCountsFromWhenTheToastsLastClosed) {
    StartTimeRace();
    const Text& points = *Hud().driftNotification.notificationText;
    Hud().ShowDriftNotification(40, 0.0f);
    Run(1.0);
    // The first toast is still open, so the count runs from zero: +100 and not +60.
    Hud().ShowDriftNotification(100, 0.0f);
    EXPECT_EQ(points.GetText(), "+100");

    Run(1.5);
    // The foul comes 1.5 seconds after the last drift. Another 1.5 seconds later it alone holds
    // the toasts open, and they have closed 2.1 seconds after the foul.
    Hud().ShowFoulNotification("-25");
    Run(1.5);
    EXPECT_TRUE(Hud().notificationsAnimation->IsOpen()) << "the foul outlasts the drift";
    Run(0.6);
    EXPECT_FALSE(Hud().notificationsAnimation->IsOpen());

    // These rows fit 1 + 0.4 x multiplier, capped at 5: 2.5 gives 2, 4.0 gives 2.6, and 30 would
    // give 13.
    for (const auto& [multiplier, shown] : {std::pair{0.0f, "X1"}, {2.5f, "X2"}, {4.0f, "X2.6"}, {30.0f, "X5"}}) {
        Hud().ShowDriftNotification(130, multiplier);
        EXPECT_EQ(Hud().driftMultiplyerText->GetText(), shown);
    }
    // The toasts last closed at 100, so 130 counts as 30 however often it is sent.
    EXPECT_EQ(points.GetText(), "+30");
}

TEST_F(RaceScreensTest, ARespawnEndsTheOffRoadCountdownsToast) {
    StartTimeRace();
    Hud().ShowFoulNotification("0");
    // A foul toast otherwise stays up for more than 1.5 seconds, so one gone after 0.1 was ended
    // by the respawn.
    static_cast<RaceControl&>(Race()).CoverRespawn();
    Run(0.1);
    EXPECT_FALSE(Hud().foulNotification.notificationAnimation->activeState);
}

TEST_F(RaceScreensTest, SlowMotionNeedsSpeedAndLastsFiveSeconds) {
    StartTimeRace();
    Hud().GoSlomo();
    Run(1.0);
    EXPECT_EQ(Time::Scale(), 1.0f);

    Input::FeedKey(Keys::kUp, true);
    ASSERT_TRUE(Sim().RunUntil([] { return Car().vehicle->speed > 40.0f; }, 10.0));
    Hud().GoSlomo();
    Run(4.5);
    EXPECT_NEAR(Time::Scale(), 0.4f, 0.01f);
    EXPECT_TRUE(Screens().SloMoFade->IsOpen());
    // Comes 4.5 seconds into the slow motion. Had it added time, the scale would still be low at
    // 4.5 + 2.5 = 7 seconds.
    Hud().GoSlomo();
    Run(2.5);
    EXPECT_EQ(Time::Scale(), 1.0f) << "a second tap buys no more time";
    EXPECT_FALSE(Screens().SloMoFade->IsOpen());
}

TEST_F(RaceScreensTest, OnlyThePauseScreenSavesTheCamera) {
    StartTimeRace();
    Screens().racePrepareScreen->ChangeCam();
    EXPECT_EQ(Hub().GameSettings.CamType, 1);
    // Reloading drops what was not saved, so the camera falls back to 0.
    Hub().LoadSettings();
    EXPECT_EQ(Hub().GameSettings.CamType, 0);

    // The choice wraps from 2 to 0, and reloading after each change shows that it was stored.
    for (const int expected : {1, 2, 0}) {
        Screens().pauseMenu->ChangeCam();
        Hub().LoadSettings();
        EXPECT_EQ(Hub().GameSettings.CamType, expected);
    }
}

TEST_F(RaceScreensTest, CrossingTheLineJustAfterPausingStillLeadsToTheFinishScreen) {
    StartTimeRace();
    Hud().OpenPause();
    // Two frames after opening, the pause is barely under way, and the finish has to undo its
    // panel, the paused audio and the slowed time together.
    Frames(2);
    Race().CarIsFinished(Car().carId);
    Run(3.0);
    EXPECT_TRUE(Screens().newFinishMenu->menu->isOpen);
    EXPECT_FALSE(Screens().pauseMenu->animation->IsOpen());
    EXPECT_FALSE(Hud().animation->isOpen);
    EXPECT_FALSE(AudioListener::IsPaused());
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(RaceScreensTest, TheOverviewPanelsSlideExactlyAndLeadAReplay) {
    // Writes down the calls it receives, so one string comparison checks both which were made and
    // in what order.
    struct Carousel final : ReplayCarousel {
        void CloseReplay() override { calls += "close "; }
        void PauseReplayCarousel() override { calls += "pause "; }
        void ContinueReplayCarousel() override { calls += "continue "; }
        void NextCamReplay() override { calls += "next "; }
        void PrevCamReplay() override { calls += "prev "; }
        std::string calls;
    };
    StartTimeRace();
    OverviewUIAnimation& panels = *Screens().overviewUI;
    auto& carousel = Screens().Owner().Add<Carousel>();
    panels.replay = carousel;
    panels.Next();
    panels.ChangeOverviewState();
    panels.OnBackButtonPressed();
    EXPECT_EQ(carousel.calls, "") << "no replay is running";

    panels.ShowReplay();
    panels.Next();
    panels.Prev();
    panels.ChangeOverviewState();
    Run(1.0);
    // Compared exactly, because the slide has to end on its target and not merely near it.
    EXPECT_EQ(panels.left->anchoredPosition.x, panels.leftXPositions.y);
    EXPECT_LT(Time::Scale(), 0.01f);

    panels.OnBackButtonPressed();
    EXPECT_EQ(panels.currentState, OverviewUIAnimation::state::Replay);
    panels.OnBackButtonPressed();
    // The panels must stay active while they close, and be switched off once that is done.
    Frames(2);
    EXPECT_TRUE(panels.Owner().IsActive());
    Run(1.0);
    EXPECT_FALSE(panels.Owner().IsActive());
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(carousel.calls, "next prev pause close continue ");
}

TEST_F(RaceScreensTest, TheDragGaugeTurnsGreenAtTheShiftSpeedAndFollowsTheGear) {
    Load("Airfield.quarter", GameModes::Drag);
    RPM& gauge = *Screens().playerControls->rpmUI;
    Kivo_CarControllerV3& car = *Car().vehicle;
    const auto showsGreen = [&] {
        return std::any_of(gauge.rpmImages.begin(), gauge.rpmImages.end(),
                           [&](const Ref<Image>& segment) { return segment->color == gauge.GreenActive; });
    };
    Start();
    EXPECT_FALSE(gauge.gearButton->IsActive()) << "keys shift up on a machine without a touch screen";
    EXPECT_FALSE(showsGreen());
    ASSERT_TRUE(Sim().RunUntil(showsGreen, 10.0));
    // Green appears about 5 below the speed set for the next gear; the margin of 3 leaves room for
    // the car's acceleration.
    EXPECT_NEAR(car.speed, static_cast<float>(car.gears[0].targetSpeedForNextGear) - 5.0f, 3.0f);
    EXPECT_EQ(gauge.info->GetText(), "1");

    const float firstGearFill = gauge.RecommendZone->fillAmount;
    car.GearShiftUp();
    Run(1.0);
    EXPECT_EQ(gauge.info->GetText(), "2");
    EXPECT_NEAR(gauge.RecommendZone->fillAmount, firstGearFill - 0.02f, 1e-5f);
    Input::FeedTouchScreen();
    Frames(1);
    EXPECT_TRUE(gauge.gearButton->IsActive());

    // The limits are shares of the top engine speed, from 74 to 90 percent in steps of 4: 0.74 x
    // 8000 = 5920. EnableMe runs again to work them out from the new value.
    car.maxEngineRPM = 8000.0f;
    gauge.EnableMe();
    EXPECT_THAT(gauge.gearSpeed,
                testing::Pointwise(testing::FloatNear(0.01f), {5920.f, 6240.f, 6560.f, 6880.f, 7200.f}));

    Race().CarIsFinished(Car().carId);
    Run(1.5);
    EXPECT_THAT(UiInspection::VisibleTexts(), IsSupersetOf({"# 1", "# 2", "# 3"}));
}

TEST_F(RaceScreensTest, PlacesOnTheHudAreWrittenAlikeInEveryModeDecidedByPlace) {
    const std::pair<const char*, GameModes> races[] = {
        {"Airfield.quarter", GameModes::Drag},
        {"Forest.maple", GameModes::Duel},
    };
    for (const auto& [level, mode] : races) {
        SCOPED_TRACE(level);
        Load(level, mode);
        Start();
        Run(1.0);
        const std::vector<std::string> texts = UiInspection::VisibleTexts();
        EXPECT_THAT(texts, testing::Contains("# 1"));
        // Catches a place written without the space, such as #1, in whichever visible text it
        // turns up.
        EXPECT_THAT(texts, testing::Each(testing::Not(testing::ContainsRegex("#[0-9]"))));
    }
}

TEST_F(RaceScreensTest, TheReadoutOnTheCarFacesTheCameraAndKeepsOneAimingObject) {
    StartTimeRace();
    VehicleSpeed& readout = *Car().speedInfo;
    readout.Owner().SetActive(true);
    readout.AwakeMe(Camera::Main()->Owner());
    // Counted after the first AwakeMe, so the second must reuse the aiming object instead of
    // adding another.
    const std::size_t children = Car().Owner().Children().size();
    readout.AwakeMe(Camera::Main()->Owner());
    EXPECT_EQ(Car().Owner().Children().size(), children);

    SceneObjects::CamChanged.Raise(1);
    EXPECT_FALSE(readout.speedInfo[0].textObj->Owner().IsActive());
    SceneObjects::CamChanged.Raise(2);
    readout.UpdateSpeedText(87.9f);
    // Follows the first update at once and must not replace it yet. 87.9 is cut to 87, not
    // rounded.
    readout.UpdateSpeedText(99.0f);
    EXPECT_THAT(UiInspection::VisibleTexts(), testing::Contains("87"));
    // The readout points against the car's direction; -0.99 allows an error of about 8 degrees.
    EXPECT_LT(glm::dot(readout.Owner().Forward(), Car().Owner().Forward()), -0.99f);
}

TEST_F(RaceScreensTest, TheOlderSpeedTextFindsItsLabelByTag) {
    StartTimeRace();
    Object& label = Object::Create("Label");
    // The tag is how speedometr finds its label, so it is set before that component is added.
    label.tag = "Speed";
    const Text& text = label.Add<Text>();
    Car().Owner().Add<speedometr>();
    Input::FeedKey(Keys::kUp, true);
    Run(2.0);
    EXPECT_EQ(text.GetText(), std::to_string(static_cast<int>(Car().vehicle->speed)));
}

}  // namespace
}  // namespace kv
