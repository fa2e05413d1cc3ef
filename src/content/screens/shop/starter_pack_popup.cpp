/*
 * Builds the starter pack offer in two places: a banner among the home offers and a pop-up with
 * the packs. Both work on one StarterPack component, with Open bound to the banner and Close to
 * the pop-up's button. The component is made first, because the banner and the purchase buttons
 * bind to it.
 */
#include "content/scenes/garage_scene.h"
#include "content/screens/shop/goods_pictures.h"
#include "content/screens/shop/offer_tiles.h"
#include "content/screens/shop/shop_screens.h"
#include "engine/base/containers.h"
#include "garage/boxes/boxes.h"
#include "garage/shop/packs.h"
#include "garage/shop/starter_pack.h"
#include "services/purchases/product.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/header.h"

namespace kv {

using namespace kit;

namespace {

void AddBanner(const GarageLayers& layers, StarterPack& offer) {
    const auto banner =
        Tile(layers.homeOffers, "StarterPack").Height(132.0f).Row(kTight, {kTight, kTight, kGap, kTight});
    offer.HeaderUI = banner.Bind("StarterPack.Open", offer, &StarterPack::Open);
    auto& face = banner.Root().Get<Image>();
    face.color = Lerp(kWindow, kAccentDeep, 0.35f);
    face.gradient = Image::Gradient::Right;
    face.gradientTo = kPanel;
    face.borderColor = kAccent.WithAlpha(0.6f);

    Icon(banner, GiftPicture(kAccentDeep), 116.0f);
    const auto words = Column(banner, 4.0f, Align::Left).Flexible();
    Heading(words, "shop.starter_pack").TypeSize(kButtonSize);
    layers.router.header->StarterPackTime = IconLabel(words, "timer", {}, kAccent);
    layers.router.IsPackAvailable = true;
}

}  // namespace

void BuildStarterPack(const GarageLayers& layers, Boxes& picker) {
    auto& offer = Box(layers.popups, "StarterPack").Add<StarterPack>();
    offer.boxes = picker;
    layers.router.StarterPack = offer;
    AddBanner(layers, offer);

    const auto window = Popup(offer.Owner(), "Popup", {1160.0f, 0.0f});
    offer.animation = window;
    CloseButton(window).Bind("StarterPack.Close", offer, &StarterPack::Close);
    Title(window, "shop.starter_pack").Centered();
    Paragraph(window, "shop.starter_pack.about").Centered();

    // The index ties together the panel, the contents and the product, so the lists must keep one
    // order, and Products::Find must know each id, as its result is used at once. Every panel
    // starts hidden, with its purchase button inside it.
    for (int i = 0; i < Count(offer.Packs); ++i) {
        const auto pack = Column(window, kSpace).Hidden();
        offer.Packs[i] = pack;
        BundleContents(pack, Packs::kStarterPacks[i]).Height(400.0f);

        const auto buy = PrimaryButton(pack, {}).Width(480.0f);
        Ref<Text>(buy)->SetText(Products::Find(Products::kStarterPacks[i])->PriceText());
        // The handler keeps a reference to the offer, which lives on the object that holds these
        // buttons.
        BindPurchase(*buy, "StarterPack.Buy", Products::kStarterPacks[i], offer,
                     [&offer](const Product& product) { offer.Buy(product); });
    }
}

}  // namespace kv
