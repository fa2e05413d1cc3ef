#include "engine/ui/ui_renderer.h"

#include "engine/base/app_local.h"
#include "engine/base/containers.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_tree.h"

namespace kv {
namespace {

constexpr float kHoverHighlight = 0.09f;
constexpr float kPressedBrightness = 0.8f;
constexpr float kPressedInset = 5.0f;  ///< Canvas units that a pressed control's ends move in.
constexpr float kMaxPressedShrink = 0.08f;
constexpr float kDisabledBrightness = 0.66f;
constexpr float kDisabledGreyness = 0.88f;

AppLocal<UiBatches> batches;

/// Paints the tree once, adding the looks of the controls' states on the way down.
class TreePainter {
public:
    explicit TreePainter(const UiTree& shown) : tree(shown), painter(*batches) {
        if (Input::Hover() && Input::Touches().empty()) hovered = tree.HitTest(*Input::Hover()).target;
    }

    void PaintAll() {
        batches->Clear();
        for (int root = 0; root < Count(tree.Nodes()); root = tree.Nodes()[root].end) {
            const Canvas& canvas = tree.Nodes()[root].transform->Owner().Get<Canvas>();
            Paint(root, {.clip = {Vec2(), Vec2(Screen::Size())}, .restingScale = canvas.Scale()}, {});
        }
    }

private:
    /// `squeeze` acts on screen pixels, and only on the picture: a pressed control keeps the area that takes input.
    void Paint(int index, UiPainter::Look look, Affine squeeze) {
        const UiNode& node = tree.Nodes()[index];
        const Rect rect = node.transform->LocalRect();
        if (node.control && node.control->showsStates) ShowState(node, look, squeeze);
        look.toScreen = squeeze * node.transform->ToScreen();
        look.alpha = node.state.alpha;

        painter.SetLook(look);
        for (const Widget* widget : tree.WidgetsOf(node)) widget->Draw(painter, rect);
        if (index + 1 < node.end) {
            // A mask cuts its children, but not its own shadow.
            UiPainter::Look inner = look;
            inner.clip = node.state.clip;
            for (int child = index + 1; child < node.end; child = tree.Nodes()[child].end) Paint(child, inner, squeeze);
            painter.SetLook(look);
        }
        for (const Widget* widget : tree.WidgetsOf(node)) widget->DrawOverChildren(painter, rect);
    }

    void ShowState(const UiNode& node, UiPainter::Look& look, Affine& squeeze) const {
        const Control& control = *node.control;
        if (!control.interactable) {
            look.brightness = kDisabledBrightness;
            look.greyness = kDisabledGreyness;
            return;
        }
        // What is dragged rather than tapped keeps its size and colours.
        if (control.KeepsDrags()) return;

        if (hovered == &control.Owner()) look.highlight = kHoverHighlight;
        const float pressed = control.PressAmount();
        if (pressed <= 0.0f) return;

        const Vec2 size = node.transform->Size();
        const float shrink = std::min(2.0f * kPressedInset / std::max(size.x, size.y), kMaxPressedShrink) * pressed;
        const Vec2 center = node.transform->ScreenRect().Center();
        squeeze = squeeze * Affine{{1.0f - shrink, 0.0f}, {0.0f, 1.0f - shrink}, center * shrink};
        look.brightness *= Lerp(1.0f, kPressedBrightness, pressed);
    }

    const UiTree& tree;
    UiPainter painter;
    const Object* hovered = nullptr;
};

}  // namespace

void DrawUi() {
    if (Canvas::All().empty()) return;
    const UiTree tree;
    TreePainter painter(tree);
    painter.PaintAll();
    if (batches->Atlas().IsFull()) {
        // Most of it holds sizes that are no longer shown.
        batches->Atlas().Clear();
        painter.PaintAll();
    }
    batches->Draw();
}

}  // namespace kv
