#pragma once

#include "data/enums.h"
#include "engine/scene/component.h"

namespace kv {

class HomeNew;
class Image;
class ScreenFadeAnimation;

/// Tells the player which class a season needs, and leads to where such a car can be had.
class ChooseCareerCarScreen final : public Component {
public:
    Ref<HomeNew> homeNew;
    Ref<Image> KlassIcon;
    Ref<ScreenFadeAnimation> anim;

    void Show(Enums::Klass targetKlass);
    void Buy();
    void Select();
    void Cancel();
};

}  // namespace kv
