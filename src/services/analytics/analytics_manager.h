#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/scene/component.h"
#include "services/analytics/analytics_provider.h"
#include "services/analytics/analytics_vocabulary.h"

namespace kv {
struct Product;
}

namespace kv::VORLAN {

struct StorePurchase;

/// The one place through which the game reports what the player does: one operation for each action.
class AnalyticsManager final : public Component, public AnalyticsVocabulary {
public:
    /// A named number or text. Enumerations become their member's name, and bools "True" or "False".
    struct Parameter : AnalyticsField {
        Parameter(std::string_view key, int number);
        Parameter(std::string_view key, float number);
        Parameter(std::string_view key, std::string_view text);
        Parameter(std::string_view key, const char* text) : Parameter(key, std::string_view(text)) {}
        Parameter(std::string_view key, bool flag) : Parameter(key, flag ? "True" : "False") {}

        template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
        Parameter(std::string_view key, E member) : Parameter(key, EnumName(member)) {}
    };

    enum class AdAction { show, reward_received };

    std::unique_ptr<AnalyticsProvider> provider;  ///< `Init` puts in the offline one, unless another was set.

    std::vector<ParameterScreenTypes> lastScreens;  ///< The previous screen and the current one.
    std::vector<std::string> lastEvents;            ///< The five newest names, newest first.
    std::vector<AnalyticsField> profile;            ///< The user profile's attributes, in the order first set.

    /// Called by the hub when it is created.
    void Init();
    /// Coming back to the game fetches the remote configuration again.
    void OnAppPause(bool paused) override;

    // Sending

    /// Goes to both event services, with the player's level, the device model and the current car appended.
    void Event(std::string_view name, const std::vector<Parameter>& parameters = {});
    template <class Value>
    void Event(std::string_view name, std::string_view parameterName, const Value& value) {
        Event(name, {Parameter(parameterName, value)});
    }
    void LogVideoAd(AdAction actionType);
    /// Sends an event of the attribution service by its token. An empty token, one not configured, sends nothing.
    void TrackAttribution(std::string_view token);

    void newLastEvent(std::string_view eventName);
    std::vector<Parameter> getLastEventsParameters() const;

    // Real-money purchases

    /// Call it once `product` is in the purchase history.
    void OnPurchase(const StorePurchase& product, ParameterPurchaseSourceTypes source);
    /// The revenue report. A product without a receipt sends nothing.
    void Purchase(const Product& product);

    // The user profile

    /// Sets every attribute from the player's data, and reports the profile.
    void UpdateProfile();
    void UpdateProfileInfo(std::string_view key, AnalyticsField::Value value);
    void ReportPlayerProfile();

    // Screens and start-up

    void OnScreenChange(ParameterScreenTypes screen);
    /// Reports the screen under a pop-up that has closed.
    void OnBackToLastScreen();
    void AddLastScreen(ParameterScreenTypes screen);
    void OnGarageStarted();
    void OnGamePause();
    void OnControlsChanged(int id);
    void OnShare(ParameterShareSourceTypes screen_source);
    void OnPlayerClickAddBoosterProfile();

    // The shop. Durations are real seconds since it opened.

    void OnShopOpened(ParameterShopSourceType source);
    void OnShopClosed(ParameterShopSourceType source, float shop_duration);
    void OnShopProductClicked(ParameterShopSourceType source, float shop_duration, std::string_view product_id);
    void OnShopProductPurchased(ParameterShopSourceType source, float shop_duration, std::string_view product_id);
    void OnStarterPackReady(std::string_view packID);
    void OnStarterPackOpen(std::string_view packID);
    void OnStarterPackBuy(std::string_view packID);
    void OnBoxOpened(ParameterBoxTypes boxType, ParameterBoxSourceTypes boxSource, ParameterBoxPrizeTypes prize,
                     int number);

    // Quick-purchase pop-ups

