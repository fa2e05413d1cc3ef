/*
 * Changes the options through the settings screen, from the garage and from a paused race, and
 * checks that they act at once and outlast a restart. The tests compare three things: the values
 * in Hub().GameSettings, the effect in the running game and what the screen shows. Two of them
 * write config.json first and restart, so that the game starts with it.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/ui/control.h"
#include "services/audio/sound_manager.h"
#include "support/game_test.h"
#include "vehicles/physics/kivo_settings.h"
#include "world/sky/sun.h"

namespace kv {
namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, EveryOptionIsWrittenAndShownAgainAfterARestart) {
    // Pairs each switch with the member it changes, so that the same loop body can flip and check
    // them all.
    const std::pair<const char*, bool SettingsToSave::*> switches[] = {
        {"SettingsNew.SwitchMusic", &SettingsToSave::Music},
        {"SettingsNew.SwitchSounds", &SettingsToSave::Sounds},
        {"SettingsNew.SwitchWorldSpeed", &SettingsToSave::WorldSpeed},
        {"SettingsNew.SwitchSloMo", &SettingsToSave::Slomo},
        {"SettingsNew.SwitchShadows", &SettingsToSave::Shadows},
        {"SettingsNew.SwitchAntialiasing", &SettingsToSave::Antialiasing},
        {"SettingsNew.SwitchABS", &SettingsToSave::ABS},
        {"SettingsNew.SwitchTCS", &SettingsToSave::TCS},
        {"SettingsNew.SwitchESP", &SettingsToSave::ESP}};
    // This must be a copy: a reference would change along with the switches and every comparison
    // would fail.
    const SettingsToSave before = Hub().GameSettings;
    Tap("Header.SettingsBackAction");
    EXPECT_TRUE(LooksTidy());
    EXPECT_FALSE(HasControl("SettingsNew.OpenStorePage"));

    for (const auto& [action, option] : switches) {
        Tap(action);
        EXPECT_NE(Hub().GameSettings.*option, before.*option) << action;
    }
    game->Slide("SettingsNew.ChangeSens", 4.0f);
    game->Slide("SettingsNew.ChangeSmoke", 2.0f);
    Tap("SettingsNew.SetControlType(3)");
    // The options have to reach the renderer and the sound right away, not just the stored
    // settings.
    EXPECT_TRUE(Graphics::Options().softParticles);
    EXPECT_EQ(Kivo_Settings::Instance().maxWindSoundVolume, 0.0f);

    Restart();  // With the screen still open.
    EXPECT_NEAR(Hub().GameSettings.ControlSens, 4.0f, 0.1f);
    EXPECT_EQ(Hub().GameSettings.SmokeCount, 2);
    EXPECT_EQ(Hub().GameSettings.ControlType, 3);
    Tap("Header.SettingsBackAction");
    // One more tap has to bring back the value from before the first. If the restart had lost the
    // flipped value, this tap would flip the old one instead and the check would fail.
    for (const auto& [action, option] : switches) {
        Tap(action);
        EXPECT_EQ(Hub().GameSettings.*option, before.*option) << action;
    }
}

TEST_F(SettingsTest, AChangeInThePauseActsOnTheRaceAndIsSaved) {
    Tap("HomeNew.TabGameModes");
    Tap("GameModes.SelectGameMode(Time)");
    Tap("Map.OnClick");
    StartRace();
    game->PressKey("Escape");
    Tap("PauseMenu.OpenSettings");
    // The settings lie over the pause menu, whose buttons must not take taps until Escape has
    // closed the settings.
    EXPECT_FALSE(game->CanTap("PauseMenu.ClosePause"));

    Tap("SettingsNew.SwitchShadows");
    EXPECT_FALSE(Scenes::Find<Sun>()->sun->shadows);
    game->PressKey("Escape");
    Wait(1.0);
    EXPECT_TRUE(game->CanTap("PauseMenu.ClosePause"));

    // The game is cut off here, so closing the settings must already have saved the change.
    KillAndRestart();
    EXPECT_FALSE(Hub().GameSettings.Shadows);
}

TEST_F(SettingsTest, FewStarsLeadToTheSupportMailAndManyToTheStore) {
    // The file is written before the restart, as the running game was started without it.
    ASSERT_TRUE(Files::Replace(
        folder.Path() / "config.json",
        R"({"links": {"StorePage": "https://example.org/game", "SupportMail": "mailto:help@example.org"}})"));
    Restart();
    Tap("Header.SettingsBackAction");
    Tap("RateWindow.Open");
    EXPECT_TRUE(LooksTidy());
    // Two and three stars are the two sides of the limit: 2 still opens a mail, 3 already opens
    // the store page. The links are compared in the order of the taps.
    Tap("RateWindow.SetStarNumber(2)");
    Tap("RateWindow.SetStarNumber(3)");
    EXPECT_THAT(game->OpenedLinks(),
                testing::ElementsAre(testing::StartsWith("mailto:help@example.org?"), "https://example.org/game"));
}

TEST_F(SettingsTest, TheDevelopmentButtonsAreShownOnlyWhenAskedFor) {
    Tap("Header.SettingsBackAction");
    EXPECT_FALSE(HasControl("SettingsNew.AddCrystals"));

    ASSERT_TRUE(Files::Replace(folder.Path() / "config.json", R"({"DevelopmentButtons": "1"})"));
    Restart();
    Tap("Header.SettingsBackAction");
    EXPECT_TRUE(LooksTidy());
    // Taken after the restart, so that it refers to the profile of the game now running.
    const PlayerProfile& player = Hub().Player;
    const int crystals = player.GetCrystalsCount();
    const int level = player.GetLevel();
    Tap("SettingsNew.AddCrystals");
    Tap("SettingsNew.AddPLevel");
    EXPECT_EQ(player.GetCrystalsCount(), crystals + 10);
    EXPECT_EQ(player.GetLevel(), level + 1);
    // The button goes 10 points beyond the start of the new level, so the experience is not 0.
    EXPECT_EQ(player.GetExperience(), 10);
}

TEST_F(SettingsTest, TheSmokeSliderNamesItsStep) {
    Tap("Header.SettingsBackAction");
    for (const auto& [step, name] : {std::pair{0.0f, "None"}, {1.0f, "Light"}, {2.0f, "Thick"}}) {
        game->Slide("SettingsNew.ChangeSmoke", step);
        EXPECT_TRUE(Shows(name)) << step;
    }
    // The loop ends on step 2, so Thick is the name that has to come back.
    Restart();
    Tap("Header.SettingsBackAction");
    EXPECT_TRUE(Shows("Thick"));
}

TEST_F(SettingsTest, APressClicksOnce) {
    const AudioSource& clicks = *Hub().SoundManager->AudioSource;
    const Vec2 centre = Playthrough::FindControl("HomeNew.TabGameModes")->control->Transform().ScreenRect().Center();
    // The touch is fed by hand and not through Tap, so that the finger can stay down. The click
    // sounds on the press; a second later it has faded out, and lifting the finger must not start
    // it again.
    Input::FeedTouchDown(0, centre);
    Wait(0.02);
    EXPECT_TRUE(clicks.IsPlaying());
    Wait(1.0);
    Input::FeedTouchUp(0, centre);
    Wait(0.02);
    EXPECT_FALSE(clicks.IsPlaying());
}

}  // namespace
}  // namespace kv
