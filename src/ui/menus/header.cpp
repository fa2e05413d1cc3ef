/*
 * Keeps the garage's top bar in step with the player's data and the open screen. Events from the
 * game manager lead to update methods that read the profile anew, so the values the events carry
 * go unused. Title changes share `lastNewTerm` and the single `titleChange` routine: one panel
 * closes at once, another opens after `kTitleDelay`, and a new change stops the one still waiting.
 * The Settings/Back button holds no history of its own; it picks its action from
 * `garageUI->currentScreen`.
 */
#include "ui/menus/header.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/my_math.h"
#include "engine/text/localization.h"
#include "engine/time/time.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "garage/shop/starter_pack.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"
#include "ui/menus/garage_ui.h"

namespace kv {
namespace {

using State = GarageUI::ScreenState;

constexpr float kTitleDelay = 0.2f;

PlayerProfile& Player() {
    return GameManager::Access->Player;
}

}  // namespace

void Header::OnEnable() {
    Listen(GameManager::OnLevelUp, &Header::UpdateXP);
    Listen(GameManager::OnLevelUp, [](int /*level*/) { SoundPalette::PlaySound(Sounds::kLevelUp); });
    Listen(GameManager::onXPChanged, &Header::UpdateXP);
    Listen(GameManager::onMoneyChanged, &Header::UpdateMoney);
    Listen(GameManager::XPBoostWasChanged, &Header::UpdateXPBoost);
    Listen(GameManager::onCrystalsChanged, &Header::UpdateCrystals);
    Listen(Localization::onLocalize, &Header::UpdateHeaderName);
}

void Header::OnFrame() {
    if (!garageUI->IsPackAvailable) return;

    // The countdown lives in the game manager and this bar advances it, so it stands still while
    // no pack is available. Once it drops below zero the pack itself decides whether it stays on
    // offer. With 0.01 s left and a frame of 0.02 s the timer becomes -0.01, the pack is asked,
    // and the text is made from 0 rather than a negative time.
    float& timer = GameManager::Access->StarterPackTimer;
    timer -= Time::Delta();
    if (timer < 0.0f) garageUI->IsPackAvailable = garageUI->StarterPack->DoPackAwailible();
    StarterPackTime->SetText(MyMath::FormatTime(std::max(timer, 0.0f)));
}

// Fills the bar without waiting for an event. The zeros are placeholders, as the update methods
// ignore their argument.
void Header::Init() {
    UpdateXP(0);
    UpdateMoney(0);
    UpdateXPBoost();
    UpdateCrystals(0);
}

void Header::UpdateXP(int /*value*/) {
    PlayerLevel->SetText(std::to_string(Player().GetLevel()));
    XPCount->SetText(fmt::format("{}/{}", Player().GetExperience(), Player().GetExperienceToNextLevel()));
    // The range goes before the value, so that after a level-up the new experience is not set
    // against the previous level's scale.
    PlayerLevelProgress->SetRange(0.0f, static_cast<float>(Player().GetExperienceToNextLevel()));
    PlayerLevelProgress->SetValue(static_cast<float>(Player().GetExperience()));
}

void Header::UpdateMoney(int /*value*/) {
    MoneyCount->SetText(std::to_string(Player().GetMoney()));
    // Init passes through here too, so the first fill also flips the panel.
    MoneyAnim->OpenClose();
}

void Header::UpdateCrystals(int /*value*/) {
    CrystalsCount->SetText(std::to_string(Player().GetCrystalsCount()));
    CrystalsAnim->OpenClose();
}

void Header::UpdateXPBoost() {
    BoosterIcon->SetActive(Player().DoBoostActive());
}

void Header::UpdateHeaderName() {
    // The term is kept rather than its translation, which lets a change of language redo the
    // current title.
    CurrentWindowText->SetText(Localization::Translate(lastNewTerm));
}

void Header::OpenWindow(std::string term) {
    lastNewTerm = std::move(term);
    // The text can be set right away because this path is meant for a title that is not open;
    // compare `RenameWindow`, which must hide the old text first.
    UpdateHeaderName();
    Settings_Back_Header->Open();
    Home_Header->Close();
    titleChange.Stop();
    titleChange = After(RealSeconds(kTitleDelay), [this] { CurrentWindow_Header->Open(); });
}

void Header::RenameWindow(std::string newTerm) {
    lastNewTerm = std::move(newTerm);
    CurrentWindow_Header->Close();
    titleChange.Stop();
    titleChange = After(Seconds(kTitleDelay), [this] { RenameFunc(); });
}

void Header::RenameFunc() {
    // Runs only after the closing delay, so the text changes while the title is out of view.
    UpdateHeaderName();
    CurrentWindow_Header->Open();
}

void Header::RenameOrOpenWindow(std::string val) {
    CurrentWindow_Header->IsOpen() ? RenameWindow(std::move(val)) : OpenWindow(std::move(val));
}

void Header::toHomeAnimation() {
    Settings_Back_Header->Close();
    CurrentWindow_Header->Close();
    // Without this, a title still waiting from `OpenWindow` would open after the bar has gone back
    // to its home look.
    titleChange.Stop();
    titleChange = After(RealSeconds(kTitleDelay), [this] { Home_Header->Open(); });
}

void Header::SettingsBackAction() {
    GarageUI& ui = *garageUI;
    switch (ui.currentScreen) {
        case State::Home:
            // While home is still on its way in, this is the second half of a double tap on Back.
            if (!ui.IsSwitching()) ui.OpenSettings();
            return;
        case State::Settings: return ui.CloseSettings();
        case State::SelectVehicle: return ui.CloseVehicleSelect();
        // Two stores share this state, and each has its own way to close, so the state alone does
        // not settle the choice.
        case State::BuyVehicle: return ui.IsOlderStoreOpen() ? ui.CloseVehicleStore(true) : ui.CloseMyVehicles();
        case State::MyVehicles: return ui.CloseMyVehicles();
        case State::Tasks: return ui.CloseTasks();
        case State::TasksDaily: return ui.CloseDailyTasks();
        case State::EverydayPrize: return ui.CloseEverydayPrize();
        case State::Career: return ui.CloseCareer(true);
        case State::GameModes: return ui.CloseGameModes();
        case State::Styling: return ui.CloseVehicleStyling();
        case State::Tuning: return ui.CloseVehicleTuning();
        case State::PlayerInfo: return ui.ClosePlayerInfo();
        case State::MapSelect: return ui.CloseMapSelect();
        // Both kinds of level options close the same way, and lead back to the map selection, not
        // home.
        case State::OnlineLevelOptions:
        case State::OfflineLevelOptions: return ui.CloseLevelOptions();
        case State::Overview: return ui.CloseOverview();
        case State::ChampionshipStage: return ui.CloseChampionshipStageSelect();
        case State::Trials: return ui.CloseTrials();
        case State::Friends: return ui.CloseFriends();
        case State::DailyEvent: return ui.CloseDailyEvent();
        case State::Inventory: return ui.CloseInventory();
        case State::Store: return ui.CloseStore();
        case State::CareerSeason: return ui.CloseCareerSeason();
    }
}

void Header::OpenStore() {
    // The button can be pressed while its own screen is open; the check keeps that from entering
    // the screen a second time.
    if (garageUI->currentScreen != State::Store) garageUI->OpenStore();
}

void Header::OpenInventory() {
    if (garageUI->currentScreen != State::Inventory) garageUI->OpenInventory();
}

void Header::OpenPlayerInfo() {
    if (garageUI->currentScreen != State::PlayerInfo) garageUI->OpenPlayerInfo();
}

void Header::OpenTasks() {
    garageUI->OpenTasks();
}

void Header::OpenEverydayPrize() {
    garageUI->OpenEverydayPrize();
}

}  // namespace kv
