/*
 * Shows a reward by waking the first inactive effect in its currency's list. A
 * `PlusResourseEffect` deactivates its own object when done, which makes it available again.
 * `PrizeIcon` works apart from this and swaps an image between two sprites.
 */
#include "ui/widgets/prize_pool.h"

#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"

namespace kv {

namespace {

void Launch(const std::vector<Ref<Object>>& effects, Vec2 startPoint, std::string_view sound) {
    const Ref<Object>* idle = FindIf(effects, [](const Ref<Object>& effect) { return !effect->IsActiveSelf(); });
    // With every effect busy, the sound is skipped too.
    if (idle == nullptr) return;
    // The position must be set before activation, because `PlusResourseEffect` reads it in
    // `OnEnable` as the centre of its burst.
    RectTransform::Of(**idle).SetScreenPosition(startPoint);
    (*idle)->SetActive(true);
    SoundPalette::PlaySound(sound);
}

}  // namespace

void PrizePool::ShowMoneyPrize(Vec2 startPoint) {
    Launch(moneyPrize, startPoint, Sounds::kCash);
}

void PrizePool::ShowCrystalsPrize(Vec2 startPoint) {
    Launch(CrystalPrize, startPoint, Sounds::kCrystals);
}

void PrizeIcon::SetCashSprite() {
    icon->sprite = CashSprite;
}

void PrizeIcon::SetCrystalSprite() {
    icon->sprite = CrystalSprite;
}

}  // namespace kv
