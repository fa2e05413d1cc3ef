/*
 * Builds the column that describes one detail and offers its upgrade, and points an
 * InventoryDetailsInfo at the parts that change.
 */
#include "content/kit/kit.h"
#include "content/screens/garage/detail_cards.h"
#include "garage/details/inventory_details_info.h"

namespace kv {

using namespace kit;

Node<InventoryDetailsInfo> BuildInventoryDetailsInfo(Object& parent) {
    const auto panel = Panel(parent, "Detail").Column(kGap, kPadding);
    auto& info = panel.Add<InventoryDetailsInfo>();

    const auto grade = Chip(Row(panel).Height(46.0f), {}, kWhite, kOnAccent);
    // One chip fills both fields: its text shows the grade and its plate takes the grade's colour.
    info.gradeText = grade;
    info.gradeColor = grade;
    info.descText = Paragraph(panel);
    const auto effects = Column(panel, kTight);
    info.accelerationEffect = EffectRow(effects, "rating.acceleration");
    info.maxSpeedEffect = EffectRow(effects, "rating.max_speed");
    info.controlEffect = EffectRow(effects, "rating.control");
    info.stabilityEffect = EffectRow(effects, "rating.stability");
    // Takes up the spare height, so the upgrade part stays at the bottom however long the
    // description is.
    Spacer(panel);

    Caption(panel, "garage.upgrades");
    info.upgCount = StepsLeft(panel, 18.0f);
    const PricedButton upgrade = PriceButton(panel, Currency::Cash, "Upgrade");
    // Button and price come from the same PricedButton, so the price shown belongs to the button
    // that is pressed.
    info.UpgradeButton = upgrade.button.Bind("InventoryDetailsInfo.Upgrade", info, &InventoryDetailsInfo::Upgrade);
    info.upgradePrice = upgrade.amount;
    return info;
}

}  // namespace kv
