/*
 * Checks the player's experience, money, crystals and booster through the live profile, the events
 * it raises and the record it saves. Tests subscribe to an event before acting, then compare the
 * announced values with the balances, since the two can differ. Restarts and a movable clock show
 * what outlives the session.
 */
#include <climits>

#include "support/hub_test.h"

namespace kv {
namespace {

using testing::ElementsAre;

class ProfileTest : public HubTest {
protected:
    /// Collects what the event announces from now on.
    static void Collect(Event<int>& event, std::vector<int>& values) {
        // The handler writes into the caller's vector by reference, so that vector must outlive
        // the subscription; the fixture's members serve for this.
        event.Subscribe(&Hub(), [&values](int value) { values.push_back(value); });
    }

    std::vector<int> levels, changes;
};

TEST_F(ProfileTest, OneGainCanCrossSeveralLevels) {
    Collect(GameManager::OnLevelUp, levels);
    Player().AddXPWithoutBoost(1499);
    EXPECT_THAT(levels, ElementsAre(2));
    // 1499 + 1501 is exactly 3000, which reaches level 4 with nothing left over, and each level
    // passed is announced separately, in order.
    Player().AddXPWithoutBoost(1501);
    EXPECT_THAT(levels, ElementsAre(2, 3, 4));

    Restart();
    EXPECT_EQ(Player().GetLevel(), 4);
    EXPECT_EQ(Player().GetExperience(), 0);
    EXPECT_EQ(Player().GetExperienceToNextLevel(), 2000);
    EXPECT_EQ(Player().totalExperience, 3000);
}

TEST_F(ProfileTest, MultipliersAreCutAndNotAnnounced) {
    Collect(GameManager::onXPChanged, changes);
    // Half as much again on 33 is 49.5, cut to 49, while the event carries the 33 that was passed
    // in.
    Player().PlusExperience(33, /*adWatched=*/true);
    EXPECT_EQ(Player().GetExperience(), 49);
    EXPECT_THAT(changes, ElementsAre(33));

    Player().AddBoostTime(1, /*minutes=*/false);
    EXPECT_EQ(Player().GetBoostMultiplier(), 2.0f);
    Player().SwitchGameAds(true);
    EXPECT_EQ(Player().GetBoostMultiplier(), 2.5f);
}

TEST_F(ProfileTest, PaymentsAreRefusedOrMadeInFull) {
    Collect(GameManager::onMoneyChanged, changes);
    Collect(GameManager::onCrystalsChanged, changes);

    EXPECT_FALSE(Player().BuyItem(20001));
    EXPECT_FALSE(Player().PayCrystals(6));
    // The smallest int has no positive counterpart, so it cannot be turned into an amount and is
    // refused.
    EXPECT_FALSE(Player().PayCrystals(INT_MIN));
    EXPECT_TRUE(Player().BuyItem(20000));
    // The balance goes by the size of the amount: 5 - 5 + 3 = 3. The events keep the sign, so
    // paying -5 announces 5 and adding -3 announces -3.
    EXPECT_TRUE(Player().PayCrystals(-5));
    Player().AddCrystals(-3);

    EXPECT_THAT(changes, ElementsAre(-20000, 5, -3));
    EXPECT_EQ(Saved().playerData.money, 0);
    EXPECT_EQ(Saved().playerData.crystals, 3);
    EXPECT_EQ(Saved().playerData.crystalsSpent, 5);
}

TEST_F(ProfileTest, HugeBalancesStopAtTheLimit) {
    // The starting balance is above zero, so a plain sum would overflow; the balance stays at the
    // largest int.
    Player().AddMoney(INT_MAX);
    Player().AddCrystals(INT_MAX);
    EXPECT_EQ(Player().GetMoney(), INT_MAX);
    EXPECT_EQ(Player().GetCrystalsCount(), INT_MAX);
}

TEST_F(ProfileTest, TheBoosterIsExtendedFromItsEndAndOutlivesARestart) {
    EXPECT_FALSE(Player().DoBoostActive());
    // 30 minutes and 26 hours make 1d 2h 30m. After 29 min 55 s, 5 s of the minutes are left, and
    // parts that are zero are not shown.
    Player().AddBoostTime(30, /*minutes=*/true);
    Player().AddBoostTime(26, /*minutes=*/false);

    Restart();
    EXPECT_TRUE(Player().xpBoost);
    MoveClock(29 * 60 + 55);
    EXPECT_EQ(Player().GetBoostTime(), "1d 2h 5s");

    MoveClock(2 * 86400);
    EXPECT_EQ(Player().GetBoostTime(), "");
    // The old end has passed, so the new 2 hours count from now and not from that end.
    Player().AddBoostTime(2, /*minutes=*/false);
    EXPECT_EQ(Player().GetBoostTime(), "2h ");
}

}  // namespace
}  // namespace kv
