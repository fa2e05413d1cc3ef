#pragma once

#include "engine/scene/component.h"

namespace kv {

/// Loads the scene that the session names as soon as it starts.
class Loader final : public Component {
    void OnStart() override;
};

}  // namespace kv
