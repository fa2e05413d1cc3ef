#pragma once

#include "engine/scene/component.h"

namespace kv {

/// Tells the attribution service that the app has started.
class OpenEventScript final : public Component {
public:
    void OnStart() override;
};

}  // namespace kv
