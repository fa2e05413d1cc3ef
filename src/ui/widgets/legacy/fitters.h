#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kv {

class Canvas;
class GridLayout;
class RectTransform;

/// Sizes its rectangle to its content, within limits and with a glide if wanted.
class MyContentFitter final : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    bool useClamp = false;
    bool useAnimation = false;
    Vec2 horizontalClamp;  ///< Least and greatest width.
    Vec2 verticalClamp;    ///< Least and greatest height.
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    float targetHorizontalSize = 0.0f;  ///< The sizes last fitted.
    float targetVerticalSize = 0.0f;
    float speed = 0.1f;  ///< Smoothing time, in seconds of game time.

private:
    void OnLateFrame() override;
    void Fit(int axis, FitMode mode, Vec2 range, float& target);

    Vec2 velocity;
};

/// Makes a grid's square cells fill a panel's width.
class GridLayoutAutoWidth final : public Component {
public:
    Ref<RectTransform> rect;
    Ref<GridLayout> gridLayout;
    int wCount = 5;          ///< Columns.
    float minSize = 165.0f;  ///< With smaller cells it takes one column fewer.

    void Calculate();
};

/// Scales a canvas by the screen's width, or by its height when the screen is very wide.
class AspectRatioSetter final : public Component {
public:
    Ref<Canvas> canvasScaler;

private:
    void OnStart() override;
};

}  // namespace kv
