/*
 * Fixes the wording of the reports in one place: value lists as scoped enums, and event, parameter
 * and profile names as compile-time string views over literals. A report combines one event name
 * with named parameters, and a parameter's value can be a member of one of the enums. The type
 * holds no state and needs no instance, since everything in it is a nested type or a static
 * constant. Scoping lets one word, such as styling or career, stand in several lists without a
 * clash.
 */
#pragma once

#include <string_view>

namespace kv::VORLAN {

/// Every word that a report can hold. The services know them in exactly these spellings, odd ones included.
struct AnalyticsVocabulary {
    // Values. A member travels as its name.

    // clang-format off
    enum class ParameterShopSourceType {
        // The member's own spelling is the data, so a rename in the code would send a different
        // word; the number that comes from its position does not travel. This list has everyday in
        // the singular, while the source lists for boxes, boosters, resources and XP say
        // everydays.
        home, styling, tuning, vehicle_select, vehicle_buy, tasks, tasks_daily, trials, game_modes, career,
        championship_stages, map_select, level_options, everyday
    };
    enum class ParameterFastSourceType {
        // The word here is map_unlock, while ParameterSpendPurposeTypes has track_unlock and
        // ParameterScreenTypes has fast_track_unlock, so the three cannot be swapped.
        styling, tuning, map_unlock, career, car_shop, finish_results, xp_boost, double_championship, fast_cash,
        tickets_refill_garage, tickets_refill_finish
    };
    // An identifier cannot begin with a digit, so the amount follows the kind: cash_20000, not
    // 20000. The cash words recur unchanged in ParameterSpendPurposeProductTypes; video does not.
    enum class ParameterFastCashChoosedType { video, cash_20000, cash_100000, cash_500000, cash_1000000 };
    enum class ParameterFastCrystalsChoosedType {
        crystals_30, crystals_80, crystals_170, crystals_360, crystals_950, crystals_2000
    };
    // The same numbers carry an xp_ prefix in ParameterSpendPurposeProductTypes: booster_6 here,
    // xp_booster_6 there.
    enum class ParameterFastBoosterChoosedType { booster_6, booster_24, booster_168, booster_720, free };
    // Home and game are marked inside the word here, as task_home and task_game;
    // ParameterTaskSourceTypes has the same split as plain home and game.
    enum class ParameterVideoAdPurposeType { fast_cash, small_box, task_home, task_game, x3_finish, free_booster };
    enum class ParameterDailyEventRaceStatuses { start, finished, restart, exit };
    enum class ParameterDailyEventTicketRefillTypes { ad, crystals };
    // The middle size is meduim_box here and in ParameterBoosterSourceTypes, but medium_box in the
    // spend, resource and XP lists. Take the member from the enum that fits the parameter, not the
    // word from another list.
    enum class ParameterBoxTypes { small_box, meduim_box, big_box };
    enum class ParameterBoxPrizeTypes { cash, xp, booster, crystals, styling, tuning, vehicle };
    enum class ParameterBoxSourceTypes {
        // The first starter pack has no number, later ones have it joined on, and special offers
        // count from 1 after an underscore. ParameterResourceSourceTypes repeats this pattern,
        // while ParameterBoosterSourceTypes has just the unnumbered starter_pack.
        everydays, shop, starter_pack, starter_pack2, starter_pack3, special_offer_1, special_offer_2, special_offer_3
    };
    enum class ParameterPurchaseSourceTypes { starter_pack, shop, fast_crystals };
    enum class ParameterTaskPrizeTypes { cash, crystals };
    enum class ParameterTaskSourceTypes { home, game };
    enum class ParameterRespawnReasonTypes { soft_zone, hard_zone, flip };
    enum class ParameterRaceTypes { sandbox, career, daily_event };
    enum class ParameterRestartReasonTypes { pause, finish };
    // The parts stand the other way round in ParameterScreenTypes: pause_overview and
    // replay_overview here, overview_pause and overview_replay there.
    enum class ParameterShareSourceTypes { my_vehicle, shop_vehicle, pause_overview, replay, replay_overview };
    enum class ParameterScreenTypes {
        // Settings and tasks have separate words for home and game, so a count over either screen
        // has to add both; tasks_home_daily is a further word of its own.
        logo, home, trials, settings_home, settings_game, tasks_home, tasks_home_daily, tasks_game, styling, tuning,
        my_vehicles, shop_vehicles, career, championship_stages, game_modes, tracks, race_options, race_prepare,
        everydays, starter_pack, shop, fast_cash, fast_crystals, fast_booster, fast_track_unlock, game_process, pause,
        overview_pause, overview_garage_own, overview_garage_shop, overview_replay, replay, finish, finish_actions,
        daily_event
    };
    enum class ParameterSpendPurposeTypes {
        // Boosters and cash have one word for the shop and one for the fast offer, such as
        // shop_cash and fast_cash. The item itself is named by ParameterSpendPurposeProductTypes.
        styling, tuning, xp_booster_shop, xp_booster_fast, shop_cash, fast_cash, medium_box, big_box, vehicle,
        track_unlock, skip_championship, double_championship_prize, prolong_trial, tickets_refill_garage,
        tickets_refill_finish
    };
    enum class ParameterSpendPurposeProductTypes {
        xp_booster_6, xp_booster_24, xp_booster_168, xp_booster_720, cash_20000, cash_100000, cash_500000,
        cash_1000000
    };
    enum class ParameterResourceSourceTypes {
        // A won and a lost race are race_win and race_fail here, but win_race and fail_race in
        // ParameterXPSourceTypes. The championship turns round in the same way: championship_win
        // here, win_championship there.
        tasks, everydays, starter_pack, starter_pack2, starter_pack3, special_offer_1, special_offer_2,
        special_offer_3, small_box, medium_box, big_box, race_win, race_fail, shop_crystals_to_cash,
        fast_crystals_to_cash, shop_money_to_crystals, fast_money_to_crystals, championship_win,
        championship_double_prize, daily_event_prize
    };
    enum class ParameterBoosterSourceTypes {
        // A free booster is free_fast_booster here, free in ParameterFastBoosterChoosedType and
        // free_booster in ParameterVideoAdPurposeType.
        everydays, fast_booster, free_fast_booster, shop, small_box, meduim_box, big_box, starter_pack,
        special_offer_1, special_offer_2, special_offer_3
    };
    enum class ParameterXPSourceTypes {
        // The member double_championship matches ParameterFastSourceType, whereas
        // ParameterResourceSourceTypes has championship_double_prize and
        // ParameterSpendPurposeTypes has double_championship_prize.
        everydays, small_box, medium_box, big_box, win_race, fail_race, win_championship, double_championship
    };
    // clang-format on

