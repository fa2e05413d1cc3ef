/*
 * Places a shared help window beside a pressed widget and closes it on release. A press looks the
 * window up if needed and hands over to the subclass's Show, which sets the text and calls Open.
 */
#include "ui/widgets/tooltips.h"

#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace kv {

namespace {

const Vec2 kHelpSize{500.0f, 320.0f};
constexpr float kHelpOffset = 36.0f;
const Vec2 kRallySize{320.0f, 160.0f};
constexpr float kRallyOffset = 64.0f;

}  // namespace

void TooltipWindow::Open(const RectTransform& rectTransform, const std::string& term) {
    Open(rectTransform, kHelpSize, kHelpOffset);
    tooltipText->SetTerm(term);
}

void TooltipWindow::Open(const RectTransform& rectTransform, Vec2 w_size, float w_offset) {
    const Vec2 point = rectTransform.ScreenPosition();
    empty->pivot = rectTransform.pivot;
    empty->SetScreenPosition(point);

    // The window normally grows right and up from the widget. At x 1700 on a 1920 pixel screen
    // with a scale of 1, a width of 500 reaches 2200, so the pivot becomes 1 and the offset
    // negative, and the window grows left instead.
    const Vec2 farCorner = point + empty->ToScreen().Direction(w_size);
    const bool toLeft = farCorner.x > static_cast<float>(Screen::Width());
    const bool below = farCorner.y >= static_cast<float>(Screen::Height());

    RectTransform& window = tween->Transform();
    window.sizeDelta = w_size;
    window.pivot = {toLeft ? 1.0f : 0.0f, below ? 1.0f : 0.0f};
    window.anchoredPosition = {toLeft ? -w_offset : w_offset, below ? -w_offset : w_offset};
    tween->Open();
}

void HeldTooltip::OnPointerDown(const PointerEvent& /*event*/) {
    if (!tooltip) tooltip = Scenes::Find<TooltipWindow>();
    // Show runs only with a window found, so its overrides use the tooltip unchecked.
    if (tooltip) Show(RectTransform::Of(Owner()));
}

void HeldTooltip::OnPointerUp(const PointerEvent& /*event*/) {
    if (tooltip) tooltip->tween->Close();
}

void RallyTooltip::Show(const RectTransform& rectTransform) {
    tooltip->tooltipText->SetTerm("RallyTrackInfo");
    tooltip->Open(rectTransform, kRallySize, kRallyOffset);
}

}  // namespace kv
