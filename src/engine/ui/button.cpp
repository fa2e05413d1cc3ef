#include "engine/ui/button.h"

namespace kv {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (!interactable) return;
    onAnyClicked.Raise(*this);
    onClick.Raise();
}

}  // namespace kv
