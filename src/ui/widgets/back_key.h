#pragma once

#include "engine/scene/component.h"

namespace kv {

/// Makes Escape, or a phone's back button, click this object's button whenever a tap could reach it. So the press
/// goes to the frontmost pop-up, and never to what that covers.
class BackKey : public Component {
public:
    static constexpr int kStepOrder = -10;  ///< Before the screens that ask for the press themselves.

private:
    void OnFrame() override;
};

/// For a button that stays within reach beside open panels: it gets only a press that none of them has taken.
class LastBackKey final : public BackKey {
public:
    static constexpr int kStepOrder = BackKey::kStepOrder + 1;
};

}  // namespace kv
