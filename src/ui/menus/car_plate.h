#pragma once

#include "engine/scene/component.h"

namespace kv {

class Image;
class Text;

/// Names the player's selected car.
class CarPlate final : public Component {
public:
    Ref<Text> carName;
    Ref<Image> klassIcon;
    Ref<Text> setupName;

    void Refresh();

private:
    void OnEnable() override { Refresh(); }
};

}  // namespace kv
