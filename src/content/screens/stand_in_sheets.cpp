/*
 * Builds two system sheets under the hub, one for an advert with a countdown and one that confirms
 * a purchase. Each builder makes a canvas, puts the component on it, gives it links to the panel
 * and texts, and returns it as its base class, so callers see only the provider.
 */
#include "content/screens/stand_in_sheets.h"

#include "content/kit/kit.h"
#include "services/adverts/advert_card.h"
#include "services/purchases/purchase_sheet.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kSheetWidth = 960.0f;
constexpr float kTitleHeight = 72.0f;

void BuildCountdownRing(Object& parent, AdvertCard& card) {
    constexpr float kDiameter = 220.0f;
    constexpr float kThickness = 14.0f;

    // The box is taller than the ring by kSpace, which centring splits evenly above and below.
    const auto dial = Box(parent, "Countdown").Height(kDiameter + kSpace);
    // The trough comes first and the progress ring takes the same place and size, so it covers the
    // trough as far as it is filled.
    Fill(dial, kTrough, Image::kRound).Place(Align::Center, {}, Vec2(kDiameter))->ringWidth = kThickness;

    card.progress = Fill(dial, kAccent, Image::kRound).Place(Align::Center, {}, Vec2(kDiameter));
    card.progress->ringWidth = kThickness;
    card.progress->fill = Image::Fill::Radial;
    card.secondsLeft = Hero(dial).Centered();
}

}  // namespace

AdvertProvider& BuildAdvertCard(Object& hub) {
    const auto canvas = NewCanvas(&hub, "Advert card", kSystemOrder);
    auto& card = canvas.Add<AdvertCard>();
    const auto popup = Popup(canvas, "Card", {kSheetWidth, 0.0f});
    // The component sits on the canvas, above the panel it is given, so hiding the panel leaves
    // the component's own object active.
    card.panel = popup;

    Title(popup, "Advert/title").Centered().Height(kTitleHeight);
    Paragraph(popup, "Advert/body").Centered();
    BuildCountdownRing(popup, card);
    card.note = Label(popup).Centered();
    SecondaryButton(popup, "Advert/close").Bind("AdvertCard.Close", card, &AdvertCard::Close);
    return card;
}

PurchaseProvider& BuildPurchaseSheet(Object& hub) {
    const auto canvas = NewCanvas(&hub, "Purchase sheet", kSystemOrder);
    auto& sheet = canvas.Add<PurchaseSheet>();
    const auto popup = Popup(canvas, "Sheet", {kSheetWidth, 0.0f});
    sheet.panel = popup;

    Title(popup, "Purchase/title").Centered().Height(kTitleHeight);

    const auto item = Card(popup).Height(140.0f).Row(kSpace, kPadding);
    Icon(item, "cart", 64.0f, kAccent);
    // Title and price stay without text here; the sheet holds links to both.
    sheet.title = Heading(item).Flexible();
    sheet.price = Heading(item).Tint(kMuted);

    Paragraph(popup, "Purchase/note").Centered().Tint(kGood);

    const auto answers = Row(popup, kSpace).Height(kControlHeight);
    SecondaryButton(answers, "Purchase/cancel").Flexible().Bind("PurchaseSheet.Cancel", sheet, &PurchaseSheet::Cancel);
    PrimaryButton(answers, "Purchase/confirm").Flexible().Bind("PurchaseSheet.Confirm", sheet, &PurchaseSheet::Confirm);
    return sheet;
}

}  // namespace kv
