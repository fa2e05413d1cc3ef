#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_session_settings.h"
#include "core/player_profile.h"
#include "core/settings_to_save.h"
#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "progression/carrier_data.h"
#include "progression/daily_event_data.h"

namespace kv {

class AdsManager;
class AudioManager;
class Background;
class DataConflict;
class Dialog;
class GameNotification;
class InfoMessage;
class InternetChecker;
class Painter;
class PanelTween;
class PlayerDataManager;
class RaceInfo;
class SocialManager;
class SoundManager;
class Support;
class TaskManager;
class Vehicle;
struct AllGameModes;
struct AllLevels;
struct AllVehicles;
struct CareerSeasonRecord;
struct CareerSeasonMission;
struct Kivo_Settings;

namespace VORLAN {
class AnalyticsManager;
class DataManager;
}  // namespace VORLAN

inline constexpr std::string_view kGarageScene = "Garage";

/// The hub: the one component that lives through every scene load. It owns the options, the profile and the record
/// of the next race, and leads to the stores, the catalogues and the services.
class GameManager final : public Component {
public:
    using PlayerProfile = kv::PlayerProfile;
    using SettingsToSave = kv::SettingsToSave;

    enum class Difficult { Beginner, Amateur, Pro };

    /// Real seconds that the screen has to darken before a track is loaded.
    static constexpr float kTrackLoadDelay = 0.5f;

    static inline Ref<GameManager> Access;

    static inline Event<int> OnLevelUp;          ///< The new level; once for each level gained.
    static inline Event<int> onMoneyChanged;     ///< The change.
    static inline Event<int> onXPChanged;        ///< The gain before its multiplier.
    static inline Event<int> onCrystalsChanged;  ///< The amount added or paid.
    static inline Event<> XPBoostWasChanged;
    static inline Event<bool> VideoWasShowen;  ///< Whether it was watched to the end.
    static inline Event<> FullScreenAdWasShowen;

    Event<> OnPlayerDataLoaded;

    // Delayed work. It belongs to the hub, and so outlives the scene that asked for it.

    void InvokeFunction(Action action, float delay, bool realtime);
    std::deque<Action> actions;  ///< The first one runs each frame.

    // Scenes. Delays are in real seconds.

    /// Loads the scene of the session's level id, and makes that id the session's `currentScene`.
    void LoadScene();
    void LoadScene(float delay);
    void LoadScene(std::string levelId, float delay);
    /// Loads the scene of exactly that name, and leaves `currentScene` alone.
    void LoadScene(std::string sceneId);
    /// Starts the race that the session describes: works out its targets and prizes, darkens the screen, shows the
    /// loading screen and loads the track.
    void StartSessionRace();
    /// `race` is an entry of the event's stage.
    void LoadDailyEventRace(const std::shared_ptr<DailyEventRace>& race);
    void ShowLoading();
    void HideLoading();

    // Saving

    /// Writes the save-game store and the inventory store, so that goods and their payment land together.
    void SaveProgress();
    /// Writes `dailyEventData`, and the stores with it.
    void SaveDailyEventData();
    void LoadSettings();
    void SaveSettings();
    /// Fills the profile and the daily event's record once the save-game store has loaded.
    void OnDataLoaded();
    /// The stored end of the XP booster, whatever the key.
    DateTime ReadTimestamp(std::string_view key, DateTime fallback) const;
    void WriteTimestamp(std::string_view key, DateTime time);

    // Championships

    void RememberCarrier(CarrierData snapshot);
    /// Null until the career screen has handed it over.
    CarrierData* GetCarrierData() { return carrerWasInited ? &carrierData : nullptr; }
    /// Takes the stage results of the championship being played.
    void UpdateCarrier(const ChampionshipStages& stages);
    /// Copies `carrierData` into the save record, in memory.
    void SaveCarrier();

    // Adverts

