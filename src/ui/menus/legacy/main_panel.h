#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace kv {

class Image;
class PanelTween;
class Slider;
class Text;
class Toggle;

/// The older top panel, of the older garage menu and the older race canvas.
class MainPanel final : public Component {
public:
    using StoreEvent = Event<bool>;

    Ref<PanelTween> BoostAnimator;  ///< Open while XP is multiplied.
    Ref<Image> BoosterImage;
    std::array<Sprite, 3> BoosterSprites;  ///< For 1.5, 2 and 2.5 times the XP.
    Ref<Slider> XPslider;
    Ref<Text> xpText;
    Ref<Text> PlayerLevel;
    Ref<Text> moneyText;
    Ref<Text> CrystalsText;
    Ref<Toggle> StoreToggler;
    StoreEvent StoreState;
    Ref<PanelTween> tween;

    void StartMe();
    void changeStoreState(bool open);
    void PressMe() {}

    void UpdateXPBoost();
    void ShowProgress(int change);
    void UpdateXpInfo();
    void changeMoneyCount(int change);
    void changeCrystalsCount(int change);
    void showLevelUp(int level);

private:
    void OnEnable() override;
    Routine GlideToXp();

    int currentXp = 0;
    int toXP = 0;
    bool isStoreOpened = false;
    RoutineHandle glide;
};

}  // namespace kv
