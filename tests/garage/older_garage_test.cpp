/*
 * Runs the older garage classes on the garage scene that GarageTest provides: paging through cars,
 * prizes, ownership records, the older shop, the reward for sharing and the prompt to change cars.
 * The tests call these classes directly and then read the player's data to see what arrived there.
 * Where a result has to last, they wait briefly and call KillAndRestart, so that the checks after
 * it see only what was stored. The shop screen and the prompt are put together from bare objects,
 * with just the parts their code needs.
 */
#include "data/data_manager.h"
#include "engine/base/containers.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "garage/garage.h"
#include "garage/legacy/vehicle_select.h"
#include "garage/manager_garage_ui.h"
#include "support/garage_test.h"
#include "ui/menus/legacy/fast_car_change.h"
#include "vehicles/vehicle_settings.h"

namespace kv {
namespace {

class OlderGarage : public GarageTest {
protected:
    // Looks the garage up at each call, so the tests can go on using it after a restart.
    static Garage& Older() { return *Router().garage; }

    /// The garage scene has no such screen of its own.
    static VehicleSelect& AddVehicleSelect() {
        Object& root = Object::Create("Vehicle select");
        auto& screen = root.Add<VehicleSelect>();
        screen.garageUI = Router();
        // Two fields share one Text, which shows whatever was written last. The price has a Text
        // of its own because a test reads it.
        screen.vehicleNumber = screen.lockLevel = root.AddChild("Number").Add<Text>();
        screen.price = root.AddChild("Price").Add<Text>();
        screen.priceIcon = root.AddChild("Icon").Add<Image>();
        screen.LockAnimation = root.AddChild("Shake").Add<PanelTween>();
        screen.chooseText = screen.priceText = screen.Lock = root.AddChild("Part");
        // The router gets the screen last, once its parts are in place.
        Router().vehicleSelect = screen;
        return screen;
    }
};

TEST_F(OlderGarage, PagingStopsAtBothEnds) {
    // Together with the car owned from the start these make three, the total in the positions
    // below. SortCars follows, so that it sees them as owned.
    for (const int index : {1, 2}) Older().cars[index]->Get(true);
    Older().SortCars();
    EXPECT_EQ(Older().ChooseMyCar(false), "1/3");
    // The third step forward stays on "3/3" instead of wrapping round to the first car.
    for (const char* position : {"2/3", "3/3", "3/3"}) EXPECT_EQ(Older().ChooseMyCar(true), position);
    EXPECT_EQ(CarOnShow().CarName, OldVehicleName::Yarrow);
    EXPECT_EQ(Older().ChooseShopCar(true), "1/39");
}

TEST_F(OlderGarage, AWonCarCanBeRacedAndNoStatisticsAreLost) {
    // Marks the record of another car, to show that neither the win nor the restart resets it.
    Hub().DataManager->GetCarSetup(OldVehicleName::Pipit)->winCount = 7;
    const std::string name = Older().WinNearestCar();
    const auto isWon = [&name](int index) { return Older().cars[index]->Settings().fullName == name; };
    EXPECT_TRUE(isWon(3) || isWon(4) || isWon(5)) << name;  // A new player owns the first three.
    EXPECT_EQ(CarOnShow().Settings().fullName, name);

    Wait(0.1);
    KillAndRestart();
    EXPECT_EQ(SelectedCar().vehicleData.name, name);
    EXPECT_EQ(SelectedCar().installedDetails.size(), 6U);
    // The car owned from the start and the one just won.
    EXPECT_EQ(Older().myCars.size(), 2U);
    EXPECT_EQ(Hub().DataManager->GetCarSetup(OldVehicleName::Pipit)->winCount, 7);
}

TEST_F(OlderGarage, EveryStylingPrizeIsNewAndReachesTheOwnedCar) {
    int won = 0;
    std::string carName;
    // WinRandomStyling names the car through its argument and returns null when no prize is left,
    // which ends the loop. The limit turns a prize that keeps coming back into a failure instead
    // of an endless loop.
    while (Older().WinRandomStyling(carName)) {
        Older().UpdateNewVehicle(carName);
        ASSERT_LT(++won, 100);
    }

    Wait(0.1);
    KillAndRestart();
    int variants = 0;
    for (const auto& car : Owned().playerVehicleData.data) {
        // Each part starts with one item, which was not won and is taken off: a part that holds
        // three items counts as two prizes. A repeated prize would push the number won above this
        // sum.
        for (const auto& [part, stored] : car->vehicleStyling.stylingParts)
            variants += Count(stored.stylingPartItemsHave) - 1;
    }
    EXPECT_GT(won, 0);
    EXPECT_EQ(variants, won);
    EXPECT_EQ(Older().WinRandomStyling(carName), nullptr);
}

TEST_F(OlderGarage, APrizeCarIsNeverAModelThatIsOwned) {
    for (const int index : {1, 2, 3})
        Owned().playerVehicleData.AddVehicle(Older().cars[index]->CarName, Enums::Setup::Race);
    ASSERT_FALSE(Older().WinNearestCar().empty());
    // AddVehicle can store a model twice, so a prize of a model already owned would make this
    // count 2.
    EXPECT_EQ(std::count_if(Owned().playerVehicleData.data.begin(), Owned().playerVehicleData.data.end(),
                            [](const auto& car) { return car->vehicleName == SelectedCar().vehicleName; }),
              1);
}

TEST_F(OlderGarage, StylingPrizesReachBoughtCarsAndEveryCopy) {
    const auto first = Owned().playerVehicleData.AddVehicle(Older().cars[1]->CarName, Enums::Setup::Race);
    const auto second = Owned().playerVehicleData.AddVehicle(first->vehicleName, Enums::Setup::Drift);
    std::string carName;
    // Nothing calls UpdateNewVehicle here, so the prize itself has to reach the stored cars.
    for (int won = 0; Older().WinRandomStyling(carName); ++won) ASSERT_LT(won, 300);

    const auto wheels = Older().cars[1]->Styling(Enums::StylingPart::Wheels).AwalibleDetails.size();
    // With a single wheel on offer the comparison below would hold even if no prize had arrived.
    ASSERT_GT(wheels, 1U);
    for (const auto& car : {first, second}) {
        EXPECT_EQ(car->vehicleStyling.stylingParts[Enums::StylingPart::Wheels].stylingPartItemsHave.size(), wheels);
    }
}

TEST_F(OlderGarage, NoCarIsWonOnceEveryModelIsOwned) {
    for (const auto& car : Older().cars) Owned().playerVehicleData.AddVehicle(car->CarName, Enums::Setup::Undefined);
    EXPECT_EQ(Older().WinNearestCar(), "");
}

TEST_F(OlderGarage, TheOlderStoredCarsRestoreOwnershipAndFillInAMissingRecord) {
    VehicleManager& car = *Older().cars[5];
    car.Get(true);
    // The snapshot has to be taken between the two Get calls: it records the car as owned, and the
    // car is then taken away so that only the snapshot can bring it back.
    Garage::GarageData stored(Older().cars, false);
    car.Get(false);
    ASSERT_FALSE(car.DoHave());
    stored.SetDataForVehicles(Older().cars);
    EXPECT_TRUE(car.DoHave());

    // With no records left, asking for a car's settings has to give a record for that car instead
    // of failing.
    stored.vehiclesInfo.clear();
    EXPECT_EQ(stored.GetCarSettings(car).vehicleName, car.CarName);
}

TEST_F(OlderGarage, ATuningPrizeStopsAtTheLastStepAndIsKept) {
    Ref<VehicleManager> car;
    // Asks for far more steps than a tuning has; the installed step stops at Iterations, and the
    // player's count grows by the steps really installed, not by 99.
    const auto* tuning = Older().WinRandomTuning(car, 99);
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->GetInstalledStep(), tuning->Iterations);
    EXPECT_EQ(Hub().DataManager->GetPlayerTuningCount(), static_cast<float>(tuning->Iterations));
}

TEST_F(OlderGarage, TheOlderShopSellsACarAndOpensStyling) {
    VehicleSelect& screen = AddVehicleSelect();
    Hub().Player.level = 5;
    Router().OpenVehicleStore();
    // Gives exactly the price on show, so a cash of 0 afterwards proves that this price was
    // charged in full.
    SetCash(std::stoi(screen.price->GetText()));
    screen.ChooseVehicle();

    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(Hub().DataManager->Data().playerData.LastCar, "Stroud");
    EXPECT_TRUE(Hub().DataManager->GetCarSetup(OldVehicleName::Stroud)->doHaveVehicle);
    EXPECT_EQ(Router().currentScreen, GarageUI::ScreenState::Styling);
    Wait(0.1);
    KillAndRestart();
    EXPECT_EQ(Cash(), 0);
    EXPECT_TRUE(Hub().DataManager->GetCarSetup(OldVehicleName::Stroud)->doHaveVehicle);
}

TEST_F(OlderGarage, SharingPaysOnceAVisitAndOnlySoonAfterTheLastTime) {
    // Measures the change in cash, so what the player had before does not matter.
    const auto earned = [] {
        const int before = Cash();
        Scenes::Find<ManagerGarageUI>()->GetMoneyForShare();
        return Cash() - before;
    };
    // A stored time that cannot be read does not stand in the way of the first reward.
    Prefs::SetString("lastShare", "not a time");
    EXPECT_EQ(earned(), 500);
    EXPECT_EQ(earned(), 0);
    const int cash = Cash();
    Wait(0.1);
    // A gap of 60 still earns the reward and one of 600 does not. The cash is compared first, to
    // show that the earlier reward was kept and not paid again by the restart.
    KillAndRestart(60.0);
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(earned(), 500);
    Restart(600.0);
    EXPECT_EQ(earned(), 0);
}

TEST_F(OlderGarage, TheCarChangePromptLeadsToTheStoreWhoseBackReturnsHome) {
    AddVehicleSelect();
    Object& root = Object::Create("Car change");
    auto& prompt = root.Add<FastCarChange>();
    prompt.GarageUi = Router();
    prompt.currentCarText = prompt.targetCarText = root.AddChild("Class").Add<Text>();
    prompt.animation = root.AddChild("Prompt").Add<PanelTween>();
    prompt.GarageButton = root.AddChild("Garage").Add<Button>();
    prompt.ShopButton = root.AddChild("Shop").Add<Button>();

    Tap("Home.OpenCareer");
    prompt.Open(Enums::oldCarClass::A, Enums::oldCarClass::C);
    EXPECT_FALSE(prompt.GarageButton->Owner().IsActiveSelf());
    // Going to the store from the prompt also picks a car there, and the back button then has to
    // lead to the home tab, not to the career screen where the prompt was opened.
    prompt.openStore();
    EXPECT_EQ(Older().CurrentVehicle->CarName, OldVehicleName::Averlin);

    Tap("Header.SettingsBackAction");
    EXPECT_TRUE(HasControl("HomeNew.TabHome"));
    EXPECT_TRUE(game->CanTap("Header.OpenPlayerInfo"));
}

}  // namespace
}  // namespace kv
