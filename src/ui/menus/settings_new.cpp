/*
 * Carries values between the settings controls and the options held by the game manager. Init and
 * SetToggles fill the controls from the options; the Switch and Change methods go the other way,
 * storing a value and then raising its event for the listeners. Some also act at once on audio,
 * graphics or car sound limits. The options are written to storage from here only when the app
 * pauses with the screen open.
 */
#include "ui/menus/settings_new.h"

#include "core/game_manager.h"
#include "engine/base/containers.h"
#include "engine/render/graphics.h"
#include "engine/text/localization.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/audio_manager.h"
#include "services/config/links.h"
#include "ui/widgets/toggle_group_helper.h"
#include "vehicles/physics/kivo_settings.h"

namespace kv {
namespace {

// The loudest that a car's noises get while sounds are on.
constexpr float kBrakeVolume = 0.1f;
constexpr float kCrashVolume = 0.2f;
constexpr float kWindVolume = 0.3f;
constexpr float kGearShiftVolume = 0.4f;

constexpr int kDevelopmentGift = 10;

SettingsToSave& Options() {
    return GameManager::Access->GameSettings;
}

// Stores before raising, so a listener that reads the options instead of its argument already
// finds the new value.
void Switch(bool SettingsToSave::*option, SettingsEvents::OnSwitchChanged& changed, bool isOn) {
    Options().*option = isOn;
    changed.Raise(isOn);
}

}  // namespace

void SettingsNew::Init() {
    gameManager = GameManager::Access;
    Graphics::Options().antialiasing = false;  // Each camera follows the option by itself.
    SetToggles();
}

void SettingsNew::SetToggles() {
    // A copy, so the later controls still get the values held at the start if setting an earlier
    // one calls back into a Switch method.
    const SettingsToSave options = Options();
    AntianalisingT->SetOn(options.Antialiasing);
    SoundsT->SetOn(options.Sounds);
    MusicT->SetOn(options.Music);
    ABST->SetOn(options.ABS);
    ESPT->SetOn(options.ESP);
    TCST->SetOn(options.TCS);
    SlomoT->SetOn(options.Slomo);
    ShadowsT->SetOn(options.Shadows);
    WorldSpeed->SetOn(options.WorldSpeed);
    SmokeSlider->SetValue(static_cast<float>(options.SmokeCount));
    SteerSens->SetValue(options.ControlSens);
    ControlsTG->ActivateToggle(options.ControlType);
    // The position of the current language in the list picks the toggle, so `languages` and the
    // toggles of `LangTG` must keep the same order.
    LangTG->ActivateToggle(
        IndexIf(languages, [](const std::string& language) { return language == Localization::CurrentLanguage(); }));
}

void SettingsNew::OnAppPause(bool paused) {
    // The game manager is unset until Init has run, and before that there is nothing to save.
    if (paused && gameManager && Animation->IsOpen()) gameManager->SaveSettings();
}

void SettingsNew::SwitchMusic(bool isOn) {
    Switch(&SettingsToSave::Music, MusicWasChanged, isOn);
    GameManager::Access->audioManager->ChangeState(isOn);
}

void SettingsNew::SwitchSounds(bool isOn) {
    // The limits live in settings shared by the cars and are set before the event is raised, so
    // listeners find them already changed. Turning sounds back on restores the fixed volumes
    // above, not whatever the limits were before.
    Kivo_Settings& cars = Kivo_Settings::Instance();
    cars.maxBrakeSoundVolume = isOn ? kBrakeVolume : 0.0f;
    cars.maxCrashSoundVolume = isOn ? kCrashVolume : 0.0f;
    cars.maxWindSoundVolume = isOn ? kWindVolume : 0.0f;
    cars.maxGearShiftingSoundVolume = isOn ? kGearShiftVolume : 0.0f;
    Switch(&SettingsToSave::Sounds, SoundsWasChanged, isOn);
}

void SettingsNew::SwitchWorldSpeed(bool isOn) {
    Switch(&SettingsToSave::WorldSpeed, SpeedometerWasChanged, isOn);
}

void SettingsNew::SwitchSloMo(bool isOn) {
    Switch(&SettingsToSave::Slomo, SlomoWasChanged, isOn);
}

void SettingsNew::SwitchShadows(bool isOn) {
    Switch(&SettingsToSave::Shadows, ShadowsWasChanged, isOn);
}

void SettingsNew::SwitchAntialiasing(bool isOn) {
    Switch(&SettingsToSave::Antialiasing, AntialiasingWasChanged, isOn);
}

void SettingsNew::SwitchABS(bool isOn) {
    Switch(&SettingsToSave::ABS, ABSWasChanged, isOn);
}

void SettingsNew::SwitchTCS(bool isOn) {
    Switch(&SettingsToSave::TCS, TCSWasChanged, isOn);
}

void SettingsNew::SwitchESP(bool isOn) {
    Switch(&SettingsToSave::ESP, ESPWasChanged, isOn);
}

void SettingsNew::ChangeSens(float val) {
    Options().ControlSens = val;
    SensChanged.Raise(val);
}

void SettingsNew::ChangeSmoke(float val) {
    // The option is a whole number: 1.6 is stored as 2, which equals kMostSmoke and turns soft
    // particles on, while 1.4 is stored as 1 and turns them off.
    Options().SmokeCount = RoundToInt(val);
    Graphics::Options().softParticles = Options().SmokeCount == kMostSmoke;
    SmokeChanged.Raise(val);
}

void SettingsNew::SetControlType(int i) {
    Options().ControlType = i;
    GameManager::Access->AnalyticsManager->OnControlsChanged(i);
    // The event carries a float, so the index is converted; the option itself stays an int.
    ControlsChanged.Raise(static_cast<float>(i));
}

void SettingsNew::OpenStorePage() {
    Links::Open(Link::StorePage);
}

void SettingsNew::OpenPhotoPage() {
    Links::Open(Link::PhotoPage);
}

void SettingsNew::OpenMessagePage() {
    Links::Open(Link::MessagePage);
}

void SettingsNew::OpenVideoChannel() {
    Links::Open(Link::VideoChannel);
}

void SettingsNew::OpenPersonalLink() {
    Links::Open(Link::PersonalPage);
}

void SettingsNew::AddCrystals() {
    GameManager::Access->Player.AddCrystals(kDevelopmentGift);
}

void SettingsNew::AddPLevel() {
    PlayerProfile& player = GameManager::Access->Player;
    // Adds slightly more than is missing, so the threshold is passed and not just reached: with 40
    // XP to go, 50 are added.
    player.AddXPWithoutBoost(player.GetExperienceToNextLevel() + kDevelopmentGift);
}

}  // namespace kv
