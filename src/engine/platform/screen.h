#pragma once

#include "engine/math/math.h"

/// The area that is drawn, known with or without a window.
namespace kv::Screen {

/// In pixels; 1280 by 720 until it is set. An open `Window` keeps it up to date.
glm::ivec2 Size();
/// At least 1 by 1.
void SetSize(glm::ivec2 size);

inline int Width() {
    return Size().x;
}

inline int Height() {
    return Size().y;
}

inline float Aspect() {
    return static_cast<float>(Width()) / static_cast<float>(Height());
}

}  // namespace kv::Screen
