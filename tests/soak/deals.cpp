/*
 * Lists the deals that trials can play, each as two scripts: the first leads up to the change, the
 * second makes it. Most scripts are chains of taps on named controls, while the race deals wait
 * for a phase of the race. The split matters to callers that compare the player before and after
 * the second script.
 */
#include "soak/deals.h"

#include "core/game_manager.h"
#include "data/inventory/player_data_manager.h"
#include "playtest/race_driving.h"
#include "playtest/race_start.h"
#include "soak/screen_checks.h"

namespace kv::Soak {
namespace {

constexpr double kPatience = 5.0;  ///< For a control to turn up (s).

struct Tap {
    // Not explicit, so that a plain string in a list means the first control with that action. The
    // action is kept as a view, so its text must outlive the tap, as literals do.
    Tap(const char* controlAction, int controlNumber = 0) : action(controlAction), nth(controlNumber) {}

    std::string_view action;
    int nth;
};

using Script = std::function<void(Playthrough&)>;

Script Taps(std::vector<Tap> taps) {
    // The taps move into the closure, because the script is run long after this call has returned.
    return [taps = std::move(taps)](Playthrough& game) {
        for (const Tap& tap : taps) {
            // Waits up to 5 s for the control. The outcome is dropped, since the tap is tried
            // either way.
            std::ignore = game.RunUntil([&] { return game.CanTap(tap.action, tap.nth); }, kPatience);
            game.Tap(tap.action, tap.nth);
            Settle(game);
        }
    };
}

Script Race(Script start) {
    return [start = std::move(start)](Playthrough& game) {
        start(game);
        // The approach stops before the driving, so that the prizes fall into the closing script.
        game.Until(Phase::prepare);
    };
}

void StartDrag(Playthrough& /*game*/) {
    StartSandboxRace("Airfield.quarter", GameModes::Drag, CurrentCar());
}

void DriveToPrizes(Playthrough& game) {
    DriveRace(game);
    game.Until(Phase::finish);
}

}  // namespace

const std::vector<Deal>& Deals() {
    // Built at the first call and kept until the program ends, so callers may hold on to a
    // reference to a deal. Preparations belong in the approach: "opening a box" buys its box
    // there, which leaves only the opening itself to the close.
    static const std::vector<Deal> deals = {
        {"upgrading a detail", Taps({"HomeNew.OpenMyVehicles", "MyVehicles.OpenEngineDetails"}),
         Taps({"MyVehicles.Upgrade"})},
        {"buying a spoiler",
         Taps({"HomeNew.OpenMyVehicles", "MyVehicles.OpenStyling", "VehicleStyling.ChooseSpoiler",
               "VehicleStyling.NextPrevDetail(true)"}),
         Taps({"VehicleStyling.Install"})},
        {"buying a detail", Taps({"Header.OpenStore"}), Taps({"StoreNew.GetDetail(1)"})},
        {"buying cash", Taps({"Header.OpenStore"}), Taps({"StoreNew.AddMoney(10)"})},
        {"buying crystals", Taps({"Header.OpenStore", "StoreNew.AddCrystals(crystals_2000)"}),
         Taps({"PurchaseSheet.Confirm"})},
        {"buying an offer", Taps({"Header.OpenStore", "StoreNew.GetShopOffer"}), Taps({"PurchaseSheet.Confirm"})},
        {"buying a box", Taps({"Header.OpenStore"}), Taps({"StoreNew.GetNewBox3"})},
        {"opening a box", Taps({"Header.OpenStore", "StoreNew.GetNewBox3", "Header.OpenInventory"}),
         Taps({"InventoryBoxInfo.OpenBox"})},
        {"picking a prize", Taps({"Header.OpenStore", "StoreNew.GetBigBox"}), Taps({"Boxes.OpenPrize(2)"})},
        {"taking the daily reward", Taps({"HomeNew.OpenEverydays"}), Taps({"EverydayPrize.GetReward(0)"})},
        {"finishing a free race", Race(StartDrag), DriveToPrizes},
        {"finishing a mission", Race(Taps({"HomeNew.TabCareer", "CareerChapterSeason.Select", "CareerSeason.Play"})),
         DriveToPrizes},
        {"finishing a daily race", Race(Taps({"HomeNew.TabDailyEvent", "DailyEvent.PlayOrGet"})), DriveToPrizes},
        {"buying a car", Taps({"HomeNew.OpenNewVehicleStore", {"GarageVehicle.Select", 3}}),
         Taps({"MyVehicles.BuyVehicleWithCash"})},
    };
    return deals;
}

}  // namespace kv::Soak
