/*
 * Shows the term of a slider's step: 2.7 is cut to step 2, and a step without a term leaves the
 * text alone.
 */
#include "ui/widgets/display_widgets.h"

#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace kv {

void TextForSlider::UpdateText(float i) {
    const int step = static_cast<int>(i);
    if (HasIndex(textFills, step)) text->SetTerm(textFills[step]);
}

}  // namespace kv
