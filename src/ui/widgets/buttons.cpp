/*
 * Gives two kinds of press feedback: `MyButton` adds scaling to the base button's own handling,
 * while `ButtonAnimation` drives a separate panel tween and plays a sound on press and on release.
 */
#include "ui/widgets/buttons.h"

#include "core/game_manager.h"
#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "services/audio/sound_manager.h"

namespace kv {

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressTime = 0.1f;  ///< s

void PlayButtonSound(std::string_view key) {
    // A scene without the manager or its sound part stays silent instead of failing.
    if (GameManager::Access && GameManager::Access->SoundManager) GameManager::Access->SoundManager->Play(key);
}

}  // namespace

void MyButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (interactable) scaling.ScaleTo(Owner(), Vec2(kPressedScale), kPressTime);
}

void MyButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    // Not tied to `interactable`: a button disabled while held must still regain its full size.
    scaling.ScaleTo(Owner(), Vec2(1.0f), kPressTime);
}

void ButtonAnimation::OnPointerDown(const PointerEvent& /*event*/) {
    if (tween) tween->Open();
    PlayButtonSound(SoundManager::PointerDown);
}

void ButtonAnimation::OnPointerUp(const PointerEvent& /*event*/) {
    if (tween) tween->OpenClose();
    PlayButtonSound(SoundManager::PointerUp);
}

}  // namespace kv
