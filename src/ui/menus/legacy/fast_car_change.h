#pragma once

#include "data/enums.h"
#include "engine/scene/component.h"

namespace kv {

class Button;
class GarageUI;
class PanelTween;
class Text;

/// Over the championship map: sends the player to the older car list or store for a car of the class needed.
class FastCarChange final : public Component {
public:
    Ref<Text> currentCarText;
    Ref<Text> targetCarText;
    Ref<PanelTween> animation;
    Ref<GarageUI> GarageUi;
    Ref<Button> GarageButton;
    Ref<Button> ShopButton;

    void Open(Enums::oldCarClass currentCar, Enums::oldCarClass targetCar);
    void openGarage() { ShowCarOfClass(/*shop=*/false); }
    void openStore() { ShowCarOfClass(/*shop=*/true); }
    void Close();

private:
    void ShowCarOfClass(bool shop);

    Enums::oldCarClass cartype = Enums::oldCarClass::A;
};

}  // namespace kv
