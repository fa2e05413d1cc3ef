#pragma once

#include "content/kit/node.h"

namespace kv {

class CanvasGroup;
class CustomController;
class Image;

/// The pictures of the eight touch widgets, which the race and the layout editor each bring to life in their own way.
struct ControlPanel {
    struct Slider {
        Ref<Image> track;
        Ref<Image> knob;
    };

    CustomController& controller;  ///< Its widget rectangles are set. The object is inactive.
    Object& steering;              ///< Holds the left and right buttons,
    Object& pedals;                ///< and this one gas and brake.
    Ref<RectTransform> wheel;
    Slider horizontal;
    Slider vertical;
};

ControlPanel BuildControlPanel(Object& parent);

/// Fills the rectangle.
void BuildGearFace(RectTransform& zone);

/// What lights up on one of the panel's buttons while it is pressed.
CanvasGroup& PressedLookOf(const RectTransform& button);

}  // namespace kv
