/*
 * Tests the details of a car: listing, installing, upgrading and selling them, in the garage
 * picker and in the inventory. Engines are put straight into the player's data as spares, and the
 * tests then work through the buttons and read the result from the selected car. Prices come from
 * the buttons, and cash is set to match or to fall one unit short. A restart usually comes before
 * the last checks, so that they read stored data.
 */
#include "engine/base/containers.h"
#include "garage/cars/my_vehicles.h"
#include "garage/details/inventory_garage.h"
#include "support/garage_test.h"

namespace kv {
namespace {

using Enums::DetailType;
using Enums::Grade;
using Enums::Klass;

class GarageTuning : public GarageTest {
protected:
    static constexpr std::string_view kCard = "InventoryDetailCard.OnToggled";

    // The defaults fit the starting car, so a plain call gives a spare that can be installed. The
    // returned pointer lets a test watch the detail or keep it beyond its sale.
    static std::shared_ptr<PlayerDetail> GiveEngine(Grade grade, Klass klass = Klass::K1,
                                                    Enums::Setup setup = Enums::Setup::Race) {
        return Owned()
            .playerDetailData.AddDetail(std::vector<DetailMainInfo>{{DetailType::Engine, klass, setup, grade}})
            .at(0);
    }

    // Searches the installed details anew on each call, so it follows a swap or a restart. The car
    // must have an engine, as the result is used unchecked.
    static const PlayerDetail& Engine() {
        return **FindIf(SelectedCar().installedDetails,
                        [](const auto& each) { return each->detailMainInfo().type == DetailType::Engine; });
    }

    static int RacePower() {
        return Hub().settings.playerVehicle->GetVehicleDriveForRace().ValueOf(Enums::DriveEffect::EnginePower);
    }

    static std::vector<Grade> ListedGrades() {
        std::vector<Grade> grades;
        for (const auto& card : Router().myVehicles->inventoryGarage->detailCards) {
            grades.push_back(card->selectedDetail->detailMainInfo().grade);
        }
        return grades;
    }

