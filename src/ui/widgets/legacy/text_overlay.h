#pragma once

#include "engine/scene/component.h"

namespace kv {

/// Has the text of a scene object drawn over the scene.
class TextOverlay final : public Component {
    void OnStart() override;
};

}  // namespace kv
