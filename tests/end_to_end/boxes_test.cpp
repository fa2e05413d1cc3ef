/*
 * Plays through both ways of opening boxes: the card picker, where the player turns over hidden
 * prizes, and the inventory, where owned boxes are opened from a list. Tests start an opening,
 * often cut it short with KillAndRestart, and then compare the wallet, cars and details with what
 * was shown before. The point throughout is that a prize is paid once, neither lost nor doubled by
 * the restart.
 */
#include "garage/boxes/boxes.h"

#include <fmt/format.h>

#include "engine/base/containers.h"
#include "engine/base/strings.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "garage/boxes/inventory.h"
#include "garage/boxes/inventory_box_info.h"
#include "garage/details/inventory_details_info.h"
#include "garage/garage.h"
#include "garage/shop/store_new.h"
#include "support/shop_test.h"

namespace kv {
namespace {

using enum Boxes::Prizes;
using Enums::BoxType;
using testing::HasSubstr;
using testing::SizeIs;

class BoxesTest : public ShopTest {
protected:
    // Looked up through the router on each call, so tests can use it again after a restart without
    // keeping an old reference.
    static Boxes& Picker() { return *Router().store->boxes; }

    /// Turns over the card that hides the prize, and gives its label.
    std::string Pick(Boxes::Prizes prize) {
        // The position of a prize is not fixed, so the card is found by what it hides.
        const int index = IndexIf(Picker().prizes, [prize](Boxes::Prizes each) { return each == prize; });
        Tap(fmt::format("Boxes.OpenPrize({})", index));
        return Picker().texts.at(index)->GetText();
    }

