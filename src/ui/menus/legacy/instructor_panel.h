#pragma once

#include "engine/scene/component.h"

namespace kv {

/// Slides to its anchor: the longer the app has run the faster, and at once after ten seconds.
class InstructorPanel final : public Component {
    void OnFrame() override;
};

}  // namespace kv
