#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace kv {

class PanelTween;
class RectTransform;
class Text;

/// The scene's one help window, which opens beside a pressed widget on whichever side has room.
class TooltipWindow final : public Component {
public:
    Ref<RectTransform> empty;  ///< The window's parent, put on the pressed widget.
    Ref<PanelTween> tween;     ///< On the window.
    Ref<Text> tooltipText;

    void Open(const RectTransform& rectTransform, const std::string& term);
    /// Keeps the text. Both lengths are in canvas units.
    void Open(const RectTransform& rectTransform, Vec2 w_size, float w_offset);
};

/// A widget that shows the help window for as long as it is held.
class HeldTooltip : public Component, public PointerHandler {
public:
    Ref<TooltipWindow> tooltip;  ///< The scene's, when left empty.

    void OnPointerDown(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;

private:
    virtual void Show(const RectTransform& rectTransform) = 0;
};

class TooltipAnimation final : public HeldTooltip {
public:
    std::string term;

private:
    void Show(const RectTransform& rectTransform) override { tooltip->Open(rectTransform, term); }
};

/// Explains the icon of an off-road track.
class RallyTooltip final : public HeldTooltip {
    void Show(const RectTransform& rectTransform) override;
};

}  // namespace kv
