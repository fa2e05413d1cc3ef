/*
 * Draws one day's tile of the login reward from the values it is given. The caller decides which
 * day is taken and which is today's; this code turns that into the tile's look and whether it can
 * be pressed.
 */
#include "progression/login/everyday_item.h"

#include "core/game_manager.h"
#include "data/support.h"
#include "engine/base/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kv {
namespace {

using Resource = Enums::ResourceType;

constexpr float kTakenAlpha = 0.5f;
constexpr float kIconHeightOverAmount = 80.0f;
constexpr float kIconHeightAlone = 200.0f;

/// Empty for a day without a prize.
Sprite IconOf(Resource resource, const std::string& value) {
    const Support& items = *GameManager::Access->Support;
    switch (resource) {
        case Resource::cash: return items.CashSprite;
        case Resource::crystals: return items.CrystalsSprite;
        case Resource::detail: return items.TuningSprite;
        case Resource::vehicle: return items.VehicleSprite;
        // For a box the value is the name of its type and must be a known one.
        case Resource::box: return items.allBoxes.Find(ParseEnum<Enums::BoxType>(value).value()).icon;
        case Resource::instruments: return items.InstrumentsSprite;
        default: return {};
    }
}

}  // namespace

void EverydayItem::Show(int dayNumber, Resource resource, const std::string& value, bool taken, bool today) {
    day->SetText(Localization::Translate("Day") + " " + std::to_string(dayNumber));
    border->SetActive(today);
    takenMark->SetActive(taken);
    opacity->alpha = taken ? kTakenAlpha : 1.0f;
    button->interactable = today;

    const bool hasAmount =
        resource == Resource::cash || resource == Resource::crystals || resource == Resource::vehicle;
    // Shown as "+500" for cash of 500, and as a plus and the name for a vehicle. For other prizes
    // the text is set but hidden.
    prizeCount->Owner().SetActive(hasAmount);
    prizeCount->SetText("+" + value);
    // A day without a sprite keeps the picture the tile already had.
    if (const Sprite sprite = IconOf(resource, value)) icon->sprite = sprite;
    // The icon is lower when it shares the tile with an amount.
    icon->Transform().sizeDelta.y = hasAmount ? kIconHeightOverAmount : kIconHeightAlone;
}

}  // namespace kv