    /// Shows an interstitial when the rules allow one.
    void ShowFullscreenAd();
    /// `OnVideoFinished` runs only when the video has been watched to its reward.
    void ShowVideo(Action OnVideoFinished);

    bool PlayerGotAllCars() const;
    /// The value of the "TARGET" placeholder in translated texts.
    float currentTarget() const { return 11.0f; }

    // No screen is bound to these.

    void SelectGameMode(GameModes mode);
    std::string GetCarNameByID(OldVehicleName id) const;
    bool doVehicleHaveFreeDetail(const VehicleUtility::CarSetup& car) const;
    void GenerateOldCarsConfig() const;
    /// Erases everything that is stored, and removes the hub.
    void ResetGame();
    GameSessionSettings& GetSessionSettings() { return settings; }
    void SetSessionSettings(GameSessionSettings session) { settings = std::move(session); }
    void LoadSceneAction(bool internetAvailable);
    bool IsDeviceGoog() const { return true; }
    void InternetConnectionFailedDialog() {}
    void SheldueNotification() {}

    // The state of the run
    SettingsToSave GameSettings;
    PlayerProfile Player{*this};
    GameSessionSettings settings;
    float timeSinceStartApp = 0.0f;  ///< Real seconds.
    bool Pause = false;              ///< The race is paused.
    bool PlayerPayedMoney = false;
    bool FirstLaunch = true;
    bool CarsWasLoaded = false;
    float StarterPackTimer = 0.0f;

    const CareerSeasonRecord* currentSeason = nullptr;
    const CareerSeasonMission* currentMission = nullptr;
    std::string CareerMissionID;

    DailyEventDataToSave dailyEventData;
    bool dailyEventDataWasInited = false;

    CarrierData carrierData;
    bool carrerWasInited = false;
    std::string currentChampionshipID;
    Sprite championshipSprite;

    // Services found on the hub's object or below it. One that is missing stays empty.
    Ref<kv::RaceInfo> RaceInfo;
    Ref<VORLAN::DataManager> DataManager;
    Ref<kv::InternetChecker> InternetChecker;
    Ref<VORLAN::AnalyticsManager> AnalyticsManager;
    Ref<kv::AdsManager> AdsManager;
    Ref<GameNotification> Notifications;
    Ref<kv::SoundManager> SoundManager;
    Ref<kv::DataConflict> DataConflict;

    // Set by the boot scene: services,
    Ref<kv::Support> Support;
    Ref<PlayerDataManager> playerDataManager;
    Ref<AudioManager> audioManager;
    Ref<SocialManager> SM;
    Ref<TaskManager> TM;
    Ref<Painter> painter;

    // overlays,
    Ref<Background> fade;
    Ref<Dialog> dialog;
    Ref<InfoMessage> info;
    Ref<PanelTween> LoadingScreen;
    Ref<Object> Loading;  ///< The older level screens' indicator.

    // catalogues and templates.
    const kv::AllLevels* AllLevels = nullptr;
    const AllGameModes* allGameModes = nullptr;
    const AllVehicles* allVehicles = nullptr;
    Kivo_Settings* KivoSettings = nullptr;
    std::vector<Sprite> modeSprites;  ///< The first is free training's.
    Builder wheelsParticles;
    Builder enemy;  ///< The boss car.
    std::vector<Ref<Vehicle>> awalibleVehicles;

    // Nothing in the game reads these.
    Difficult GameDifficult = Difficult::Beginner;
    Sprite cursorTexture;
    int lastGameResult = 0;
    int PlayerColor = -1;
    float ScreenWidth = 0.0f;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

    void FindServices();
    void ReportWriteFailure(const Prefs::WriteFailure& failure);
    /// Once, when the stored file was found damaged at start-up.
    void ReportDamagedSave();
    Routine WaitForAdLoading(Action OnVideoFinished);

    float lastAdTime = 0.0f;  ///< Session time from which the wait for an interstitial counts.
};

}  // namespace kv
