/*
 * Moves the garage between its screens. Each state has a list of motions; Present closes the
 * others at once and opens the state's own after a delay, Display adds the current state, backdrop
 * and title, and Enter adds the analytics report. Windows of the top bar remember the screen
 * beneath them in lastScreen, and closing one goes back there through BackActionFromOverlay. On
 * start the screens' data is set up first, then home opens and the loading cover goes.
 */
#include "ui/menus/garage_ui.h"

#include "core/game_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "garage/cars/my_vehicles.h"
#include "garage/garage.h"
#include "garage/garage_camera.h"
#include "garage/garage_new.h"
#include "garage/shop/starter_pack.h"
#include "garage/shop/store_new.h"
#include "garage/styling/vehicle_styling.h"
#include "progression/championships/career.h"
#include "progression/login/everyday_prize.h"
#include "progression/tasks/tasks.h"
#include "progression/trials/trials.h"
#include "race/all_game_modes.h"
#include "services/analytics/analytics_manager.h"
#include "ui/menus/header.h"
#include "ui/menus/home_new.h"
#include "ui/menus/map_select.h"
#include "ui/menus/mode_choice.h"
#include "ui/menus/player_profile_screen.h"
#include "ui/menus/screen_looks.h"
#include "ui/menus/settings_new.h"
#include "ui/widgets/background.h"
#include "world/all_levels.h"