    // Events

    static constexpr std::string_view EventBoxOpened = "box_opened";
    // Static constexpr members are implicitly inline, so many sources can include the header
    // without a separate definition. Each constant views a string literal, which lives as long as
    // the program, so a copy of the view can be kept.
    static constexpr std::string_view EventChampionshipSkipped = "championship_skipped";
    static constexpr std::string_view EventChampionshipStageWin = "championship_stage_win";
    static constexpr std::string_view EventChampionshipWin = "championship_win";
    static constexpr std::string_view EventClickAddBoosterFromProfile = "click_add_booster_from_profile";
    static constexpr std::string_view EventControlsSelected = "controls_selected";
    static constexpr std::string_view EventDailyEventPrizeGet = "daily_event_prize_get";
    static constexpr std::string_view EventDailyEventRace = "daily_event_race";
    // Begins with the whole of daily_event_race, so these names have to be compared in full: a
    // test on the prefix would take both for one event.
    static constexpr std::string_view EventDailyEventRaceFinished = "daily_event_race_finished";
    static constexpr std::string_view EventDailyEventTicketRefill = "daily_event_ticket_refill";
    static constexpr std::string_view EventEverydayGet = "everyday_get";
    // The fast offers for boosters, cash, crystals and maps share three endings: choosed, closed
    // and showed. These spellings go out as they are, and so does the parameter choosed_type.
    static constexpr std::string_view EventFastBoosterChoosed = "fast_booster_choosed";
    static constexpr std::string_view EventFastBoosterClosed = "fast_booster_closed";
    static constexpr std::string_view EventFastBoosterShowed = "fast_booster_showed";
    static constexpr std::string_view EventFastCashChoosed = "fast_cash_choosed";
    static constexpr std::string_view EventFastCashClosed = "fast_cash_closed";
    static constexpr std::string_view EventFastCashShowed = "fast_cash_showed";
    static constexpr std::string_view EventFastCrystalsChoosed = "fast_crystals_choosed";
    static constexpr std::string_view EventFastCrystalsClosed = "fast_crystals_closed";
    static constexpr std::string_view EventFastCrystalsShowed = "fast_crystals_showed";
    static constexpr std::string_view EventFastMapChoosed = "fast_map_choosed";
    static constexpr std::string_view EventFastMapClosed = "fast_map_closed";
    static constexpr std::string_view EventFastMapShowed = "fast_map_showed";
    static constexpr std::string_view EventGamePaused = "game_paused";
    static constexpr std::string_view EventGarage = "garage";
    static constexpr std::string_view EventMainMenuClickButton = "main_menu_click_button";
    static constexpr std::string_view EventPlayerFirstPurchase = "player_first_purchase";
    static constexpr std::string_view EventPlayerGotBooster = "player_got_booster";
    static constexpr std::string_view EventPlayerGotCash = "player_got_cash";
    // Double l here, single l in player_spend_crystals, so a search for one stem does not find
    // both the gain and the spending.
    static constexpr std::string_view EventPlayerGotCrystalls = "player_got_crystalls";
    // Capital XP belongs to the event name; the parameters xp_count and xp_source are in lower
    // case, and string views compare case-sensitively.
    static constexpr std::string_view EventPlayerGotXP = "player_got_XP";
    static constexpr std::string_view EventPlayerLevelUp = "player_level_up";
    static constexpr std::string_view EventPlayerPurchase = "player_purchase";
    static constexpr std::string_view EventPlayerReceivedTask = "player_received_task";
    static constexpr std::string_view EventPlayerSpendCash = "player_spend_cash";
    static constexpr std::string_view EventPlayerSpendCrystals = "player_spend_crystals";
    static constexpr std::string_view EventProductSelected = "product_selected";
    static constexpr std::string_view EventRaceFinished = "race_finished";
    static constexpr std::string_view EventRacePrepareStart = "race_prepare_start";
    static constexpr std::string_view EventRaceStart = "race_start";
    static constexpr std::string_view EventRespawn = "respawn";
    static constexpr std::string_view EventRestart = "restart";
    static constexpr std::string_view EventScreenOpen = "screen_open";
    static constexpr std::string_view EventShare = "share";
    static constexpr std::string_view EventShopClosed = "shop_closed";
    static constexpr std::string_view EventShopOpened = "shop_opened";
    static constexpr std::string_view EventStarterPackReady = "starter_pack_ready";
    static constexpr std::string_view EventStylingUpdated = "styling_updated";
    static constexpr std::string_view EventTaskRewardDoubleGet = "task_reward_double_get";
    static constexpr std::string_view EventTaskRewardDoubleStart = "task_reward_double_start";
    static constexpr std::string_view EventTripleCashClick = "triple_cash_click";
    static constexpr std::string_view EventTuningUpdated = "tuning_updated";
    static constexpr std::string_view EventVehicleBought = "vehicle_bought";
    static constexpr std::string_view EventVehicleSelected = "vehicle_selected";
    static constexpr std::string_view EventVideoCompleted = "video_completed";
    static constexpr std::string_view EventVideoStarted = "video_started";