    void AddBoxes(BoxType type, int count) {
        for (int i = 0; i < count; ++i) Owned().playerBoxData.AddBox(type);
        Hub().SaveProgress();
    }
};

TEST_F(BoxesTest, APremiumBoxPaysItsThreePicksAndNoMore) {
    // An empty wallet makes the totals at the end equal to the prizes themselves.
    SetWallet(0, 0);
    const std::size_t cars = Owned().playerVehicleData.data.size();
    Picker().ShowBox(7);
    const Boxes::Prizes listed[] = {car, booster, crystal, money, xp};
    // No prize may lie at its listed place: car is not at index 0, and xp is not at index 4.
    for (int i = 0; i < Count(listed); ++i) EXPECT_NE(Picker().prizes[i], listed[i]);

    EXPECT_EQ(Pick(money), "+100000");
    EXPECT_EQ(Pick(crystal), "+35");
    // Two of the three picks are used, and the way back stays shut while one is owed.
    EXPECT_FALSE(game->CanTap("Header.SettingsBackAction"));
    Pick(car);
    EXPECT_TRUE(LooksTidy());
    // Calls the picker directly, past the buttons, on all cards including those already turned.
    // The exact sums below would show a second payment of money or crystals.
    for (int i = 0; i < Boxes::kCardCount; ++i) Picker().OpenPrize(i);
    Wait(2.0);
    EXPECT_FALSE(Picker().opening->IsOpen());

    KillAndRestart();
    EXPECT_FALSE(Picker().opening->IsOpen());
    EXPECT_EQ(Player().GetMoney(), 100'000);
    EXPECT_EQ(Player().GetCrystalsCount(), 35);
    EXPECT_EQ(Player().GetLevel(), 1);
    EXPECT_THAT(Owned().playerVehicleData.data, SizeIs(cars + 1));
}

TEST_F(BoxesTest, PicksStillOwedAfterACrashAreOfferedAgain) {
    Picker().ShowBox(3);
    Pick(xp);
    // The kill falls between picks, so both the paid experience and the count of picks left must
    // already be stored: 3 - 1 = 2.
    KillAndRestart();
    EXPECT_EQ(Player().totalExperience, 1000);
    EXPECT_TRUE(Shows("2 picks left"));
}

TEST_F(BoxesTest, AFreeBoxComesFromTheShopAndPaysCashForAStylingThatCannotBeWon) {
    SetWallet(0, 0);
    // A leftover value from another kind of box, which the free box has to replace with shop.
    Picker().Source = Boxes::BoxSource::starter_pack;
    Tap("Header.OpenStore");
    WatchVideo("StoreNew.GetFreeBox");
    EXPECT_EQ(Picker().Source, Boxes::BoxSource::shop);
    EXPECT_THAT(Pick(tuning), testing::EndsWith("] +1"));

    Picker().ShowFreeBox(1);
    EXPECT_THAT(Pick(styling), HasSubstr("] #"));

    // Only body kits are left, which count as a prize and are never drawn.
    std::string name;
    while (Router().garage->WinRandomStyling(name) != nullptr) {
    }
    Picker().ShowFreeBox(1);
    // With nothing left to draw, the card pays cash instead. The wallet began at 0, so the total
    // of 500 also shows that the earlier tuning and styling picks paid no money.
    EXPECT_EQ(Pick(styling), "+500");
    EXPECT_EQ(Player().GetMoney(), 500);
}

TEST_F(BoxesTest, AnOpeningThatIsCutShortLeavesExactlyOneDraw) {
    SetWallet(0, 0);
    AddBoxes(BoxType::shop_1, 3);
    AddBoxes(BoxType::daily_1, 1);
    Tap("Header.OpenInventory");
    EXPECT_TRUE(LooksTidy());
    Tap("InventoryBoxInfo.OpenBox");

    // Adds up the money among the listed prizes; a value that does not parse as a number counts as
    // 0.
    int cash = 0;
    for (const LootPrize& prize : Router().inventory->inventoryBoxInfo->prizeList)
        cash += ParseInt(prize.value).value_or(0);
    EXPECT_GE(cash, 9000);
    // The prizes are drawn and listed, but the button that takes them is not there yet. The kill
    // comes at this moment, and the restart must pay exactly this draw and not a new one.
    EXPECT_FALSE(HasControl("InventoryBoxInfo.GetPrizes"));

    KillAndRestart();
    EXPECT_EQ(Player().GetMoney(), cash);
    EXPECT_EQ(SpareDetails(), 9);
    // One tap opened the whole stack of three: 4 - 3 = 1.
    EXPECT_EQ(Owned().playerBoxData.GetBoxCount(), 1);
}

TEST_F(BoxesTest, TakingThePrizesLeavesTheOtherKindsAndListsTheDetails) {
    AddBoxes(BoxType::daily_1, 1);
    AddBoxes(BoxType::shop_1, 1);
    Tap("Header.OpenInventory");
    Tap("InventoryBoxCard.OnToggled", 1);
    Tap("InventoryBoxInfo.OpenBox");
    // Lets the opening run to its end, when the button for taking the prizes appears.
    Wait(4.0);
    EXPECT_TRUE(LooksTidy());
    Tap("InventoryBoxInfo.GetPrizes");
    EXPECT_TRUE(Shows("Small Gift"));
    EXPECT_EQ(Owned().playerBoxData.GetBoxCount(), 1);

    Tap("Inventory.OpenScreen(2)");
    EXPECT_THAT(Router().inventory->spawnedDetailsCards, SizeIs(3));
    EXPECT_TRUE(LooksTidy());

    // A detail that is sold elsewhere must be gone when the tab is next shown.
    Tap("Header.SettingsBackAction");
    // Changes the data while the inventory is closed, so the count drops from 3 to 2 only if the
    // list is brought up to date on opening.
    Owned().playerDetailData.TerminateDetail(*Owned().playerDetailData.FindInstalledDetails({}).front());
    Tap("Header.OpenInventory");
    EXPECT_THAT(Router().inventory->spawnedDetailsCards, SizeIs(2));
}

TEST_F(BoxesTest, ALongListOfDetailsCanBeScrolledToItsEnd) {
    const auto kind = DetailMainInfo::GetDetailInfoByID("Engine.K1.G2.Race");
    Owned().playerDetailData.AddDetail(std::vector(130, kind));
    Tap("Header.OpenInventory");
    Tap("Inventory.OpenScreen(2)");

    Inventory& inventory = *Router().inventory;
    for (int i = 0; i < 4; ++i) {
        // The end is read anew in each round, with a short wait between, so the scroll follows a
        // list that grows.
        inventory.occlusion->ScrollTo(inventory.occlusion->MaxOffset());
        Wait(0.1);
    }
    EXPECT_THAT(inventory.spawnedDetailsCards, SizeIs(130));
    // Cards are counted from 0, so 129 is the last of 130.
    Tap("InventoryDetailCard.OnToggled", 129);
    EXPECT_EQ(inventory.inventoryDetailInfo->selectedDetail, inventory.spawnedDetailsCards.back()->selectedDetail);
}

}  // namespace
}  // namespace kv
