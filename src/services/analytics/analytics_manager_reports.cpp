/*
 * Turns moments of play into named events, mostly with one call to `Event` that pairs a key with
 * each argument. `Event` adds the level, device model and current car, delivers to both event
 * services and remembers the name, so the methods here pass only what is particular to the moment.
 * The start and finish of a race also send a progression status to a separate service. No method
 * here checks values, measures time or matches an opening with its closing: arguments go out as
 * passed, once per call, and the caller answers for their order.
 */
#include "services/analytics/analytics_manager.h"

namespace kv::VORLAN {

// Screens and start-up

void AnalyticsManager::OnGarageStarted() {
    // With no parameters of its own, the event carries just the fields that `Event` appends.
    Event(EventGarage);
}

void AnalyticsManager::OnGamePause() {
    Event(EventGamePaused);
}

void AnalyticsManager::OnControlsChanged(int id) {
    // The outer braces are the list and the inner pair is one `Parameter`, whose constructor is
    // chosen by the value's type. An int goes to the first event service as a number and to the
    // second as text.
    Event(EventControlsSelected, {{ParameterControlsId, id}});
}

void AnalyticsManager::OnShare(ParameterShareSourceTypes screen_source) {
    // An enumeration is sent as its member's name, so renaming a member changes the value that is
    // reported.
    Event(EventShare, {{ParameterShareSource, screen_source}});
}

void AnalyticsManager::OnPlayerClickAddBoosterProfile() {
    Event(EventClickAddBoosterFromProfile);
}

// The shop

void AnalyticsManager::OnShopOpened(ParameterShopSourceType source) {
    // Uses the same source key as the closing report, so the two can be compared by where the shop
    // was opened from.
    Event(EventShopOpened, {{ParameterShopSource, source}});
}

void AnalyticsManager::OnShopClosed(ParameterShopSourceType source, float shop_duration) {
    // The duration comes from the caller, as this class keeps no clock for the shop.
    Event(EventShopClosed, {{ParameterShopSource, source}, {ParameterDuration, shop_duration}});
}

void AnalyticsManager::OnShopProductClicked(ParameterShopSourceType source, float shop_duration,
                                            std::string_view product_id) {
    // `Parameter` copies the text into its own string, so `product_id` has to stay valid only
    // during the call.
    Event(EventProductSelected,
          {{ParameterShopSource, source}, {ParameterDuration, shop_duration}, {ParameterProductId, product_id}});
}

void AnalyticsManager::OnShopProductPurchased(ParameterShopSourceType source, float shop_duration,
                                              std::string_view product_id) {
    Event(EventShopClosed,
          {{ParameterShopSource, source}, {ParameterDuration, shop_duration}, {ParameterProductId, product_id}});
}

void AnalyticsManager::OnStarterPackReady(std::string_view packID) {
    Event(EventStarterPackReady, {{ParameterStarterPackId, packID}});
}

void AnalyticsManager::OnStarterPackOpen(std::string_view packID) {
    Event(EventStarterPackReady, {{ParameterStarterPackId, packID}});
}

void AnalyticsManager::OnStarterPackBuy(std::string_view packID) {
    Event(EventStarterPackReady, {{ParameterStarterPackId, packID}});
}

void AnalyticsManager::OnBoxOpened(ParameterBoxTypes boxType, ParameterBoxSourceTypes boxSource,
                                   ParameterBoxPrizeTypes prize, int number) {
    // The kind of prize and its number travel under separate keys. `ParameterSource` is also used
    // by the quick-purchase reports, there with a different enumeration, so its values have to be
    // read together with the event's name.
    Event(EventBoxOpened, {{ParameterBoxType, boxType},
                           {ParameterSource, boxSource},
                           {ParameterPrize, prize},
                           {ParameterPrizeNumber, number}});
}

// Quick-purchase pop-ups

void AnalyticsManager::OnFastMapUnlockShow(std::string_view mapId) {
    // Carries the map alone; the choose and close reports add the time the pop-up has been open.
    Event(EventFastMapShowed, {{ParameterMapId, mapId}});
}

void AnalyticsManager::OnFastMapUnlockChoose(std::string_view mapId, float time_since_open) {
    // Reports the choice only. Closing the pop-up is a separate call, and nothing here makes one
    // follow from the other.
    Event(EventFastMapChoosed, {{ParameterMapId, mapId}, {ParameterOpenTime, time_since_open}});
}

void AnalyticsManager::OnFastMapUnlockClosed(std::string_view mapId, float time_since_open) {
    Event(EventFastMapClosed, {{ParameterMapId, mapId}, {ParameterOpenTime, time_since_open}});
}

void AnalyticsManager::OnFastCashShow(ParameterFastSourceType source, int missing_amount) {
    // The amount is sent as given, so a zero or negative one is reported too.
    Event(EventFastCashShowed, {{ParameterSource, source}, {ParameterAmount, missing_amount}});
}

void AnalyticsManager::OnFastCashChoose(ParameterFastSourceType source, ParameterFastCashChoosedType type,
                                        float time_since_open) {
    // The source says where the pop-up came from and the type which option was taken; both go out
    // as member names, the time as a number.
    Event(EventFastCashChoosed,
          {{ParameterSource, source}, {ParameterChoosedType, type}, {ParameterOpenTime, time_since_open}});
}

void AnalyticsManager::OnFastCashClosed(ParameterFastSourceType source, float time_since_open) {
    Event(EventFastCashClosed, {{ParameterSource, source}, {ParameterOpenTime, time_since_open}});
}

void AnalyticsManager::OnFastCrystalsShow(ParameterFastSourceType source, int missing_amount) {
    // Uses the same keys as the cash pop-up, so only the event's name tells the two currencies
    // apart.
    Event(EventFastCrystalsShowed, {{ParameterSource, source}, {ParameterAmount, missing_amount}});
}

void AnalyticsManager::OnFastCrystalsChoose(ParameterFastSourceType source, ParameterFastCrystalsChoosedType type,
                                            float time_since_open) {
    Event(EventFastCrystalsChoosed,
          {{ParameterSource, source}, {ParameterChoosedType, type}, {ParameterOpenTime, time_since_open}});
}

void AnalyticsManager::OnFastCrystalsClosed(ParameterFastSourceType source, float time_since_open) {
    Event(EventFastCrystalsClosed, {{ParameterSource, source}, {ParameterOpenTime, time_since_open}});
}

void AnalyticsManager::OnFastBoosterShow(ParameterFastSourceType source, int currentBoosterTime) {
    // `ParameterAmount` holds the current booster time here, not a missing amount as in the cash
    // and crystal reports.
    Event(EventFastBoosterShowed, {{ParameterSource, source}, {ParameterAmount, currentBoosterTime}});
}

void AnalyticsManager::OnFastBoosterChoose(ParameterFastSourceType source, ParameterFastBoosterChoosedType type,
                                           float time_since_open) {
    Event(EventFastBoosterChoosed,
          {{ParameterSource, source}, {ParameterChoosedType, type}, {ParameterOpenTime, time_since_open}});
}

void AnalyticsManager::OnFastBoosterClosed(ParameterFastSourceType source, float time_since_open) {
    // Has no choice key, which is what sets its fields apart from those of the choose report.
    Event(EventFastBoosterClosed, {{ParameterSource, source}, {ParameterOpenTime, time_since_open}});
}

// Rewarded videos

void AnalyticsManager::OnVideoAdStarted(ParameterVideoAdPurposeType purpose) {
    // The purpose is the only link to the completion report. A start without a completion stays as
    // it is, since nothing here tracks open videos.
    Event(EventVideoStarted, {{ParameterPurpose, purpose}});
}

void AnalyticsManager::OnVideoAdCompleted(ParameterVideoAdPurposeType purpose) {
    Event(EventVideoCompleted, {{ParameterPurpose, purpose}});
}

void AnalyticsManager::OnPlayerTripleCashClick(ParameterRaceTypes raceType) {
    Event(EventTripleCashClick, {{ParameterRaceType, raceType}});
}

void AnalyticsManager::OnPlayerTripleCashGet(ParameterRaceTypes raceType) {
    Event(EventTripleCashClick, {{ParameterRaceType, raceType}});
}

// The garage

void AnalyticsManager::OnSelectVehicle(std::string_view vehicle) {
    Event(EventVehicleSelected, {{ParameterVehicle, vehicle}});
}

void AnalyticsManager::OnBuyVehicle(std::string_view vehicle) {
    Event(EventVehicleBought, {{ParameterVehicle, vehicle}});
}

void AnalyticsManager::OnStylingUpdated(std::string_view vehicle, std::string_view stylingDetail, int id, int price) {
    // The detail is named by two keys, its text and its number within the caller's numbering. The
    // price is part of this report, while the tuning report has none.
    Event(EventStylingUpdated, {{ParameterVehicle, vehicle},
                                {ParameterDetail, stylingDetail},
                                {ParameterDetailId, id},
                                {ParameterPrice, price}});
}

void AnalyticsManager::OnTuningUpdated(std::string_view vehicle, std::string_view tuningDetail, int id) {
    Event(EventTuningUpdated, {{ParameterVehicle, vehicle}, {ParameterDetail, tuningDetail}, {ParameterDetailId, id}});
}

// Races

void AnalyticsManager::OnRacePrepareStarted(std::string_view gameMode, std::string_view map,
                                            ParameterRaceTypes raceType) {
    // Sends no progression status: preparing a race does not count as a start there.
    Event(EventRacePrepareStart,
          {{ParameterRaceMode, gameMode}, {ParameterRaceMap, map}, {ParameterRaceType, raceType}});
}

void AnalyticsManager::OnRaceStarted(std::string_view gameMode, std::string_view map, ParameterRaceTypes raceType) {
    // Goes to the progression service without race details and stays out of `lastEvents`; the
    // event below carries the mode, map and type.
    SendProgression("start");
    Event(EventRaceStart, {{ParameterRaceMode, gameMode}, {ParameterRaceMap, map}, {ParameterRaceType, raceType}});
}

void AnalyticsManager::OnRaceFinished(std::string_view gameMode, std::string_view map, int playerPlace, int xpCount,
                                      int cashCount, bool doUseBooster, ParameterRaceTypes raceType) {
    // Places count from zero: 0 sends "complete", while 1, the second place, sends "fail".
    SendProgression(playerPlace == 0 ? "complete" : "fail");
    // `ParameterFinishPlace` keeps the zero-based place, so a winner is reported as 0. The booster
    // flag becomes the text "True" or "False", even for the service that receives typed values.
    Event(EventRaceFinished, {{ParameterRaceMode, gameMode},
                              {ParameterRaceMap, map},
                              {ParameterFinishPlace, playerPlace},
                              {ParameterXpCount, xpCount},
                              {ParameterCashCount, cashCount},
                              {ParameterBooster, doUseBooster},
                              {ParameterRaceType, raceType}});
}

void AnalyticsManager::OnRestart(std::string_view gameMode, std::string_view map, ParameterRaceTypes raceType) {
    // Sends no progression status of its own; a new "start" goes out only if `OnRaceStarted` is
    // called as well.
    Event(EventRestart, {{ParameterRaceMode, gameMode}, {ParameterRaceMap, map}, {ParameterRaceType, raceType}});
}

void AnalyticsManager::OnRespawn(std::string_view gameMode, std::string_view map, ParameterRespawnReasonTypes reason) {
    // Gives the reason where the other race reports give the race type, so respawns cannot be
    // split by race type from this event alone.
    Event(EventRespawn, {{ParameterRaceMode, gameMode}, {ParameterRaceMap, map}, {ParameterRespawnReason, reason}});
}

// Progression

void AnalyticsManager::OnEverydayPrizeGet(int day, int total_days) {
    Event(EventEverydayGet, {{ParameterDailyRewardId, day}, {ParameterTotalDays, total_days}});
}

void AnalyticsManager::OnDailyEventRace(ParameterDailyEventRaceStatuses raceStatus, int iteration,
                                        std::string_view gameMode, std::string_view track) {
    // The iteration goes under the stage key, and the track under the map key that ordinary races
    // use, so both kinds of race share one set of map values.
    Event(EventDailyEventRace, {{ParameterRaceStatus, raceStatus},
                                {ParameterDailyEventStage, iteration},
                                {ParameterRaceMode, gameMode},
                                {ParameterRaceMap, track}});
}

void AnalyticsManager::OnDailyEventRaceFinished(int iteration, std::string_view gameMode, std::string_view track,
                                                bool isPlayerWinner) {
    // The result is a win flag sent as "True" or "False", not a place, and no progression status
    // goes with it.
    Event(EventDailyEventRaceFinished, {{ParameterDailyEventStage, iteration},
                                        {ParameterRaceMode, gameMode},
                                        {ParameterRaceMap, track},
                                        {ParameterDailyEventRaceResult, isPlayerWinner}});
}

void AnalyticsManager::OnDailyEventTicketRefill(ParameterDailyEventTicketRefillTypes refilltype) {
    Event(EventDailyEventTicketRefill, {{ParameterRefillType, refilltype}});
}

void AnalyticsManager::OnDailyEventPrizeGet(int iteration) {
    // The stage key matches the daily event's race reports, which ties the prize to its iteration.
    Event(EventDailyEventPrizeGet, {{ParameterDailyEventStage, iteration}});
}

void AnalyticsManager::onSkipChampionship(std::string_view championshipID) {
    Event(EventChampionshipSkipped, {{ParameterChampionship, championshipID}});
}

void AnalyticsManager::onWinChampionship(std::string_view championshipID) {
    Event(EventChampionshipWin, {{ParameterChampionship, championshipID}});
}

void AnalyticsManager::onChampionshipStageComplete(std::string_view championshipID, int stage) {
    // The stage is sent exactly as numbered by the caller. Winning the whole championship is a
    // separate report, not derived from the last stage.
    Event(EventChampionshipStageWin, {{ParameterChampionship, championshipID}, {ParameterStage, stage}});
}

void AnalyticsManager::OnTaskReceived(std::string_view taskID, ParameterTaskPrizeTypes prizeType, int prizeCount,
                                      ParameterTaskSourceTypes source) {
    // A prize is split in two: for 100 of some kind, the kind's name goes under `ParameterPrize`
    // and 100 under `ParameterPrizeValue`.
    Event(EventPlayerReceivedTask, {{ParameterTaskID, taskID},
                                    {ParameterPrize, prizeType},
                                    {ParameterPrizeValue, prizeCount},
                                    {ParameterTaskSource, source}});
}

void AnalyticsManager::OnTaskDoublePrizeStart(std::string_view taskID, ParameterTaskPrizeTypes prizeType,
                                              int prizeCount, ParameterTaskSourceTypes source) {
    // Carries the same four keys as the received and doubled reports, so a task can be followed
    // through them by its id.
    Event(EventTaskRewardDoubleStart, {{ParameterTaskID, taskID},
                                       {ParameterPrize, prizeType},
                                       {ParameterPrizeValue, prizeCount},
                                       {ParameterTaskSource, source}});
}

void AnalyticsManager::OnTaskDoublePrizeGet(std::string_view taskID, ParameterTaskPrizeTypes prizeType, int prizeCount,
                                            ParameterTaskSourceTypes source) {
    // `prizeCount` is not doubled here; whatever the caller passes is what is reported.
    Event(EventTaskRewardDoubleGet, {{ParameterTaskID, taskID},
                                     {ParameterPrize, prizeType},
                                     {ParameterPrizeValue, prizeCount},
                                     {ParameterTaskSource, source}});
}

// What the player gains and spends

void AnalyticsManager::OnPlayerSpendCrystals(ParameterSpendPurposeTypes purpose, std::string_view product, int value) {
    // The value keeps the sign it is passed with. Spending and gaining are told apart by the
    // event's name, not by a minus.
    Event(EventPlayerSpendCrystals,
          {{ParameterSpendPurpose, purpose}, {ParameterProduct, product}, {ParameterValue, value}});
}

void AnalyticsManager::OnPlayerSpendCash(ParameterSpendPurposeTypes purpose, std::string_view product, int value) {
    Event(EventPlayerSpendCash,
          {{ParameterSpendPurpose, purpose}, {ParameterProduct, product}, {ParameterValue, value}});
}

void AnalyticsManager::OnPlayerGotCash(ParameterResourceSourceTypes source, int value) {
    // Gains have a source key where spending has a purpose and a product.
    Event(EventPlayerGotCash, {{ParameterResourceSource, source}, {ParameterValue, value}});
}

void AnalyticsManager::OnPlayerGotCrystals(ParameterResourceSourceTypes source, int value) {
    Event(EventPlayerGotCrystalls, {{ParameterResourceSource, source}, {ParameterValue, value}});
}

void AnalyticsManager::OnPlayerGotXP(int xp_count, ParameterXPSourceTypes source, bool doApplyBooster) {
    // The flag only records whether a booster applied; `xp_count` is not multiplied by it.
    Event(EventPlayerGotXP,
          {{ParameterXpCount, xp_count}, {ParameterXpSource, source}, {ParameterBoosterUse, doApplyBooster}});
}

void AnalyticsManager::OnPlayerGotBooster(int boostCount, ParameterBoosterSourceTypes source) {
    // The count is a number and the source a member name, under keys of their own rather than the
    // shared value and source keys.
    Event(EventPlayerGotBooster, {{ParameterBoosterCount, boostCount}, {ParameterBoosterSource, source}});
}

}  // namespace kv::VORLAN
