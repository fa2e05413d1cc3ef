/*
 * Opens the scene's shared tooltip window while the object is held and refreshes the booster's
 * remaining time in it about once a second.
 */
#include "garage/shop/booster_tooltip.h"

#include "core/game_manager.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/time/time.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "ui/widgets/tooltips.h"

namespace kv {
namespace {

const Vec2 kWindowSize{320.0f, 160.0f};
constexpr float kWindowOffset = 64.0f;

}  // namespace

void BoosterTooltip::OnPointerDown(const PointerEvent& /*event*/) {
    if (!rectTransform) rectTransform = RectTransform::Of(Owner());
    if (!tooltip) tooltip = Scenes::Find<TooltipWindow>();

    tooltip->Open(*rectTransform, kWindowSize, kWindowOffset);
    // Zero makes the next frame that advances time write the text at once, instead of leaving the
    // window's earlier text for a second.
    time = 0.0f;
    Pressed = true;
    boostText = Localization::Translate("Booster time");
}

void BoosterTooltip::OnPointerUp(const PointerEvent& /*event*/) {
    tooltip->tween->Close();
    Pressed = false;
}

void BoosterTooltip::OnFrame() {
    if (!Pressed) return;

    time -= Time::Delta();
    if (time >= 0.0f) return;
    tooltip->tooltipText->SetText(boostText + "\n" + GameManager::Access->Player.GetBoostTime());
    time = 1.0f;
}

}  // namespace kv
