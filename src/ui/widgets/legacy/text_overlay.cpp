/*
 * Adds a canvas to its object at start if `FindInParents` finds none.
 */
#include "ui/widgets/legacy/text_overlay.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace kv {

void TextOverlay::OnStart() {
    if (Owner().FindInParents<Canvas>() == nullptr) Owner().Add<Canvas>();
}

}  // namespace kv
