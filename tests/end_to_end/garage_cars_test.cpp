/*
 * Drives the garage screens for choosing, buying and setting up cars. Purchases are tried with
 * exactly the price or one unit less, where the price is read from the button and not written into
 * the test. Results are mostly checked after KillAndRestart, so they have to be stored and not
 * just shown. A new car starts without a setup, and several tests follow what the screens allow
 * until one is installed.
 */
#include "data/car_catalogue.h"
#include "garage/cars/my_vehicles.h"
#include "support/garage_test.h"

namespace kv {
namespace {

using Enums::AwalibleVehicles;

class GarageCars : public GarageTest {
protected:
    static constexpr std::string_view kBuy = "MyVehicles.BuyVehicleWithCash";
    static constexpr int kBimbleRow = 3;

    /// Gives the price on the button.
    int LookAtBimble() {
        // Has to start from the home screen. It leaves the store open with the car selected, so
        // the caller can go on to tap the buy button.
        Tap("HomeNew.OpenNewVehicleStore");
        Tap("GarageVehicle.Select", kBimbleRow);
        return PriceOn(kBuy);
    }
};

TEST_F(GarageCars, ThePickedCarIsShownRacedAndRemembered) {
    Tap("HomeNew.OpenMyVehicles");
    EXPECT_TRUE(LooksTidy());
    Tap("GarageVehicle.Select", 1);
    Tap("Header.SettingsBackAction");
    EXPECT_EQ(Hub().settings.playerVehicle->vehicleName, AwalibleVehicles::Stroud);

    // A car looked at in the store stands in the garage just for that time; going back brings the
    // player's own car again.
    LookAtBimble();
    EXPECT_TRUE(LooksTidy());
    EXPECT_EQ(CarOnShow().CarName, AwalibleVehicles::Bimble);
    Tap("Header.SettingsBackAction");
    EXPECT_EQ(CarOnShow().CarName, AwalibleVehicles::Stroud);

    KillAndRestart();
    EXPECT_EQ(CarOnShow().CarName, AwalibleVehicles::Stroud);
    EXPECT_EQ(Hub().settings.playerVehicle->vehicleName, AwalibleVehicles::Stroud);
}

TEST_F(GarageCars, ExactlyEnoughBuysACarWhoseFirstSetupIsFree) {
    // Raised so that cash alone decides the purchase.
    Hub().Player.level = 5;
    // The argument runs first: it opens the store and reads the price, and then the cash is set to
    // that sum.
    SetCash(LookAtBimble());
    Tap(kBuy);
    // The car is already bought but has no setup. Until one is selected there is nothing to
    // install and no way back.
    EXPECT_EQ(SelectedCar().setup, Enums::Setup::Undefined);
    EXPECT_FALSE(HasControl("ChooseSetupScreen.InstallFreeSetup"));
    EXPECT_FALSE(game->CanTap("Header.SettingsBackAction"));
    EXPECT_TRUE(LooksTidy());

    Tap("ChooseSetupScreen.SelectRaceSetup");
    Tap("ChooseSetupScreen.InstallFreeSetup");
    KillAndRestart();
    // Nothing is left after the price, which shows that the first setup cost nothing.
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(SelectedCar().vehicleName, AwalibleVehicles::Bimble);
    EXPECT_EQ(SelectedCar().setup, Enums::Setup::Race);
    EXPECT_EQ(SelectedCar().installedDetails.size(), 6U);
    // The details of the new setup all went onto the car, and none is left as a spare.
    EXPECT_TRUE(Owned().playerDetailData.FindInstalledDetails("").empty());
}

TEST_F(GarageCars, TheStoreSaysHowManyOfEachModelThePlayerHas) {
    constexpr int kStroudRow = 1;
    constexpr std::string_view kRow = "GarageVehicle.Select";
    Tap("HomeNew.OpenNewVehicleStore");
    EXPECT_THAT(LabelOf(kRow, kStroudRow), testing::HasSubstr("You have 1"));
    // A model the player does not own carries no count at all, not a count of zero.
    EXPECT_THAT(LabelOf(kRow, kBimbleRow), testing::Not(testing::HasSubstr("You have")));

    Tap(kRow, kStroudRow);
    SetCash(PriceOn(kBuy));
    Tap(kBuy);
    Tap("ChooseSetupScreen.SelectRaceSetup");
    Tap("ChooseSetupScreen.InstallFreeSetup");
    EXPECT_FALSE(Shows("You have")) << "not among the player's own cars";

    Tap("Header.SettingsBackAction");
    Tap("HomeNew.OpenNewVehicleStore");
    EXPECT_THAT(LabelOf(kRow, kStroudRow), testing::HasSubstr("You have 2"));

    // Also beside a level lock, on the narrowest screen.
    const CarModel& strongest = CarCatalogue::All().back();
    // Added straight to the data, since the store would not sell a car above the player's level.
    Owned().playerVehicleData.AddVehicle(strongest.model, Enums::Setup::Undefined);
    Tap("Header.SettingsBackAction");
    Tap("HomeNew.OpenNewVehicleStore");
    // Rows of the store follow the order of the catalogue, so the index serves as the row.
    Tap(kRow, CarCatalogue::IndexOf(strongest.model));
    EXPECT_THAT(LabelOf(kRow, CarCatalogue::IndexOf(strongest.model)), testing::HasSubstr("You have 1"));
    EXPECT_TRUE(LooksTidy());
}

TEST_F(GarageCars, TooLittleBuysNothingUntilTheTopUp) {
    Hub().Player.level = 5;
    SetCash(LookAtBimble() - 1);
    Tap(kBuy);
    EXPECT_EQ(Owned().playerVehicleData.data.size(), 3U);

    // The top-up finishes the refused purchase by itself; the buy button is not tapped again.
    TopUp();
    EXPECT_EQ(Owned().playerVehicleData.data.size(), 4U);
    EXPECT_TRUE(HasControl("ChooseSetupScreen.SelectRaceSetup"));
}

TEST_F(GarageCars, ACarAboveThePlayersLevelIsNotSold) {
    SetCash(10'000'000);
    Tap("HomeNew.OpenNewVehicleStore");
    Tap("GarageVehicle.Select", 41);
    EXPECT_TRUE(Shows("Unlocks at level"));
    // Called directly, past the screen, so the refusal has to sit in the method and not just in a
    // missing button.
    Router().myVehicles->BuyVehicleWithCash();
    EXPECT_EQ(Cash(), 10'000'000);
}

TEST_F(GarageCars, EscapeClosesThePickerBeforeItLeavesTheScreen) {
    Tap("HomeNew.OpenMyVehicles");
    Tap("MyVehicles.OpenEngineDetails");
    // The first Escape closes the detail picker and shows the garage buttons again; the second
    // goes back to the home screen.
    for (const char* revealed : {"MyVehicles.OpenStyling", "HomeNew.OpenMyVehicles"}) {
        game->PressKey("Escape");
        Wait(1.0);
        EXPECT_TRUE(HasControl(revealed)) << revealed;
    }
}

TEST_F(GarageCars, ACarLeftWithoutASetupShowsNothingOfTheLastCar) {
    Hub().Player.level = 5;
    SetCash(1'000'000);
    Tap("HomeNew.OpenMyVehicles");
    Tap("MyVehicles.OpenChangeSetupScreen");
    // Chosen but not installed, to leave a selection behind that the next car must not inherit.
    Tap("ChooseSetupScreen.SelectDriftSetup");
    game->PressKey("Escape");
    Wait(1.0);
    Tap("Header.SettingsBackAction");

    const int price = LookAtBimble();
    Tap(kBuy);
    // With no setup selected for the new car, neither the free nor the paid button may appear.
    EXPECT_FALSE(HasControl("ChooseSetupScreen.InstallFreeSetup"));
    EXPECT_FALSE(HasControl("ChooseSetupScreen.InstallPaidSetup"));
    // Unlike the back button of the header, Close leaves the car without a setup, and the detail
    // buttons are then missing.
    Tap("ChooseSetupScreen.Close");
    EXPECT_FALSE(HasControl("MyVehicles.OpenEngineDetails"));
    EXPECT_TRUE(LooksTidy());

    KillAndRestart();
    EXPECT_EQ(Cash(), 1'000'000 - price);
    EXPECT_EQ(SelectedCar().setup, Enums::Setup::Undefined);
}

TEST_F(GarageCars, ChangingTheSetupCostsItsPriceAndFreesTheDetails) {
    constexpr std::string_view kPaid = "ChooseSetupScreen.InstallPaidSetup";
    Tap("HomeNew.OpenMyVehicles");
    Tap("MyVehicles.OpenChangeSetupScreen");
    // The screen opens with the free button; selecting a different setup brings up the paid one.
    EXPECT_TRUE(HasControl("ChooseSetupScreen.InstallFreeSetup"));
    Tap("ChooseSetupScreen.SelectDriftSetup");
    const int price = PriceOn(kPaid);

    // One unit short leaves the old setup in place, and the same button works once the cash is
    // there.
    SetCash(price - 1);
    Tap(kPaid);
    EXPECT_EQ(SelectedCar().setup, Enums::Setup::Race);
    SetCash(price);
    Tap(kPaid);

    KillAndRestart();
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(SelectedCar().setup, Enums::Setup::Drift);
    for (const auto& detail : SelectedCar().installedDetails)
        EXPECT_EQ(detail->detailMainInfo().setup, Enums::Setup::Drift);
    // The six details of the old setup are kept as spares, while six new ones sit on the car.
    EXPECT_EQ(Owned().playerDetailData.FindInstalledDetails("").size(), 6U);
}

TEST_F(GarageCars, APrizeCarIsTheCarShownAndRaced) {
    // Adding the car is enough to make it the current one, with no tap by the player.
    Owned().playerVehicleData.AddVehicle(AwalibleVehicles::Okari, Enums::Setup::Race);
    Wait(0.1);
    EXPECT_EQ(CarOnShow().CarName, AwalibleVehicles::Okari);
    EXPECT_EQ(Hub().settings.playerVehicle->vehicleName, AwalibleVehicles::Okari);
}

}  // namespace
}  // namespace kv
