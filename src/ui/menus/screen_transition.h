#pragma once

#include "engine/base/ref.h"

namespace kv {

class PanelTween;
class ScreenFadeAnimation;

/// Either of the two motions that open and close a menu screen.
class ScreenTransition {
public:
    ScreenTransition(ScreenFadeAnimation& screenFade);
    ScreenTransition(PanelTween& panelTween);

    bool IsOpen() const;
    /// Open, and no longer wholly transparent: a screen that opens shows from the frame after.
    bool IsSeen() const;
    /// Asking for the present state starts no motion.
    void SetOpen(bool open) const;

    bool operator==(const ScreenTransition&) const = default;

private:
    Ref<ScreenFadeAnimation> fade;
    Ref<PanelTween> tween;
};

}  // namespace kv
