#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "services/analytics/analytics_vocabulary.h"
#include "ui/menus/screen_transition.h"

namespace kv {

class BackgroundBlur;
class Career;
class CareerNew;
class CareerSeason;
class ChampionshipStageSelect;
class DailyEvent;
class EverydayPrize;
class FastCarChange;
class FastCash;
class FastCrystalls;
class FastUnlockTrack;
class Friends;
class GameNotification;
class Garage;
class GarageNew;
class Header;
class Home;
class HomeNew;
class Inventory;
class MapSelect;
class MultiplayerGameModes;
class MyVehicles;
class OfflineLevelOptions;
class OnlineLevelOptions;
class PlayerProfileScreen;
class PrizePool;
class SettingsNew;
class SingleGameModes;
class StarterPack;
class StoreNew;
class Tasks;
class Text;
class Trials;
class VehicleInfoWidget;
class VehicleOverview;
class VehicleSelect;
class VehicleStyling;
class VehicleTuning;

namespace Menus {
class GameModes;
}

/// The garage's menu router: it knows every screen, and every move between two of them goes through it.
///
/// A move closes whatever is open at once and opens the new screen `kScreenDelay` later, replacing a move that is
/// still under way. So however fast the player taps, exactly one screen ends up open.
class GarageUI final : public Component {
public:
    // clang-format off
    enum class ScreenState {
        Home, Settings, SelectVehicle, BuyVehicle, Tasks, TasksDaily, EverydayPrize, Career, GameModes, Styling,
        Tuning, PlayerInfo, MapSelect, OnlineLevelOptions, OfflineLevelOptions, Overview, ChampionshipStage, Trials,
        Friends, DailyEvent, Inventory, MyVehicles, Store, CareerSeason,
    };
    // clang-format on
    using ShopSource = VORLAN::AnalyticsVocabulary::ParameterShopSourceType;

    static constexpr int kStepOrder = 10;  ///< It starts after the garages have put the cars in place.
    static constexpr int kScreenCount = 24;
    static constexpr float kScreenDelay = 0.4f;  ///< Real seconds; a backdrop change takes as long.

    /// Names a motion that is open in that state and closed in all others. One motion may serve several states.
    void AddScreen(ScreenState state, ScreenTransition transition);
    const std::vector<ScreenTransition>& TransitionsOf(ScreenState state) const;
    /// The old screen has been closed and the new one is yet to open.
    bool IsSwitching() const { return pendingOpen.IsRunning(); }

    /// Starts a race on that layout of the mountain map. One that the catalogue lacks does nothing.
    void LoadTrack(std::string_view track);

    /// Leaves `currentScreen` as it is.
    void OpenHome();
    void OpenSettings();
    void CloseSettings();

    // Cars

    void OpenMyVehicles();
    void OpenShopVehicles();
    void SwitchFromShopToMyVehicles();
    void CloseMyVehicles();
    void OpenVehicleStyling();
    void CloseVehicleStyling();

    // Races

    void OpenMapSelect();
    void CloseMapSelect() { ReturnHome(); }
    void OpenCareerSeason();
    void CloseCareerSeason() { ReturnHome(); }
    void OpenCareer();
    void CloseCareer(bool openHome);
    void OpenChampionshipStageSelect();
    void CloseChampionshipStageSelect();

    // Rewards

    void OpenTasks();
    void CloseTasks() { ReturnHome(); }
    void OpenDailyTasks();
    void CloseDailyTasks() { ReturnHome(); }
    void OpenEverydayPrize();
    void CloseEverydayPrize() { ReturnHome(); }
    void OpenTrials();
    void CloseTrials() { ReturnHome(); }

    // The top bar's windows. They replace each other, and closing any returns to the screen under the first.

    void OpenPlayerInfo();
    void ClosePlayerInfo() { CloseHeaderWindow(); }
    void OpenInventory();
    void CloseInventory() { CloseHeaderWindow(); }
    void OpenStore();
    void CloseStore();
    void OpenHeaderWindow(ScreenState screen);
    void CloseHeaderWindow();
    /// Closes the current screen when it is open, and else opens it.
    void OpenCloseCurrentScreen(bool delay);
    /// Of the current screen, or of the one under an open window.
    ShopSource GetShopSource() const;

