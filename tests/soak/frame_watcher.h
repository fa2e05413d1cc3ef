#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace kv::Soak {

/// Calls a function at the end of every frame, for as long as the game runs.
class FrameWatcher final : public Component {
public:
    static constexpr int kStepOrder = 20000;  ///< After the stores.

    static void Install(std::function<void()> look) {
        Object& object = Object::Create("FrameWatcher");
        object.KeepAcrossScenes();
        object.Add<FrameWatcher>().look = std::move(look);
    }

private:
    void OnLateFrame() override { look(); }

    std::function<void()> look;
};

}  // namespace kv::Soak
