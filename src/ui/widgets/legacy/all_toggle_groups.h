#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kv {

class ToggleGroupHelper;

/// Sets up every `ToggleGroupHelper` of its canvas, and makes them listen when it starts.
class AllToggleGroups final : public Component {
public:
    /// Moves the members of the engine's toggle groups into groups of ours, then runs `Setup`.
    void ReplaceOldToggleGroup();
    void Setup();

private:
    void OnStart() override;

    std::vector<Ref<ToggleGroupHelper>> tempToggleGroups;
};

}  // namespace kv