    // The older screens, which no button of the garage opens

    void OpenVehicleSelect();
    void OpenVehicleSelectToType();
    void CloseVehicleSelect();
    void OpenVehicleStore();
    void OpenVehicleStoreToType();
    void CloseVehicleStore(bool openHome);
    /// The older store shares the state `BuyVehicle` with the newer one.
    bool IsOlderStoreOpen() const;
    void OpenOverview(bool shop);
    void CloseOverview();
    void OpenVehicleTuning();
    void CloseVehicleTuning();
    void OpenGameModes();
    void CloseGameModes() { ReturnHome(); }
    void OpenLevelOptions();
    void CloseLevelOptions();
    void OpenDailyEvent();
    void CloseDailyEvent() { ReturnHome(); }
    void OpenFriends();
    void CloseFriends();

    /// Makes the car on show the car of the next race.
    void ApplyMyCar();

    Ref<Header> header;
    Ref<BackgroundBlur> background;
    Ref<Garage> garage;
    Ref<GarageNew> garageNew;
    Ref<GameNotification> notifications;
    Ref<Home> home;
    Ref<HomeNew> homeNew;
    Ref<DailyEvent> dailyEvent;
    Ref<Tasks> tasks;
    Ref<Tasks> tasksDaily;
    Ref<Trials> trials;
    Ref<Career> career;
    Ref<CareerNew> careerNew;
    Ref<EverydayPrize> everydayPrize;
    Ref<PlayerProfileScreen> playerProfile;
    Ref<VehicleSelect> vehicleSelect;
    Ref<MyVehicles> myVehicles;
    Ref<VehicleOverview> vehicleOverview;
    Ref<VehicleInfoWidget> vehicleInfoWidget;
    Ref<Inventory> inventory;
    Ref<CareerSeason> careerSeason;
    Ref<Friends> friends;
    Ref<VehicleTuning> vehicleTuning;
    Ref<VehicleStyling> vehicleStyling;
    Ref<SettingsNew> settings;
    Ref<Menus::GameModes> gameModes;
    Ref<MapSelect> mapSelect;
    Ref<OfflineLevelOptions> offlineLevelOptions;
    Ref<OnlineLevelOptions> onlineLevelOptions;
    Ref<StoreNew> store;
    Ref<ChampionshipStageSelect> championshipStageSelect;
    Ref<FastCrystalls> fastCrystalls;
    Ref<FastCash> fastCash;
    Ref<FastUnlockTrack> fastUnlockTrack;
    Ref<kv::StarterPack> StarterPack;
    Ref<PrizePool> prizePool;

    ScreenState currentScreen = ScreenState::Home;
    bool IsPrizeAvailible = false;  ///< Today's login reward can be taken.
    bool IsPackAvailable = false;   ///< The top bar counts the starter pack's time down.

    // Nothing reads these.
    Ref<SingleGameModes> singleGameModes;
    Ref<MultiplayerGameModes> multiplayerGameModes;
    Ref<FastCarChange> fastCarChange;
    Ref<Text> menuBoxCount;
    Ref<Text> categoryBoxCount;
    bool IsStoreOpen = false;
    bool isStarterPackAwailible = false;
    bool doShowStarterPackPopup = false;

private:
    void OnStart() override;
    void OnDataLoaded();
    void OnPlayerGotAllVehicles();

    /// Closes every motion but those of `state`, and opens those after the delay.
    void Present(ScreenState state);
    void CloseAllBut(const std::vector<ScreenTransition>& kept);
    /// Makes it the current screen, with its backdrop and title.
    void Display(ScreenState state);
    /// The same, and reports it.
    void Enter(ScreenState state);
    void ReturnHome();
    /// Goes to `Home`, and shows it only when asked to: the caller then opens something else.
    void Leave(bool openHome);
    void BackActionFromOverlay();

    std::array<std::vector<ScreenTransition>, kScreenCount> transitions;  ///< By state.
    RoutineHandle pendingOpen;
    ScreenState lastScreen = ScreenState::Home;  ///< Under the open window of the top bar.
    bool headerNavigation = false;               ///< Such a window is open.
    bool olderStore = false;                     ///< Which store `BuyVehicle` last meant.
};

}  // namespace kv
