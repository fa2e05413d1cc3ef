#pragma once

#include "engine/scene/component.h"

namespace kv {

class PanelTween;

/// A hint that closes itself at the first touch, or after a while.
class Tooltip final : public Component {
public:
    Ref<PanelTween> tooltipAnimation;

private:
    void OnCreate() override { StartRoutine(CloseWhenSeen()); }
    Routine CloseWhenSeen();
};

}  // namespace kv