namespace kv {
namespace {

using State = GarageUI::ScreenState;
using CameraMode = GarageCamera::CameraModes;

/// The garage is ready in its first frame, so it shows at once, as the first screen opens: a player who has waited
/// for it should not wait more.
constexpr float kFadeInSeconds = GarageUI::kScreenDelay;

GameManager& Hub() {
    return *GameManager::Access;
}

// Display uses this to tell a window that lies over another screen from a screen of its own.
bool IsHeaderWindow(State state) {
    return state == State::PlayerInfo || state == State::Inventory || state == State::Store;
}

void FadeInFromLoading() {
    if (Hub().fade->colorState == Background::ColorState::Dark) {
        Hub().fade->SetBGColor(Background::ColorState::Transparent, kFadeInSeconds);
    }
    Hub().HideLoading();
}

}  // namespace

void GarageUI::OnStart() {
    Hub().AnalyticsManager->OnGarageStarted();
    Hub().Notifications = notifications;
    Hub().settings.currentScene = kGarageScene;
    // Schedules the home screen before the fade starts at the end of this method, so the fade and
    // the screen's delay run side by side.
    OnDataLoaded();
    garage->OnPlayerGotAllVehicles.Subscribe(this, &GarageUI::OnPlayerGotAllVehicles);
    settings->Init();
    FadeInFromLoading();
}

void GarageUI::OnDataLoaded() {
    IsPrizeAvailible = everydayPrize->Init();
    header->Init();
    tasks->InitTasks();
    tasksDaily->InitTasks();
    career->LoadData();
    trials->Init();
    StarterPack->garageUI = this;
    // Comes after the set-up calls, so homeNew hears of the screen change once prizes, tasks,
    // career and trials are ready.
    OpenHome();
    Hub().AnalyticsManager->UpdateProfile();
}

void GarageUI::ApplyMyCar() {
    garageNew->ApplyMyCar();
}

void GarageUI::LoadTrack(std::string_view track) {
    const LevelTargetResults* level = Hub().AllLevels->Find("Vuzoz_Map." + std::string(track));
    // Leaving before anything is written means that an unknown track changes neither the car nor
    // the session.
    if (level == nullptr) return;

    ApplyMyCar();
    Hub().settings.currentTrack = level->levelID;
    const GameModes lastMode = Hub().settings.GameMode;
    // Keeps the player's last mode if this track has it, and else takes the mode of the track's
    // first target.
    const GameModes mode = level->ContainGameMode(lastMode) ? lastMode : level->Targets.at(0).Mode;
    ModeChoice::Of(mode).Apply(Hub().allGameModes->GetGameModeIcon(mode));
    mapSelect->SelectMap(*level);
}

// Moving between screens

void GarageUI::AddScreen(ScreenState state, ScreenTransition transition) {
    // The state's number is the index. CareerSeason is 23, the last of the 24 slots, so a new
    // state needs a larger kScreenCount or `at` throws.
    transitions.at(static_cast<std::size_t>(state)).push_back(std::move(transition));
}

const std::vector<ScreenTransition>& GarageUI::TransitionsOf(ScreenState state) const {
    return transitions.at(static_cast<std::size_t>(state));
}

void GarageUI::CloseAllBut(const std::vector<ScreenTransition>& kept) {
    // Stops a move still under way; otherwise its screen would open later, on top of whatever the
    // caller shows next.
    pendingOpen.Stop();
    for (const auto& ofState : transitions) {
        for (const ScreenTransition& transition : ofState) {
            // A motion that also belongs to the wanted state is spared, so it stays open through
            // the move instead of closing and opening again.
            if (!Contains(kept, transition)) transition.SetOpen(false);
        }
    }
}

void GarageUI::Present(ScreenState state) {
    const auto& wanted = TransitionsOf(state);
    CloseAllBut(wanted);
    // The reference points into the transitions member and not at a local, so it still holds when
    // the delay is over. Keeping the handle lets CloseAllBut cancel the opening and IsSwitching
    // see it.
    pendingOpen = After(RealSeconds(kScreenDelay), [&wanted] {
        for (const ScreenTransition& transition : wanted) transition.SetOpen(true);
    });
}

void GarageUI::Display(ScreenState state) {
    currentScreen = state;
    headerNavigation = IsHeaderWindow(state);
    // The older store has BuyVehicle as its state, but its motions are listed under SelectVehicle.
    Present(IsOlderStoreOpen() ? State::SelectVehicle : state);
    background->SetBGColor(LookOf(state).backdrop, kScreenDelay);
    header->RenameOrOpenWindow(std::string(LookOf(state).title));
}

void GarageUI::Enter(ScreenState state) {
    Display(state);
    // A screen without a report of its own leaves the last reported screen unchanged.
    if (const auto report = LookOf(state).report) Hub().AnalyticsManager->OnScreenChange(*report);
}

void GarageUI::Leave(bool openHome) {
    // Set here because OpenHome does not touch it. With the flag below cleared too, a window
    // opened next will remember Home as the screen beneath it.
    currentScreen = State::Home;
    headerNavigation = false;
    openHome ? OpenHome() : CloseAllBut({});
}

void GarageUI::ReturnHome() {
    Leave(/*openHome=*/true);
}

void GarageUI::OpenCloseCurrentScreen(bool delay) {
    const ScreenState state = IsOlderStoreOpen() ? State::SelectVehicle : currentScreen;
    const auto& own = TransitionsOf(state);
    // A move still in its delay counts as open, so a call during the switch cancels it. The
    // current state stays, and the next call opens the same screen again.
    if (IsSwitching() || FindIf(own, [](const ScreenTransition& each) { return each.IsOpen(); })) {
        CloseAllBut({});
    } else if (delay) {
        Present(state);
    } else {
        // No move is pending and none of these motions is open, so they can open without closing
        // anything first.
        for (const ScreenTransition& transition : own) transition.SetOpen(true);
    }
}

// Home and settings

void GarageUI::OpenHome() {
    // Home does not pass through Enter, so the header, the motions and the report are each handled
    // here.
    header->toHomeAnimation();
    homeNew->OnScreenChanged();
    Present(State::Home);
    garage->garageCamera->SetCameraMode(CameraMode::Cinematic);
    Hub().AnalyticsManager->OnScreenChange(ScreenLook::Report::home);
}

void GarageUI::OpenSettings() {
    Enter(State::Settings);
}

void GarageUI::CloseSettings() {
    Hub().SaveSettings();
    ReturnHome();
}

// Cars

void GarageUI::OpenMyVehicles() {
    Enter(State::MyVehicles);
    myVehicles->InitMy();
    garage->garageCamera->SetCameraMode(CameraMode::Select);
}

void GarageUI::OpenShopVehicles() {
    // Cleared before Enter, so that BuyVehicle means the newer store, also when
    // BackActionFromOverlay later returns to it.
    olderStore = false;
    Enter(State::BuyVehicle);
    myVehicles->InitShop();
    garage->garageCamera->SetCameraMode(CameraMode::Select);
}

void GarageUI::SwitchFromShopToMyVehicles() {
    // Uses Display alone, so this switch sends no report, and neither sets the list up again nor
    // moves the camera.
    Display(State::MyVehicles);
}

void GarageUI::CloseMyVehicles() {
    myVehicles->CloseMyVehicles();
    ApplyMyCar();
    Hub().playerDataManager->Save();
    ReturnHome();
}

void GarageUI::OpenVehicleStyling() {
    Enter(State::Styling);
    vehicleStyling->Init();
    garage->garageCamera->SetCameraMode(CameraMode::Styling);
}

void GarageUI::CloseVehicleStyling() {
    vehicleStyling->Close();
    Hub().playerDataManager->Save();
    // Styling goes back to the player's cars and not home. The full opening sets the list up again
    // and returns the camera to its Select mode.
    OpenMyVehicles();
}

// Races

void GarageUI::OpenMapSelect() {
    Enter(State::MapSelect);
}

void GarageUI::OpenCareerSeason() {
    Enter(State::CareerSeason);
}

void GarageUI::OpenCareer() {
    ApplyMyCar();
    Hub().settings.gameType = GameSessionSettings::GameType::Career;
    Enter(State::Career);
    career->Init();
}

void GarageUI::CloseCareer(bool openHome) {
    Leave(openHome);
}

void GarageUI::OpenChampionshipStageSelect() {
    Enter(State::ChampionshipStage);
}

void GarageUI::CloseChampionshipStageSelect() {
    // The career was set up when it was opened, so it is only shown again, without a second Init
    // or report.
    Display(State::Career);
}

// Rewards

void GarageUI::OpenTasks() {
    Enter(State::Tasks);
    tasks->CheckTasks();
}

void GarageUI::OpenDailyTasks() {
    Enter(State::TasksDaily);
    tasksDaily->CheckTasks();
}

void GarageUI::OpenEverydayPrize() {
    Enter(State::EverydayPrize);
}

void GarageUI::OpenTrials() {
    Enter(State::Trials);
}

// The top bar's windows

void GarageUI::OpenHeaderWindow(ScreenState screen) {
    // Only the first window records the screen beneath. Going from Tasks to Inventory and on to
    // Store keeps Tasks, so closing the store leads back there.
    if (!headerNavigation) lastScreen = currentScreen;
    Display(screen);
    // Display sets the flag just for the three known windows; this sets it for whichever state was
    // passed, so that CloseHeaderWindow will act on it.
    headerNavigation = true;
}

void GarageUI::CloseHeaderWindow() {
    // With no window open, lastScreen may be left from an earlier one, and going on would jump to
    // it.
    if (!headerNavigation) return;
    headerNavigation = false;
    // Must be restored before the call below, which chooses by the current screen.
    currentScreen = lastScreen;
    BackActionFromOverlay();
}

void GarageUI::BackActionFromOverlay() {
    // Goes through each screen's own opening method, so its set-up and report run again, as they
    // do when it is opened from a menu.
    switch (currentScreen) {
        case State::Home: return OpenHome();
        case State::Settings: return OpenSettings();
        case State::BuyVehicle: return olderStore ? OpenVehicleStoreToType() : OpenShopVehicles();
        case State::Tasks: return OpenTasks();
        case State::TasksDaily: return OpenDailyTasks();
        case State::EverydayPrize: return OpenEverydayPrize();
        case State::Styling: return OpenVehicleStyling();
        case State::MapSelect: return OpenMapSelect();
        case State::MyVehicles: return OpenMyVehicles();
        case State::CareerSeason: return OpenCareerSeason();
        // Career, for example, lands here: it is shown again, but its game type, Init and report
        // are not repeated.
        default: return Display(currentScreen);
    }
}

void GarageUI::OpenPlayerInfo() {
    OpenHeaderWindow(State::PlayerInfo);
    playerProfile->Init();
}

void GarageUI::OpenInventory() {
    OpenHeaderWindow(State::Inventory);
}

void GarageUI::OpenStore() {
    OpenHeaderWindow(State::Store);
    IsStoreOpen = true;
    store->StartTimer();
    // The window is already open, so this gives the screen beneath the shop and not the shop
    // itself.
    store->source = GetShopSource();
    Hub().AnalyticsManager->OnShopOpened(store->source);
    // Sent by hand, since OpenHeaderWindow uses Display, which reports nothing.
    Hub().AnalyticsManager->OnScreenChange(ScreenLook::Report::shop);
}

void GarageUI::CloseStore() {
    // Comes first, so that the current screen is again the one beneath, and the source read below
    // matches the one given on opening.
    CloseHeaderWindow();
    IsStoreOpen = false;
    store->source = GetShopSource();
    // The time spent is read before the timer is stopped.
    Hub().AnalyticsManager->OnShopClosed(store->source, store->Timer);
    store->StopTimer();
    Hub().playerDataManager->Save();
    // Most screens report themselves on their way back; the others would leave the shop as the screen last reported.
    VORLAN::AnalyticsManager& analytics = *Hub().AnalyticsManager;
    // Over the home screen the way back has already reported home, so this returns and nothing is
    // sent twice. Over Career nothing was reported, so the shop is still last and the lines below
    // put it right.
    if (analytics.lastScreens.empty() || analytics.lastScreens.back() != ScreenLook::Report::shop) return;
    if (const auto report = LookOf(currentScreen).report) return analytics.OnScreenChange(*report);
    analytics.OnBackToLastScreen();
}

GarageUI::ShopSource GarageUI::GetShopSource() const {
    // While a window is open, currentScreen is the window itself, so the remembered screen is used
    // instead.
    return LookOf(headerNavigation ? lastScreen : currentScreen).shopSource;
}

}  // namespace kv