    void OpenEngines() {
        Tap("HomeNew.OpenMyVehicles");
        Tap("MyVehicles.OpenEngineDetails");
    }
};

TEST_F(GarageTuning, ThePickerListsTheInstalledDetailAndThenThoseThatFitBestFirst) {
    // Given out of order, so that the sorted list below cannot come from the order of adding.
    for (const Grade grade : {Grade::G2, Grade::G4, Grade::G3}) GiveEngine(grade);
    // The next two have the highest grade but the wrong class or the wrong setup, so they must not
    // be listed.
    GiveEngine(Grade::G5, Klass::K2);
    GiveEngine(Grade::G5, Klass::K1, Enums::Setup::Drift);
    OpenEngines();
    // The installed G1 comes first although it is the lowest; the spares follow from G4 down to
    // G2.
    EXPECT_EQ(ListedGrades(), (std::vector{Grade::G1, Grade::G4, Grade::G3, Grade::G2}));

    Tap(kCard, 1);
    EXPECT_TRUE(Shows("[+"));
    EXPECT_TRUE(LooksTidy());
    Tap("MyVehicles.CloseInventory");
    EXPECT_FALSE(Shows("[+"));

    Tap("MyVehicles.OpenEngineDetails");
    // A different type switches the open picker, while a second tap on the same type closes it and
    // brings back the list of cars.
    Tap("MyVehicles.OpenWheelsDetails");
    EXPECT_TRUE(Shows("Inventory: Wheels"));
    Tap("MyVehicles.OpenWheelsDetails");
    EXPECT_FALSE(HasControl(kCard));
    EXPECT_TRUE(HasControl("GarageVehicle.Select"));
}

TEST_F(GarageTuning, UpgradesCostWhatTheyShowUpToTheLastStep) {
    constexpr std::string_view kUpgrade = "MyVehicles.Upgrade";
    const int stockPower = RacePower();
    OpenEngines();
    const int first = PriceOn(kUpgrade);
    SetCash(first - 1);
    Tap(kUpgrade);
    // The offer of cash has to be closed before the loop can use the button again.
    Tap("FastCash.Close");
    EXPECT_EQ(Engine().installedTuningSteps, 0);

    for (int step = 1; step <= Engine().maxTuningSteps(); ++step) {
        // The price grows with the step: if the first costs 100, the next cost 200 and 300. Cash
        // is set to exactly that sum, so it ends at 0.
        EXPECT_EQ(PriceOn(kUpgrade), first * step);
        SetCash(first * step);
        Tap(kUpgrade);
    }
    EXPECT_FALSE(HasControl(kUpgrade));

    KillAndRestart();
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(Engine().installedTuningSteps, Engine().maxTuningSteps());
    EXPECT_GT(RacePower(), stockPower);
}

TEST_F(GarageTuning, InstallingSwapsDetailsAndFinishesAfterATopUp) {
    constexpr std::string_view kInstall = "MyVehicles.InstallDetail";
    GiveEngine(Grade::G4);
    OpenEngines();
    Tap(kCard, 1);
    const int before = Cash();
    const int price = PriceOn(kInstall);
    Tap(kInstall);
    // The new engine moves to the front as the installed one, and the old G1 becomes a spare.
    EXPECT_EQ(ListedGrades(), (std::vector{Grade::G4, Grade::G1}));

    KillAndRestart();
    EXPECT_EQ(Cash(), before - price);
    EXPECT_EQ(Engine().detailMainInfo().grade, Grade::G4);

    OpenEngines();
    Tap(kCard, 1);
    SetCash(PriceOn(kInstall) - 1);
    Tap(kInstall);
    EXPECT_EQ(Engine().detailMainInfo().grade, Grade::G4);
    // The top-up completes the refused installation without another tap, which puts the G1 back.
    TopUp();
    EXPECT_EQ(Engine().detailMainInfo().grade, Grade::G1);
}

TEST_F(GarageTuning, ADetailIsSoldOnceAndOnlyOnYes) {
    const auto spare = GiveEngine(Grade::G3);
    OpenEngines();
    Tap(kCard, 1);
    const int before = Cash();
    const int prize = PriceOn("MyVehicles.Terminate");
    Tap("MyVehicles.Terminate");
    // Closing the dialog counts as no, so the cash stays the same.
    Tap("Dialog.Close");
    EXPECT_EQ(Cash(), before);

    Tap("MyVehicles.Terminate");
    Tap("Dialog.Button1Click");
    EXPECT_EQ(ListedGrades(), std::vector{Grade::G1});

    // As a card left over from before the sale would.
    MyVehicles::OnSelectDetail(spare);
    Tap("MyVehicles.InstallDetail");
    Tap("MyVehicles.Terminate");
    Tap("Dialog.Button1Click");

    Restart();
    EXPECT_GT(prize, 0);
    EXPECT_EQ(Cash(), before + prize);
    EXPECT_EQ(Engine().detailMainInfo().grade, Grade::G1);
    EXPECT_TRUE(Owned().playerDetailData.FindInstalledDetails("").empty());
}

TEST_F(GarageTuning, ASpareDetailIsUpgradedAndSoldInTheInventory) {
    constexpr std::string_view kUpgrade = "InventoryDetailsInfo.Upgrade";
    const auto openDetails = [this] {
        Tap("Header.OpenInventory");
        Tap("Inventory.OpenScreen(2)");
    };
    const auto spare = GiveEngine(Grade::G3);
    openDetails();
    const int price = PriceOn(kUpgrade);
    SetCash(price - 1);
    Tap(kUpgrade);
    EXPECT_EQ(spare->installedTuningSteps, 0);
    SetCash(price);
    Tap(kUpgrade);

    KillAndRestart();
    openDetails();
    // The pointer from before the restart no longer tells the stored state, so the step is read
    // from the price: the second costs twice the first.
    EXPECT_EQ(PriceOn(kUpgrade), 2 * price);
    const int prize = PriceOn("InventoryDetailsInfo.Terminate");
    Tap("InventoryDetailsInfo.Terminate");
    Tap("Dialog.Button1Click");
    EXPECT_FALSE(HasControl(kCard));

    KillAndRestart();
    // The upgrade had used up the cash, so what is left is the prize alone.
    EXPECT_EQ(Cash(), prize);
    EXPECT_TRUE(Owned().playerDetailData.FindInstalledDetails("").empty());
}

TEST_F(GarageTuning, ThePickerIsClosedAfterAWindowOfTheTopBar) {
    OpenEngines();
    // Opened over the picker on purpose: coming back has to show the plain garage buttons, not the
    // picker left open.
    Tap("Header.OpenInventory");
    Tap("Header.SettingsBackAction");
    Wait(1.0);
    EXPECT_FALSE(HasControl(kCard));
    EXPECT_TRUE(HasControl("MyVehicles.OpenStyling"));
}

}  // namespace
}  // namespace kv
