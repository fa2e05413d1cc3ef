/*
 * Checks how championship nodes open and how the older win panel pays out. Nodes are linked
 * through their dependencies; a test then marks a race done or skips a node, and calls
 * CheckAwailible before it reads the new availability. The panel test needs its pictures, labels
 * and session values in place before Show, and compares the player's balances from before and
 * after.
 */
#include "content/kit/kit.h"
#include "progression/championships/championship.h"
#include "progression/legacy/championship_prize.h"
#include "support/hub_test.h"

namespace kv {
namespace {

class ChampionshipsTest : public HubTest {
protected:
    static Championship& NewNode(std::vector<Ref<Championship>> dependencies = {}) {
        auto& node = Object::Create("Node").Add<Championship>();
        node.Dependencies = std::move(dependencies);
        node.championshipStages->ChampionshipRaces.resize(1);
        return node;
    }
};

TEST_F(ChampionshipsTest, ANodeOpensWhenEveryDependencyIsWonOrSkippedInWhateverOrderTheyAreChecked) {
    Championship& first = NewNode();
    Championship& second = NewNode({first});
    Championship& last = NewNode({second, first});
    // The target lies behind the nearest closed node: `second` is listed first, but it waits for
    // `first`, so `first` is named.
    EXPECT_EQ(&last.GetTarget(), &first);

    first.championshipStages->ChampionshipRaces[0].Done = true;
    for (Championship* node : {&last, &second, &first}) node->CheckAwailible();
    EXPECT_TRUE(second.IsAvailable());
    EXPECT_FALSE(last.IsAvailable());
    EXPECT_EQ(&last.GetTarget(), &second);

    second.SetSkipped(true);
    last.CheckAwailible();
    EXPECT_TRUE(last.IsAvailable());
}

TEST_F(ChampionshipsTest, TheOlderWinPanelSellsTheDoublePrizeOnce) {
    const auto canvas = kit::NewCanvas(nullptr, "Finish");
    auto& panel = canvas.Add<ChampionshipPrize>();
    panel.ChampionshipIcon = panel.doublemoneysource = kit::Picture(canvas);
    panel.moneyPrize = panel.xpPrize = panel.crystalsToPay = kit::Label(canvas);
    panel.DoubleButton = kit::Tile(canvas);
    Session().championship = std::make_shared<ChampionshipStages>();
    Session().championship->moneyPrize = 1000;
    Session().chSkipPrice = 2;
    const int cash = Player().GetMoney();
    const int crystals = Player().GetCrystalsCount();

    panel.Show(Session());
    panel.GetDoublePrize();
    panel.GetDoublePrize();
    // The whole gain is three times the prize of 1000, and the repeated call charges no second
    // price of 2 crystals.
    EXPECT_EQ(Player().GetMoney(), cash + 3000);
    EXPECT_EQ(Player().GetCrystalsCount(), crystals - 2);
}

}  // namespace
}  // namespace kv
