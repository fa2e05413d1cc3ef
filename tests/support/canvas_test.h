#pragma once

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace kv {

/// An engine test with a canvas on which one unit is one pixel, and a finger.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() { Screen::SetSize({1920, 1080}); }

    /// A child with its lower left corner at `corner` of its parent.
    static Object& Box(Object& parent, Vec2 corner, Vec2 size) {
        return RectTransform::Create(parent, "Box").Place(Align::BottomLeft, corner, size).Owner();
    }

    void Down(Vec2 pixel, int finger = 0) {
        Input::FeedTouchDown(finger, pixel);
        Frames(1);
    }

    void Move(Vec2 pixel, int finger = 0) {
        Input::FeedTouchMove(finger, pixel);
        Frames(1);
    }

    void Up(Vec2 pixel, int finger = 0) {
        Input::FeedTouchUp(finger, pixel);
        Frames(1);
    }

    void Tap(Vec2 pixel) {
        Down(pixel);
        Up(pixel);
    }

    Canvas& canvas = Object::Create("Canvas").Add<Canvas>();
    Object& root = canvas.Owner();
};

}  // namespace kv
