#pragma once

#include <optional>

#include "engine/time/tween.h"
#include "engine/ui/widget.h"

namespace kv {

/// Opens and closes its object in real time, from wherever it has got to. It acts on top of the object's own
/// position, scale and `CanvasGroup`, and changes none of them.
///
/// A new one is closed, and so unseen, but leaves its object active: `Snap` sets the state to start in. Every
/// operation works on an inactive object. While closing it swallows input.
class PanelTween final : public Widget {
public:
    float duration = 0.25f;  ///< Seconds.
    Ease ease = Ease::Smooth;
    float closedAlpha = 0.0f;
    Vec2 closedScale{1.0f};
    Vec2 closedOffset;  ///< Where it slides in from, in canvas units.
    /// Off, and with a `closedAlpha` above 0, it is merely a motion between two looks, both of which take input.
    bool deactivateWhenClosed = true;

    /// Flips at once, even in mid-motion.
    bool IsOpen() const { return open; }
    bool IsMoving() const { return motion.IsRunning(); }

    void OpenClose(std::optional<float> seconds = {}) { SetOpen(!open, seconds); }
    void Open(std::optional<float> seconds = {}) { SetOpen(true, seconds); }
    void Close(std::optional<float> seconds = {}) { SetOpen(false, seconds); }
    /// Asking for the present state starts no new motion.
    void SetOpen(bool value, std::optional<float> seconds = {});
    /// Without motion.
    void Snap(bool value);

    // The present look

    float Alpha() const { return Lerp(closedAlpha, 1.0f, openness); }
    Vec2 Scale() const { return closedScale + (1.0f - closedScale) * openness; }
    Vec2 Offset() const { return closedOffset * (1.0f - openness); }
    /// Closing or closed, and of the kind that goes away.
    bool IsDismissed() const { return !open && (deactivateWhenClosed || closedAlpha <= 0.0f); }
    bool IsGone() const { return IsDismissed() && !IsMoving(); }

    void Describe(UiNode& node) override;

private:
    bool open = false;
    float openness = 0.0f;
    Tween motion;
};

}  // namespace kv
