#pragma once

#include "content/kit/kit.h"

namespace kv {

/// Fills `tile` with a picture that darkens towards its foot, where the captions go.
kit::Node<Image> CaptionedPhoto(Object& tile, Sprite sprite = {});

}  // namespace kv
