/*
 * Fills the card of one prize and animates its entrance. A prize with a detail goes to
 * `ShowDetail`, and the others are told apart by resource; both ways pass through `ShowPlain` for
 * the icon, texts and first tint.
 */
#include "garage/boxes/box_prize_item.h"

#include "core/game_manager.h"
#include "data/car_catalogue.h"
#include "data/inventory/player_detail.h"
#include "data/support.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kv {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kFirstScale = 0.3f;
constexpr float kGlowAlpha = 0.5f;

const Support& Catalogue() {
    return *GameManager::Access->Support;
}

// A model that doesn't parse as a known vehicle is shown by its raw name.
std::string CarName(const std::string& model) {
    const auto known = ParseEnum<Enums::AwalibleVehicles>(model);
    return known ? CarCatalogue::Find(*known).fullName : model;
}

}  // namespace

void BoxPrizeItem::OnSpawn() {
    canvasGroup->alpha = 0.0f;
    fade.To(*canvasGroup, &CanvasGroup::alpha, 1.0f, kFadeSeconds);
    Owner().SetLocalScale({kFirstScale, kFirstScale, 1.0f});
    pop.ScaleTo(Owner(), Vec2(1.0f), kFadeSeconds).Eased(Ease::Overshoot);
}

// The fade stops first, since a running one could raise the alpha again after the reset.
void BoxPrizeItem::OnDespawn() {
    fade.Stop();
    canvasGroup->alpha = 0.0f;
}

void BoxPrizeItem::Show(const LootPrize& prize) {
    using Enums::ResourceType;
    detailInfo->SetActive(prize.detail != nullptr);
    if (prize.detail) return ShowDetail(*prize.detail);

    switch (prize.resource) {
        case ResourceType::cash: ShowPlain(Catalogue().CashSprite, "+" + prize.value, "shop.cash"); break;
        case ResourceType::crystals: ShowPlain(Catalogue().CrystalsSprite, "+" + prize.value, "shop.crystals"); break;
        case ResourceType::vehicle:
            ShowPlain(Catalogue().VehicleSprite, CarName(prize.value), "picker.prize.car");
            break;
        default: ShowPlain(Catalogue().InstrumentsSprite, prize.value, {});
    }
    // Comes after the switch, because `ShowPlain` has just set the catalogue's icon and would
    // overwrite the finer one.
    if (const Sprite picture = pictureOf(prize)) icon->sprite = picture;
}

void BoxPrizeItem::ShowPlain(const Sprite& symbol, std::string name, std::string kindTerm) {
    icon->sprite = symbol;
    nameText->SetText(std::move(name));
    kindText->SetTerm(std::move(kindTerm));
    Tint(symbol.tint);
}

void BoxPrizeItem::ShowDetail(const PlayerDetail& detail) {
    const DetailMainInfo& kind = detail.detailMainInfo();
    const auto type = Catalogue().allDetailTypes.Find(kind.type);
    const auto grade = Catalogue().allGrades.Find(kind.grade);
    ShowPlain(type.DetailIcon, type.nameTerm(), grade._term);
    // Replaces the tint that `ShowPlain` took from the icon, so the order matters.
    Tint(grade.color);

    // Sets every marker both ways, so none is left over from an earlier prize: a maximum of 3
    // turns on indices 0 to 2 and the rest off.
    for (int i = 0; i < Count(tuningSteps); ++i) tuningSteps[i]->SetActive(i < detail.maxTuningSteps());
    pText->SetText("P" + std::to_string(detail.GetRatingSum()));
    pBack->color = grade.color;
    // An empty term gives an empty text, as position 0 is still valid for `substr`.
    setupText->SetText(Catalogue().allSetups.Find(kind.setup).term().substr(0, 1));
    klassIcon->sprite = Catalogue().allKlasses.Find(kind.klass).KlassSprite;
}

void BoxPrizeItem::Tint(Color color) {
    aura->borderColor = kindText->color = color;
    aura->shadow.color = color.WithAlpha(kGlowAlpha);
    // Moves 35% of the way from the gradient's end colour to the tint; with no gradient, a channel
    // at 1.0 comes out as 0.35.
    aura->color = Lerp(aura->gradientTo.value_or(kBlack), color, 0.35f);
}

}  // namespace kv
