#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace kv {

class RectTransform;
class TooltipWindow;

/// Shows how long the XP booster still runs, for as long as its object is held.
class BoosterTooltip final : public Component, public PointerHandler {
public:
    Ref<RectTransform> rectTransform;  ///< Its own, when left empty.
    Ref<TooltipWindow> tooltip;        ///< The scene's, when left empty.
    bool Pressed = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnFrame() override;

    std::string boostText;
    float time = 0.0f;  ///< Game seconds until the text is refreshed.
};

}  // namespace kv
