/*
 * Stacks a gradient over the lower four fifths of a photo, outlines it and returns the photo for
 * later sprite changes.
 */
#include "content/screens/menus/track_photo.h"

namespace kv {

using namespace kit;

Node<Image> CaptionedPhoto(Object& tile, Sprite sprite) {
    constexpr float kShadedShare = 0.8f;
    const auto photo = Photo(tile, std::move(sprite));
    Shade(photo, kNight.WithAlpha(0.0f), kNight.WithAlpha(0.94f), kPanelRadius).Frame().anchorMax.y = kShadedShare;
    Outline(photo, kOutline)->ringWidth = 2.0f;
    return photo;
}

}  // namespace kv