    void OnFastMapUnlockShow(std::string_view mapId);
    void OnFastMapUnlockChoose(std::string_view mapId, float time_since_open);
    void OnFastMapUnlockClosed(std::string_view mapId, float time_since_open);
    void OnFastCashShow(ParameterFastSourceType source, int missing_amount);
    void OnFastCashChoose(ParameterFastSourceType source, ParameterFastCashChoosedType type, float time_since_open);
    void OnFastCashClosed(ParameterFastSourceType source, float time_since_open);
    void OnFastCrystalsShow(ParameterFastSourceType source, int missing_amount);
    void OnFastCrystalsChoose(ParameterFastSourceType source, ParameterFastCrystalsChoosedType type,
                              float time_since_open);
    void OnFastCrystalsClosed(ParameterFastSourceType source, float time_since_open);
    void OnFastBoosterShow(ParameterFastSourceType source, int currentBoosterTime);
    void OnFastBoosterChoose(ParameterFastSourceType source, ParameterFastBoosterChoosedType type,
                             float time_since_open);
    void OnFastBoosterClosed(ParameterFastSourceType source, float time_since_open);

    // Rewarded videos

    void OnVideoAdStarted(ParameterVideoAdPurposeType purpose);
    void OnVideoAdCompleted(ParameterVideoAdPurposeType purpose);
    void OnPlayerTripleCashClick(ParameterRaceTypes raceType);
    void OnPlayerTripleCashGet(ParameterRaceTypes raceType);

    // The garage

    void OnSelectVehicle(std::string_view vehicle);
    void OnBuyVehicle(std::string_view vehicle);
    void OnStylingUpdated(std::string_view vehicle, std::string_view stylingDetail, int id, int price);
    void OnTuningUpdated(std::string_view vehicle, std::string_view tuningDetail, int id);

    // Races

    void OnRacePrepareStarted(std::string_view gameMode, std::string_view map, ParameterRaceTypes raceType);
    void OnRaceStarted(std::string_view gameMode, std::string_view map, ParameterRaceTypes raceType);
    void OnRaceFinished(std::string_view gameMode, std::string_view map, int playerPlace, int xpCount, int cashCount,
                        bool doUseBooster, ParameterRaceTypes raceType);
    void OnRestart(std::string_view gameMode, std::string_view map, ParameterRaceTypes raceType);
    void OnRespawn(std::string_view gameMode, std::string_view map, ParameterRespawnReasonTypes reason);

    // Progression

    void OnEverydayPrizeGet(int day, int total_days);
    void OnDailyEventRace(ParameterDailyEventRaceStatuses raceStatus, int iteration, std::string_view gameMode,
                          std::string_view track);
    void OnDailyEventRaceFinished(int iteration, std::string_view gameMode, std::string_view track,
                                  bool isPlayerWinner);
    void OnDailyEventTicketRefill(ParameterDailyEventTicketRefillTypes refilltype);
    void OnDailyEventPrizeGet(int iteration);
    void onSkipChampionship(std::string_view championshipID);
    void onWinChampionship(std::string_view championshipID);
    void onChampionshipStageComplete(std::string_view championshipID, int stage);
    void OnTaskReceived(std::string_view taskID, ParameterTaskPrizeTypes prizeType, int prizeCount,
                        ParameterTaskSourceTypes source);
    void OnTaskDoublePrizeStart(std::string_view taskID, ParameterTaskPrizeTypes prizeType, int prizeCount,
                                ParameterTaskSourceTypes source);
    void OnTaskDoublePrizeGet(std::string_view taskID, ParameterTaskPrizeTypes prizeType, int prizeCount,
                              ParameterTaskSourceTypes source);

    // What the player gains and spends

    void OnPlayerSpendCrystals(ParameterSpendPurposeTypes purpose, std::string_view product, int value);
    void OnPlayerSpendCash(ParameterSpendPurposeTypes purpose, std::string_view product, int value);
    void OnPlayerGotCash(ParameterResourceSourceTypes source, int value);
    void OnPlayerGotCrystals(ParameterResourceSourceTypes source, int value);
    void OnPlayerGotXP(int xp_count, ParameterXPSourceTypes source, bool doApplyBooster);
    void OnPlayerGotBooster(int boostCount, ParameterBoosterSourceTypes source);

    // No service listens to these.

    void OpenScreen(std::string_view /*screen*/, std::string_view /*screenClass*/) {}
    void SetUserInfo(std::string_view /*infoName*/, std::string_view /*infoValue*/) {}
    void OnDeepLink(std::string_view /*address*/) {}
    void OnDeepLinkFailed(std::string_view /*reason*/) {}

private:
    void Deliver(AnalyticsService service, std::string_view name, const std::vector<AnalyticsField>& fields);
    void SendProgression(std::string_view status);
};

}  // namespace kv::VORLAN
