/*
 * Sets up the hub that outlives scene loads, and runs its queued actions, delayed calls, scene
 * changes and race starts. The first hub created claims `Access`, finds its services and loads the
 * settings; a later one destroys itself. A race start goes through the session settings: they are
 * filled first, the results are worked out, and the level id in them decides which scene loads
 * after the delay.
 */
#include "core/game_manager.h"

#include "data/data_manager.h"
#include "data/legacy/data_conflict.h"
#include "engine/input/virtual_input.h"
#include "engine/platform/pacing.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/panel_tween.h"
#include "race/all_game_modes.h"
#include "race/race_info.h"
#include "services/adverts/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/audio_manager.h"
#include "services/audio/sound_manager.h"
#include "services/internet_checker.h"
#include "ui/widgets/background.h"
#include "ui/widgets/game_notification.h"
#include "world/all_levels.h"

namespace kv {
namespace {

constexpr int kFrameRate = 60;
// Shorter than `kTrackLoadDelay`, which leaves 0.1 s of full darkness before the load begins.
constexpr float kDarkenSeconds = 0.4f;

}  // namespace

void GameManager::OnCreate() {
    if (Access == this) return;
    if (Access) return Owner().Destroy();

    Owner().KeepAcrossScenes();
    Access = this;
    FindServices();
    // Comes before `LoadSettings`, which may already write. A hub that destroys itself does not
    // get here, so a failure is not reported twice.
    Prefs::OnWriteFailed.Subscribe(this, &GameManager::ReportWriteFailure);

    if (AnalyticsManager) AnalyticsManager->Init();
    LoadSettings();
    Pacing::Requested() = {.targetFrameRate = kFrameRate, .keepScreenAwake = true};
    if (audioManager) audioManager->AwakeMe();
    VirtualInput::TakeAxis(VirtualInput::kHorizontal);
    VirtualInput::TakeAxis(VirtualInput::kVertical);
}

void GameManager::FindServices() {
    const Object& hub = Owner();
    // Inside the class a member such as `RaceInfo` hides the type of the same name, hence the
    // qualified names.
    RaceInfo = hub.Find<kv::RaceInfo>();
    DataManager = hub.Find<VORLAN::DataManager>();
    InternetChecker = hub.Find<kv::InternetChecker>();
    AnalyticsManager = hub.Find<VORLAN::AnalyticsManager>();
    AdsManager = hub.Find<kv::AdsManager>();
    Notifications = hub.Find<GameNotification>();
    SoundManager = hub.FindInChildren<kv::SoundManager>();
    DataConflict = hub.FindInChildren<kv::DataConflict>();
}

void GameManager::OnFrame() {
    timeSinceStartApp += Time::RealDelta();
    if (actions.empty()) return;

    // Taken off the queue before it runs, so an action may queue others, which wait for later
    // frames. An empty action still uses up its frame.
    const Action next = std::move(actions.front());
    actions.pop_front();
    if (next) next();
}

void GameManager::OnAppPause(bool paused) {
    if (!paused || Access != this) return;
    SaveProgress();
    SaveSettings();
    if (AnalyticsManager) AnalyticsManager->OnGamePause();
}

void GameManager::InvokeFunction(Action action, float delay, bool realtime) {
    After(realtime ? RealSeconds(delay) : Seconds(delay), std::move(action));
}

void GameManager::LoadScene() {
    // "Coast.village" loads "Coast" but is remembered whole. Without a dot, `find` gives `npos`
    // and the full id is the scene's name.
    const std::string_view levelId = settings.SceneNameToLoad;
    Scenes::Load(levelId.substr(0, levelId.find('.')));
    settings.currentScene = levelId;
}

void GameManager::LoadScene(float delay) {
    // The level id is read when the delay ends, so a change made meanwhile decides the scene.
    After(RealSeconds(delay), [this] { LoadScene(); });
}

void GameManager::LoadScene(std::string levelId, float delay) {
    settings.SceneNameToLoad = std::move(levelId);
    LoadScene(delay);
}

void GameManager::LoadScene(std::string sceneId) {
    settings.SceneNameToLoad = std::move(sceneId);
    Scenes::Load(settings.SceneNameToLoad);
}

void GameManager::StartSessionRace() {
    RaceInfo->UpdateResults();
    if (fade) fade->SetBGColor(Background::ColorState::Dark, kDarkenSeconds);
    ShowLoading();
    LoadScene(kTrackLoadDelay);
}

void GameManager::LoadDailyEventRace(const std::shared_ptr<DailyEventRace>& race) {
    dailyEventData.currentRace = race;
    settings.SetRace(GameSessionSettings::ModeType::DailyEvent, race->mode, *AllLevels->GetMap(race->mapID),
                     LevelTargetResults::kHardest);
    // Set after `SetRace`, which was given `kHardest`, and before `StartSessionRace`, which works
    // out the results.
    settings.targetResult = race->targetResult;
    settings.modeSprite = allGameModes->GetGameModeIcon(race->mode);
    settings.modeInfoTerm.clear();
    settings.nameTerm.clear();
    StartSessionRace();
}

void GameManager::ShowLoading() {
    if (LoadingScreen) LoadingScreen->Open();
}

void GameManager::HideLoading() {
    if (LoadingScreen) LoadingScreen->Close();
}

}  // namespace kv
