#pragma once

#include "engine/scene/component.h"

namespace kv {

class Kivo_CarControllerV3;
class Text;

/// On a car: writes its speed into the scene's text that is tagged "Speed".
class speedometr final : public Component {
public:
    Ref<Text> speedText;
    Ref<Kivo_CarControllerV3> car;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kv
