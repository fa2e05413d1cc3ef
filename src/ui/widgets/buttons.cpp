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
    if (GameManager::Access && GameManager::Access->SoundManager) GameManager::Access->SoundManager->Play(key);
}

}  // namespace

void MyButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (interactable) scaling.ScaleTo(Owner(), Vec2(kPressedScale), kPressTime);
}

void MyButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    scaling.ScaleTo(Owner(), Vec2(1.0f), kPressTime);
}

void TapAnimationScale::OnPointerDown(const PointerEvent& /*event*/) {
    scaling.ScaleTo(Owner(), pressedScale, animationSpeed);
}

void TapAnimationScale::OnPointerUp(const PointerEvent& /*event*/) {
    scaling.ScaleTo(Owner(), noramalScale, animationSpeed);
}

void ButtonAnimation::OnPointerDown(const PointerEvent& /*event*/) {
    if (tween) tween->Open();
    PlayButtonSound(SoundManager::PointerDown);
}

void ButtonAnimation::OnPointerUp(const PointerEvent& /*event*/) {
    if (tween) tween->OpenClose();
    PlayButtonSound(SoundManager::PointerUp);
}

void ButtonState::SetState(int i) {
    if (states.empty()) return;
    const State& state = states[Clamp(i, 0, Count(states) - 1)];
    background->color = state.backgroundColor;
    icon->sprite = state.stateIcon;
    text->SetTerm(state.locKey);
}

}  // namespace kv
