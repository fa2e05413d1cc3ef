/*
 * Drives the game's central hub in simulated time, from booting to resetting, and checks what it
 * stores and what it shows. The two boot tests build a bare simulation and start the game
 * themselves, because the timing of the steps is what they measure. The others come through the
 * fixture with a hub already up, change its live state, and then compare it with stored
 * preferences, the saved record or the open dialog. Restarting after a change is how they tell a
 * value that was really stored from one that only lived in memory.
 */
#include "support/hub_test.h"

#include "app/scene_list.h"
#include "content/scenes/boot_scene.h"
#include "core/stored_record.h"
#include "data/inventory/player_data_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/localization.h"
#include "engine/time/time.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "progression/championship_catalogue.h"
#include "race/race_info.h"
#include "ui/widgets/dialog.h"

namespace kv {
namespace {

using testing::ElementsAre;

// Time adds up over the runs: the checks fall at 0.9, 1.5, 3.9 and 4.3 s, each between two steps
// of the boot. Moving one of the runs shifts the checks after it.
TEST(BootTest, LoadsTheSaveThenTheInventoryThenTheGarage) {
    Simulation game({});
    StartGame();

    // At 0.9 s the hub exists but the save has not been loaded, so pausing here would store a
    // record without the player's progress if the hub saved on a pause regardless.
    game.Run(0.9);
    const GameManager& hub = *GameManager::Access;
    game.App().SetPaused(true);
    EXPECT_FALSE(Prefs::Has("localData")) << "a pause before the load must not write an empty record";

    game.Run(0.6);
    EXPECT_EQ(hub.Player.GetMoney(), 20000);
    EXPECT_TRUE(hub.playerDataManager->playerVehicleData.data.empty());

    // At 3.9 s the vehicles and details are in, yet the boot scene is still current, since the
    // last hold ends only at 4.3 s.
    game.Run(2.4);
    EXPECT_EQ(hub.playerDataManager->playerVehicleData.data.size(), 3u);
    EXPECT_EQ(hub.playerDataManager->playerDetailData.data.size(), 18u);
    EXPECT_EQ(Scenes::Current(), kBootScene);

    game.Run(0.4);
    EXPECT_EQ(Scenes::Current(), kGarageScene);
    EXPECT_EQ(hub.Player.totalLaunches, 1);
}

TEST(BootTest, ItsStepsAreDueASecondApartHoweverLateItsFramesCome) {
    Simulation game({});
    StartGame();
    // In frames of 0.3 s, a step that waited a second from the frame that ran the one before would come most of a
    // frame late each time, and the garage would be built frames later.
    constexpr double kFrame = 0.3;
    // Counts the simulated seconds by hand, one frame's length after each frame run. The limit of
    // 10 s ends the loop if the garage never comes, and the comparison below then fails instead of
    // hanging.
    double seconds = 0.0;
    for (; Scenes::Current() != kGarageScene && seconds < 10.0; seconds += kFrame) game.App().Frame(kFrame);
    // The steps due at 1.3, 2.3 and 3.3 s come at 1.5, 2.4 and 3.3 s; the held load is ready at once, and after the
    // hold of a second, which ends in the frame at 4.5 s, the garage is built as that frame ends.
    EXPECT_NEAR(seconds, 4.5, 1e-3);
}

TEST_F(HubTest, BootingAgainKeepsTheHubAndItsUnsavedProgress) {
    const Ref<GameManager> first = Hub();
    Frames(1);
    // The money is added without asking for a save, so 20000 + 7 can only be found after the
    // second boot if the living hub was kept and not loaded afresh.
    Player().AddMoney(7);

    // A second hub gives way to the first: a frame later its reference tests as false, while the
    // static access still leads to the first one.
    const Ref<GameManager> second = Object::Create("Copy").Add<GameManager>();
    Frames(1);
    EXPECT_FALSE(second);

    // Loading the boot scene again is not a new launch, so the launch counter must stay at 1 when
    // the garage comes back.
    Scenes::Load(kBootScene);
    ASSERT_TRUE(Sim().RunUntil([] { return Scenes::Current() == kGarageScene; }, 10.0));
    EXPECT_EQ(GameManager::Access, first);
    EXPECT_EQ(Player().GetMoney(), 20007);
    EXPECT_EQ(Player().totalLaunches, 1);
}

// Two frames run actions 0 and 1 in the order they were queued. Of the next two, one runs action 2
// and the other finds the queue empty, which must do no harm.
TEST_F(HubTest, QueuedActionsRunOnePerFrame) {
    std::vector<int> ran;
    for (int i = 0; i < 3; ++i) Hub().actions.push_back([&ran, i] { ran.push_back(i); });
    Frames(2);
    EXPECT_THAT(ran, ElementsAre(0, 1));
    Frames(2);
    EXPECT_THAT(ran, ElementsAre(0, 1, 2));
}

// With the time scale at zero, only delays counted in real time can end. The checks at 0.4 s and
// 0.6 s stand on either side of the delays of 0.5 s.
TEST_F(HubTest, RealTimeDelaysAndSceneLoadsIgnoreAPause) {
    Scenes::Register("Yard", [] {});
    Time::SetScale(0.0f);
    bool inRealTime = false, inGameTime = false;
    Hub().InvokeFunction([&] { inRealTime = true; }, 0.5f, /*realtime=*/true);
    Hub().InvokeFunction([&] { inGameTime = true; }, 0.5f, /*realtime=*/false);
    // The scene to load is the part before the first dot, here "Yard", while the session keeps the
    // full name with its track and variant.
    Hub().LoadScene("Yard.north.wet", 0.5f);

    Run(0.4);
    EXPECT_EQ(Scenes::Current(), "");
    Run(0.2);
    EXPECT_EQ(Scenes::Current(), "Yard");
    EXPECT_EQ(Session().currentScene, "Yard.north.wet");
    EXPECT_TRUE(inRealTime);
    EXPECT_FALSE(inGameTime);

    // The delay in game time has not advanced during the pause, so it needs its whole 0.5 s from
    // here, and 0.6 s is enough.
    Time::SetScale(1.0f);
    Run(0.6);
    EXPECT_TRUE(inGameTime);
}

TEST_F(HubTest, OptionsAreStoredInOrderAndSurviveQuitting) {
    // Matching the start and the end of the text pins the order of the keys as well as their
    // values, so reordering the stored fields breaks this test.
    EXPECT_THAT(Prefs::GetString("GameSettings"),
                testing::AllOf(testing::StartsWith(R"({"AutoGas":false,"Sounds":true,"Music":true,)"),
                               testing::HasSubstr(R"("Shadows":true)"), testing::EndsWith(R"("DriftSize":0})")));
    EXPECT_FALSE(SettingsToSave::DefaultsFor(35).Shadows);

    // Only the field in memory is changed and no save is asked for, so the value has to be written
    // on the way out.
    Hub().GameSettings.CamType = 2;
    Restart();
    EXPECT_EQ(Hub().GameSettings.CamType, 2);
}

TEST_F(HubTest, ADailyEventRaceFillsTheSessionAndStaysTheStagesOwnRace) {
    DailyEventDataToSave& event = Hub().dailyEventData;
    event.stage.races = {std::make_shared<DailyEventRace>(DailyEventRace{GameModes::Time, "Coast.cliffs", 80.0f}),
                         std::make_shared<DailyEventRace>(DailyEventRace{GameModes::Drift, "Harbour.quay", 900.0f})};
    // Loading the second race makes it the current one. The save name joins track and mode, as in
    // "Harbour.quay[Drift]", the best result starts at -1 for none yet, and the race's own target
    // of 900 is the only result to beat.
    Hub().LoadDailyEventRace(event.stage.races[1]);

    EXPECT_TRUE(Session().isDailyEventMode());
    EXPECT_EQ(Session().saveName, "Harbour.quay[Drift]");
    EXPECT_EQ(Session().BestResult, -1.0f);
    EXPECT_EQ(Session().MoneyPrize, Hub().AllLevels->GetMap("Harbour.quay")->GetMoneyPrize(GameModes::Drift, 4));
    EXPECT_THAT(Hub().RaceInfo->GetRaceResults(), ElementsAre(900.0f));
    EXPECT_TRUE(Hub().LoadingScreen->IsOpen());

    Player().PayCrystals(3);
    Hub().SaveDailyEventData();
    // A crash gives no chance to save on the way out, so what is found afterwards was stored
    // before it. The player starts with 5 crystals, and 5 - 3 leaves 2.
    CrashAndRestart();
    EXPECT_EQ(Player().GetCrystalsCount(), 2);
    // This compares pointers, not contents: after loading, the current race must again be the very
    // object in the stage's list, or a change to one would not reach the other.
    EXPECT_EQ(Hub().dailyEventData.currentRace, Hub().dailyEventData.stage.races.at(1));
}

TEST_F(HubTest, AWonStageReachesItsChampionshipsRecord) {
    const auto& championships = ChampionshipCatalogue::Shared().championships;
    // The snapshot copies the names and finished stages of the saved championships and marks the
    // first as skipped. That mark has to come through the later update of another championship.
    CarrierData snapshot;
    for (const auto& record : Saved().championships) snapshot.data.push_back({record.name, false, record.stagesDone});
    snapshot.data[0].isSkipped = true;
    EXPECT_EQ(Hub().GetCarrierData(), nullptr);
    Hub().RememberCarrier(snapshot);

    ChampionshipStages stages = championships[1].championshipStages;
    stages.ChampionshipRaces[1].ChangeStatus(true);
    // The update takes only the stages, so the current championship's ID must be set first to say
    // whose record they belong to.
    Hub().currentChampionshipID = championships[1].ChampionshipID;
    Hub().UpdateCarrier(stages);

    Restart();
    EXPECT_TRUE(Saved().championships[0].isSkipped);
    EXPECT_THAT(Saved().championships[0].stagesDone, testing::Each(false));
    EXPECT_THAT(Saved().championships[1].stagesDone, ElementsAre(false, true, false));
}

TEST_F(HubTest, AFailedWriteIsToldToThePlayer) {
    Prefs::OnWriteFailed.Raise({.problem = WriteProblem::Full});
    EXPECT_TRUE(Hub().dialog->Animation->IsOpen());
    EXPECT_EQ(Hub().dialog->Header->GetText(), "Progress not saved");
}

TEST_F(HubTest, TheSaveFailedDialogSaysTheRealReasonAndTheFolder) {
    const struct {
        WriteProblem problem;
        const char* says;
    } kCases[] = {{WriteProblem::Full, "out of space"},
                  {WriteProblem::ReadOnly, "may not be written"},
                  {WriteProblem::Locked, "program is using"},
                  {WriteProblem::Other, nullptr}};
    // Each reason is raised in turn, and its dialog must hold its own phrase and none of the other
    // reasons' phrases. The last case has no phrase, so there all three must be absent.
    for (const auto& [problem, says] : kCases) {
        Prefs::OnWriteFailed.Raise({.problem = problem, .detail = "disk I/O error", .file = "/saves/prefs.db"});
        ASSERT_TRUE(Hub().dialog->Animation->IsOpen());
        const std::string body = Hub().dialog->Body->GetText();
        for (const auto& other : kCases) {
            if (other.says) {
                // Comparing the two pointers is enough, as both come from the same table: they are
                // equal only when the inner loop stands on the outer loop's row.
                EXPECT_EQ(body.find(other.says) != std::string::npos, other.says == says) << body;
            }
        }
        EXPECT_THAT(body, testing::HasSubstr("/saves"));
        // The dialog is shut and given 30 frames, so the next failure opens it anew and the check
        // at the top does not pass on the dialog left from the case before.
        Hub().dialog->Close();
        Frames(30);
    }
}

// A save is asked for just before the reset, and the frame after it gives that save the chance to
// run. It must not bring back the erased record, and the tutorial's mark stays at "1".
TEST_F(HubTest, AResetIsNotUndoneByAPendingSave) {
    Player().AddMoney(1);
    Hub().SaveProgress();
    Hub().ResetGame();
    Frames(1);
    EXPECT_FALSE(GameManager::Access);
    EXPECT_FALSE(Prefs::Has("localData"));
    EXPECT_EQ(Prefs::GetString("Tutorial"), "1");
}

TEST_F(HubTest, TheOldestFormOfTheGarageOwnsOnlyTheFirstModel) {
    Hub().GenerateOldCarsConfig();
    for (const OldVehicleName model : EnumValues<OldVehicleName>()) {
        // Every model gets a record of its own, stored under the model's name, including those the
        // player does not own; only the ownership flag differs.
        const auto setup = LoadStoredRecord<VehicleUtility::CarSetup>(EnumName(model));
        ASSERT_TRUE(setup) << EnumName(model);
        EXPECT_EQ(setup->vehicleName, model);
        EXPECT_EQ(setup->doHaveVehicle, model == OldVehicleName::Pipit);
    }
}

// A placeholder without a known value is left as written, brackets included, instead of being
// emptied.
TEST_F(HubTest, FillsInTheTargetPlaceholderOnly) {
    EXPECT_EQ(Localization::ApplyParameters("{[TARGET]} {[OTHER]}"), "11 {[OTHER]}");
}

}  // namespace
}  // namespace kv
