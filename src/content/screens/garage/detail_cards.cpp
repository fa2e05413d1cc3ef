/*
 * Builds the two kinds of card that show a tuning detail, and the step and effect rows that the
 * detail panels share. Both cards start from one blank tile, then add emblem, texts, steps and
 * badges, and store each part in the InventoryDetailCard that fills them in. They differ in their
 * layout and in who binds the toggle.
 */
#include "content/screens/garage/detail_cards.h"

#include "content/kit/kit.h"
#include "garage/details/inventory_detail_card.h"

namespace kv {

using namespace kit;

namespace {

constexpr int kMaxTuningSteps = 6;

/// The tile and the outline that both kinds of card have.
Node<InventoryDetailCard> BlankCard(Object& parent) {
    const auto tile = Panel(parent, "Detail");
    auto& card = tile.Add<InventoryDetailCard>();
    // The outline lies 4 outside the tile on all sides. Its radius is larger by the same 4, so
    // that the two curves stay parallel at the corners.
    card.selectBorder = Outline(tile, kWhite, kPanelRadius + 4.0f).Stretch(-4.0f);
    card.toggle = tile.Add<Toggle>();
    card.toggle->SetLooks(&card.selectBorder->Owner());
    return card;
}

/// The detail's icon on a plate of its grade's colour.
Node<Image> AddEmblem(Object& parent, InventoryDetailCard& card, float size) {
    // The plate starts white and is kept as `grade` to take its colour later. The icon covers 0.7
    // of it, so a plate of 88 holds an icon of 61.6.
    const auto plate = Fill(parent, kWhite, kControlRadius).Sized(Vec2(size));
    card.grade = plate;
    card.icon = Icon(plate, Sprite(), size * 0.7f).Tint(kNight);
    return plate;
}

// The badges float over the tile, so they take no room in the card's row or column. Their offsets
// point inwards from the corners, and both start hidden until the card has something to show.
void AddBadges(Object& tile, InventoryDetailCard& card) {
    const auto info = Column(tile, 0.0f).Floating().Place(Align::TopLeft, {10.0f, -12.0f}, {44.0f, 88.0f}).Hidden();
    card.Info = info;
    card.klass = Icon(info, Sprite(), 44.0f);
    card.Setup = Heading(info).TypeSize(kBodySize).Tint(kMuted).Centered();
    card.InstalledStatus =
        Icon(tile, "check-circle", 40.0f, kGood).Floating().Place(Align::TopRight, Vec2(-12.0f), Vec2(40.0f)).Hidden();
}

}  // namespace

std::vector<Ref<ColorToggler>> TuningSteps(Object& parent, float height) {
    auto cells = StepPips(Row(parent, height * 0.5f).Height(height), kMaxTuningSteps);
    // StepPips is told the number of cells but no height, so they are brought to the row's height
    // here.
    for (const auto& cell : cells) RectTransform::Of(cell->Owner()).sizeDelta.y = height;
    return cells;
}

std::vector<Ref<ColorToggler>> StepsLeft(Object& parent, float height) {
    auto cells = TuningSteps(parent, height);
    for (const auto& cell : cells) {
        // After the swap `Normal` is the lit colour. The image is set to it at once, so a cell
        // starts out lit and goes dark when it is pressed.
        cell->SwapColors();
        cell->Owner().Get<Image>().color = cell->Normal;
    }
    return cells;
}

Node<Text> EffectRow(Object& parent, std::string term) {
    const auto row = Card(parent).Height(56.0f).Row(kGap, {kGap, 0.0f});
    Label(row, std::move(term)).Flexible();
    return Heading(row).TypeSize(kBodySize).Tint(kGood);
}

InventoryDetailCard& BuildDetailCard(Object& parent) {
    const auto card = BlankCard(parent).Sized(kDetailCardSize).Column(4.0f, kGap);
    // Replaces the panel's own colour with one that lies 45% of the way from kWindow to kControl.
    card.Root().Get<Image>().color = Lerp(kWindow, kControl, 0.45f);
    AddEmblem(card, *card, 88.0f);
    card->Header = Heading(card).TypeSize(28.0f).Centered();
    card->PPoints = Caption(card).Tint(kGold).Centered();
    card->UpgradeSteps = StepsLeft(card, 10.0f);
    AddBadges(card, *card);
    card->toggle->Bind("InventoryDetailCard.OnToggled", *card, &InventoryDetailCard::OnToggled);
    return *card;
}

InventoryDetailCard& BuildInstalledCard(Object& parent) {
    const auto card = BlankCard(parent).Height(100.0f).Row(14.0f, {14.0f, 0.0f, kGap, 0.0f});
    AddEmblem(card, *card, 72.0f);
    const auto facts = Column(card, 2.0f, Align::Left).Flexible();
    card->Header = Heading(facts).TypeSize(28.0f);
    const auto line = Row(facts, kTight);
    card->PPoints = Caption(line).Tint(kGold).Width(84.0f);
    // The steps get a column of their own that takes the width left beside the points, which have
    // a fixed 84.
    card->UpgradeSteps = StepsLeft(Column(line, 0.0f, Align::Center).Flexible(), 10.0f);
    AddBadges(card, *card);
    return *card;
}

}  // namespace kv
