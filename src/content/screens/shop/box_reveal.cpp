/*
 * Builds the overlay on which an opened box shows its prizes: turning rays and the box above, a
 * row of cards in the middle, and one place for the buttons. The OpenBoxScreen receives references
 * to these parts and a pool that makes prize cards through BuildPrizeCard when they are needed.
 * Skipping is handled by the overlay itself, while taking the prizes goes to the InventoryBoxInfo
 * that opened it.
 */
#include "content/screens/shop/box_reveal.h"

#include "content/cars/car_picture.h"
#include "content/screens/garage/detail_cards.h"
#include "content/screens/shop/goods_pictures.h"
#include "content/screens/shop/offer_tiles.h"
#include "engine/base/enum_names.h"
#include "garage/boxes/inventory_box_info.h"
#include "garage/boxes/open_box_screen.h"
#include "ui/widgets/back_key.h"

namespace kv {

using namespace kit;

namespace {

const Vec2 kCardSize{280.0f, 380.0f};
constexpr float kBoxHeight = 300.0f;  ///< Above the middle of the display.
constexpr int kRayCount = 12;

// The resource is tested first, so value is read as a car's name only for prizes that are neither
// cash nor crystals. A value that names no car gives an empty sprite.
Sprite PictureOf(const LootPrize& prize) {
    if (prize.resource == Enums::ResourceType::cash) return CashPicture(2);
    if (prize.resource == Enums::ResourceType::crystals) return CrystalsPicture(2);
    const auto model = ParseEnum<Enums::AwalibleVehicles>(prize.value);
    return model ? Sprite(CarPicture(*model)) : Sprite();
}

void AddDetailInfo(Object& card, BoxPrizeItem& item) {
    // Floats over the card, so it takes no room in the column of picture and names and can be
    // shown or hidden without moving them.
    const auto info = Box(card, "Detail").Floating();
    item.detailInfo = info;

    const auto badges = Row(info, kTight).Dock(Align::Top, 46.0f, kGap);
    item.klassIcon = Icon(badges, Sprite(), 50.0f);
    item.setupText = Chip(badges, {});
    Spacer(badges);
    const auto points = Chip(badges, {}, kWhite, kNight);
    // One chip fills both fields, once for its text and once for its background, so a change
    // through either is seen on the same chip.
    item.pText = points;
    item.pBack = points;

    const auto steps = Box(info, "Steps").Dock(Align::Bottom, 10.0f, {kSpace, kGap}).Column();
    // Stores the objects that carry the togglers, not the togglers themselves.
    for (const Ref<ColorToggler>& step : TuningSteps(steps, 10.0f)) item.tuningSteps.emplace_back(step->Owner());
}

BoxPrizeItem& BuildPrizeCard(Object& list) {
    const auto card = Shade(list, kWindow, kWindow, kPanelRadius).Sized(kCardSize);
    card.Column(2.0f, {kGap, kPadding, kGap, 40.0f});
    card->borderWidth = 4.0f;
    card->shadow.blur = 36.0f;

    auto& item = card.Add<BoxPrizeItem>();
    // The aura is the card's own image, so what is done to it shows in the card's border and
    // shadow.
    item.aura = card;
    item.canvasGroup = card.Add<CanvasGroup>();
    item.pictureOf = PictureOf;
    item.icon = Picture(Box(card, "Stage").Flexible()).Stretch({0.0f, kPadding, 0.0f, kTight});
    item.nameText = Heading(card).Centered();
    item.kindText = Caption(card).Centered();
    AddDetailInfo(card, item);
    return item;
}

Node<RectTransform> Rays(Object& parent) {
    const auto wheel = Box(parent, "Rays").Place(Align::Center, {0.0f, kBoxHeight}, Vec2(3600.0f));
    for (int i = 0; i < kRayCount; ++i) {
        const auto ray = Fill(wheel, kCrystals.WithAlpha(0.05f), Image::kRound);
        ray->fill = Image::Fill::Radial;
        ray->fillStart = 360.0f * static_cast<float>(i) / kRayCount;
        // Twelve rays start 30 degrees apart, and each fills half of its share, 15 degrees. The
        // second runs from 30 to 45, then comes a gap as wide as the ray. Both lines use
        // kRayCount, so the pattern stays even for another count.
        ray->fillAmount = 0.5f / kRayCount;
    }
    return wheel;
}

}  // namespace

OpenBoxScreen& BuildBoxReveal(Object& parent, InventoryBoxInfo& opener) {
    const auto overlay = Box(parent, "BoxReveal").Hidden();
    overlay.Add<Image>(kNight);
    auto& reveal = overlay.Add<OpenBoxScreen>();
    reveal.panel = overlay.Add<CanvasGroup>();
    // Starts fully transparent besides being hidden, so that activating the overlay does not make
    // it flash up before its fade.
    reveal.panel->alpha = 0.0f;

    reveal.rays = Rays(overlay);
    const auto stage = Box(overlay, "Stage").Place(Align::Center, {0.0f, kBoxHeight}, Vec2(400.0f));
    Glow(stage, kAccent, 620.0f);
    reveal.boxImage = Picture(stage);

    const auto list = Scroller(overlay, ScrollView::Direction::Horizontal).Row(kPadding, {kMargin, 0.0f});
    // Equal anchors turn the scroller into a band of fixed height around the middle. The height is
    // that of a card, 380, plus kMargin above and below, which leaves room for the shadows, and
    // the band is then lowered by 110 to clear the box.
    list.Frame().anchorMin.y = list.Frame().anchorMax.y = 0.5f;
    list.Height(kCardSize.y + 2.0f * kMargin).Frame().anchoredPosition.y = -110.0f;
    list->alignment = Align::Center;
    reveal.list = list;
    reveal.prizePool = {list.Body(), BuildPrizeCard};

    const Vec2 buttonSize{420.0f, kControlHeight};
    const auto skip = SecondaryButton(overlay, "inventory.skip", "fast-forward");
    // Both buttons have the same place and size, so only one of them should be visible at a time.
    skip.Place(Align::Center, {0.0f, -430.0f}, buttonSize).Bind("OpenBoxScreen.Skip", reveal, &OpenBoxScreen::Skip);
    const auto get = PrimaryButton(overlay, "inventory.get", "check").Place(Align::Center, {0.0f, -430.0f}, buttonSize);
    // Bound to the opener, which must therefore live at least as long as this overlay.
    get.Bind("InventoryBoxInfo.GetPrizes", opener, &InventoryBoxInfo::GetPrizes);
    skip.Add<BackKey>();
    get.Add<BackKey>();
    reveal.skipButton = skip;
    reveal.GetButton = get;
    return reveal;
}

}  // namespace kv
