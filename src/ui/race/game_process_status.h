#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace kv {

class Image;
class Slider;
class Text;

/// The HUD's place widget: a trophy, and the result that it takes. It appears when it is first told a place.
class GameProcessStatus final : public Component {
public:
    static constexpr int kChampionshipSprite = 3;

    Ref<Image> IconImage;
    std::vector<Sprite> ResultSprites;  ///< For the places 0 to 2, then one for championships and for no place.
    Ref<Slider> ResultSlider;           ///< Nothing reads this.
    Ref<Text> ResultText;

    /// An unchanged place changes nothing.
    void SetCurrentPlace(int place, const std::string& raceResult, bool isChampionship);

private:
    int currentPlace = -1;
};

}  // namespace kv
