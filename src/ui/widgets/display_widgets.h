#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kv {

class ColorToggler;
class Image;
class Slider;
class Text;

/// Names the step that a slider stands on.
class TextForSlider final : public Component {
public:
    Ref<Text> text;
    std::vector<std::string> textFills;  ///< One term for each step.

    /// The text follows the language from then on.
    void UpdateText(float i);
};

/// One rating of a car: its value, and what a previewed change would make of it.
class InfoSlider final : public Component {
public:
    Ref<Text> currentValueText;
    Ref<Text> previewValueText;
    Ref<ColorToggler> previewColor;
    Ref<Slider> main;
    Ref<Slider> progress;  ///< Shows a gain.
    Ref<Slider> damage;    ///< Shows a loss.
};

class TextIconPanel final : public Component {
public:
    Ref<Text> panelText;
    Ref<Image> panelIcon;
};

}  // namespace kv