    // Parameters

    static constexpr std::string_view ParameterAmount = "amount";
    static constexpr std::string_view ParameterBooster = "booster";
    static constexpr std::string_view ParameterBoosterCount = "booster_count";
    static constexpr std::string_view ParameterBoosterSource = "booster_source";
    static constexpr std::string_view ParameterBoosterUse = "booster_use";
    static constexpr std::string_view ParameterBoxType = "box_type";
    static constexpr std::string_view ParameterCarName = "car_name";
    static constexpr std::string_view ParameterCashCount = "cash_count";
    static constexpr std::string_view ParameterChampionship = "championship";
    static constexpr std::string_view ParameterChoosedType = "choosed_type";
    static constexpr std::string_view ParameterControlsId = "controls_id";
    static constexpr std::string_view ParameterDailyEventRaceResult = "daily_event_race_result";
    static constexpr std::string_view ParameterDailyEventStage = "daily_event_stage";
    static constexpr std::string_view ParameterDailyRewardId = "daily_reward_id";
    static constexpr std::string_view ParameterDetail = "detail";
    static constexpr std::string_view ParameterDetailId = "detail_id";
    static constexpr std::string_view ParameterDeviceModel = "device_model";
    static constexpr std::string_view ParameterDuration = "duration";
    static constexpr std::string_view ParameterFinishPlace = "finish_place";
    // A field apart from player_level, and unlike that one it has no counterpart among the profile
    // attributes.
    static constexpr std::string_view ParameterLevel = "level";
    static constexpr std::string_view ParameterMapId = "map_id";
    static constexpr std::string_view ParameterOpenTime = "open_time";
    static constexpr std::string_view ParameterPlayerLevel = "player_level";
    static constexpr std::string_view ParameterPrice = "price";
    static constexpr std::string_view ParameterPrize = "prize";
    static constexpr std::string_view ParameterPrizeNumber = "prize_number";
    static constexpr std::string_view ParameterPrizeValue = "prize_value";
    static constexpr std::string_view ParameterProduct = "product";
    static constexpr std::string_view ParameterProductId = "product_id";
    static constexpr std::string_view ParameterPurpose = "purpose";
    static constexpr std::string_view ParameterRaceMap = "race_map";
    static constexpr std::string_view ParameterRaceMode = "race_mode";
    static constexpr std::string_view ParameterRaceStatus = "race_status";
    static constexpr std::string_view ParameterRaceType = "race_type";
    static constexpr std::string_view ParameterRefillType = "refill_type";
    static constexpr std::string_view ParameterResourceSource = "resource_source";
    static constexpr std::string_view ParameterRespawnReason = "respawn_reason";
    static constexpr std::string_view ParameterScreenName = "screen_name";
    static constexpr std::string_view ParameterScreenTarget = "screen_target";
    static constexpr std::string_view ParameterSecondsSinceApplaunch = "seconds_since_applaunch";
    static constexpr std::string_view ParameterShareSource = "share_source";
    // This constant and ParameterSource carry the same text. A report that added both would hold
    // two fields with one name.
    static constexpr std::string_view ParameterShopSource = "source";
    static constexpr std::string_view ParameterSource = "source";
    static constexpr std::string_view ParameterSpendPurpose = "spend_purpose";
    static constexpr std::string_view ParameterStage = "stage";
    static constexpr std::string_view ParameterStarterPackId = "starter_pack_id";
    // ID is in capitals here, unlike map_id, detail_id or product_id.
    static constexpr std::string_view ParameterTaskID = "task_ID";
    static constexpr std::string_view ParameterTaskSource = "task_source";
    static constexpr std::string_view ParameterTotalDays = "total_days";
    static constexpr std::string_view ParameterValue = "value";
    static constexpr std::string_view ParameterVehicle = "vehicle";
    static constexpr std::string_view ParameterXpCount = "xp_count";
    static constexpr std::string_view ParameterXpSource = "xp_source";

    // Attributes of the user profile

    static constexpr std::string_view ProfileKeyAdNetwork = "ad_network";
    static constexpr std::string_view ProfileKeyAdsCount = "ads_count";
    static constexpr std::string_view ProfileKeyBuyer = "buyer";
    static constexpr std::string_view ProfileKeyCarsCount = "cars_count";
    // The texts cash_count and player_level are parameter names as well. Separate constants let
    // the profile's word change without touching the events.
    static constexpr std::string_view ProfileKeyCashCount = "cash_count";
    static constexpr std::string_view ProfileKeyCrystalsCount = "crystals_count";
    static constexpr std::string_view ProfileKeyPayCount = "pay_count";
    static constexpr std::string_view ProfileKeyPaySum = "pay_sum";
    static constexpr std::string_view ProfileKeyPlayerFirstPurchase = "player_first_purchase";
    static constexpr std::string_view ProfileKeyPlayerLevel = "player_level";
};

}  // namespace kv::VORLAN
