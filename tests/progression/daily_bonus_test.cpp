/*
 * Claims rewards through the older bonus panel, then restarts so that the results are read back
 * from the save.
 */
#include "progression/legacy/daily_bonus.h"

#include "content/kit/kit.h"
#include "support/hub_test.h"

namespace kv {
namespace {

using DailyBonusTest = HubTest;

TEST_F(DailyBonusTest, OnlyTheBonusThatIsDueIsPaidOnceAndSavedWithItsDay) {
    Saved().playerData.rewardDay = 18 + 16;
    const int cash = Player().GetMoney();
    const auto canvas = kit::NewCanvas(nullptr, "Menus");
    auto& panel = canvas.Add<DailyBonus>();
    panel.OpenButton = kit::Reveal(canvas, "Open");
    panel.Init();

    // Of these four calls only one may pay: the second 16 finds its bonus taken, and 0 and 17 are
    // not due.
    for (const int day : {0, 16, 16, 17}) panel.GetReward(day);
    Restart();
    EXPECT_EQ(Player().GetMoney(), cash + 10000);
    EXPECT_EQ(Saved().playerData.rewardDay, 17);
}

}  // namespace
}  // namespace kv
