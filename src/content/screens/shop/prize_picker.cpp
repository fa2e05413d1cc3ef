/*
 * Builds the pop-up in which the player picks prizes from a row of face-down cards.
 * BuildPrizePicker makes the Boxes component, gives it its tables of sprites, and then adds the
 * cards and the line for the picks that are left. Each card has two overlapping sides that open
 * and close as tweens, and its widgets are stored in the picker's arrays under one shared index. A
 * tap goes to the card first and then, with that index, to the picker.
 */
#include <fmt/format.h>

#include "content/screens/shop/goods_pictures.h"
#include "content/screens/shop/offer_tiles.h"
#include "content/screens/shop/shop_screens.h"
#include "garage/boxes/boxes.h"
#include "garage/boxes/boxprize.h"
#include "ui/widgets/buttons.h"

namespace kv {

using namespace kit;

namespace {

// The time for one side to open or close. A flip that closes the back and then opens the face
// takes two of these, 0.32 seconds.
constexpr float kHalfTurnSeconds = 0.16f;

/// One side of a card, which narrows to its edge when it is turned away.
Node<PanelTween> Side(Object& card, std::string name) {
    const auto side = Reveal(card, std::move(name));
    // Closed means no width at full height, which looks like a card seen edge-on.
    side->closedScale = {0.0f, 1.0f};
    side->closedAlpha = 0.6f;
    side->duration = kHalfTurnSeconds;
    return side;
}

void AddCard(Object& row, Boxes& picker, int index) {
    const auto place = Box(row, "Card").Flexible();
    auto& card = place.Add<boxprize>();
    picker.buttons[index] = card;
    // `index` is captured by value because it ends with this call; the card and the picker are
    // components that live on in the scene.
    card.button = place.Add<MyButton>().Bind(fmt::format("Boxes.OpenPrize({})", index), picker, [&, index] {
        card.Click();
        picker.OpenPrize(index);
    });
    // The edge of the back has its own ColorToggler, so the button's usual look for its states is
    // switched off.
    card.button->showsStates = false;

    const auto back = Side(place, "Back");
    card.secretTween = back;
    Shade(back, Lerp(kControl, kCrystals, 0.2f), kWindow, kPanelRadius);
    Outline(back, kOutline, kControlRadius).Stretch(12.0f);
    Glow(back, kAccent.WithAlpha(0.6f), 130.0f);
    Icon(back, "help", 130.0f, kAccent).Place(Align::Center, {}, Vec2(130.0f));
    const auto edge = Outline(back, kMuted.WithAlpha(0.5f));
    card.colorToggler = edge.Add<ColorToggler>();
    // The resting colour is read from the edge just built, so changing the outline above is enough
    // to change both.
    card.colorToggler->Normal = edge->color;
    card.colorToggler->Pressed = kAccent;

    // The face shares its place with the back and is added later, so it lies on top of it.
    const auto face = Side(place, "Face");
    card.PrizeTween = face;
    const auto front = Shade(face, Lerp(kWindow, kAccent, 0.3f), kWindow, kPanelRadius).Column(4.0f, {kGap, kPadding});
    front->shadow = {kAccent.WithAlpha(0.45f), {}, 40.0f};
    Outline(front);
    // The icon, text and caption use the same index as `buttons`, so the picker can fill in the
    // face of the card that was tapped. All three are blank until then.
    picker.icons[index] = Picture(Box(front, "Stage").Flexible()).Stretch(kTight);
    picker.texts[index] = Heading(front).Centered();
    picker.captions[index] = Caption(front).Tint(kAccent).Centered();
}

}  // namespace

Boxes& BuildPrizePicker(Object& parent) {
    auto& picker = Box(parent, "Boxes").Add<Boxes>();
    picker.closeEvent.Subscribe(&picker, &Boxes::CloseSoon);

    const auto icon = [](std::string_view name) { return Sprite::Icon(name, kGold); };
    // These lists hold bare sprites without keys, so a sprite can only be told by its place. Do
    // not reorder or insert without checking the code that indexes them.
    picker.sprites = {icon("car"), CashPicture(2), SpriteOf(Currency::Xp), BoosterPicture(2), CrystalsPicture(2)};
    picker.StylingSprites = {icon("car"), icon("car-connected"), icon("format-paint"), icon("tag"), icon("album")};
    picker.TuningSprites = {
        icon("engine"),         icon("alert-circle-outline"), icon("weight"),        icon("fan"),
        icon("settings"),       icon("unfold-more"),          icon("tune-vertical"), icon("steering"),
        icon("swap-horizontal")};

    const auto window = Popup(picker.Owner(), "Popup", {1660.0f, 0.0f});
    picker.opening = window;
    Title(window, "picker.title").Centered();
    const auto cards = Row(window, kSpace).Height(430.0f);
    // The count comes from Boxes, whose arrays AddCard writes to by index.
    for (int i = 0; i < Boxes::kCardCount; ++i) AddCard(cards, picker, i);
    picker.picksLeft = Heading(window).Tint(kAccent).Centered();
    return picker;
}

}  // namespace kv
