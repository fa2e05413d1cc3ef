/*
 * Runs the viewer of a short replay: it eases `fadeImage` between its open and closed colours,
 * slows or resumes game time through the level manager, and settles the payment for a share
 * through the garage's code.
 */
#include "ui/race/legacy/gif_player.h"

#include "engine/base/containers.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "garage/manager_garage_ui.h"
#include "race/level_manager.h"
#include "ui/race/legacy/game_ui.h"

namespace kv {

namespace {

constexpr float kFadeSmoothing = 0.5f;  ///< Game seconds.
constexpr float kFadeEnd = 0.999f;
constexpr float kPauseSmoothing = 0.1f;  ///< Of the time scale (real s).

}  // namespace

void GIFPlayer::SetParameters(int fps, std::vector<std::shared_ptr<Texture>> frames) {
    diff = 1.0f / static_cast<float>(fps);
    sequence = std::move(frames);
}

void GIFPlayer::CloseBigGif() {
    // Slow motion that is still being eased would take the time scale back.
    if (gameUI->lm->enteredSlomo) gameUI->lm->ExitSlomo(1.0f, kPauseSmoothing);
    // Comes before the fade, which counts game time and would stand still at a scale of 0.
    Time::SetScale(1.0f);
    FadeTo(start);
}

void GIFPlayer::FadeTo(Color target) {
    // Two fades would fight over the colour. The new one starts from wherever the old one had got
    // to.
    StopRoutines();
    StartRoutine(Fade(target));
}

Routine GIFPlayer::Fade(Color target) {
    const Color from = fadeImage->color;
    // Smoothing only creeps towards 1, so the loop ends at 0.999 and the exact colour is set after
    // it.
    for (float progress = 0.0f, velocity = 0.0f; progress < kFadeEnd;) {
        progress = SmoothDamp(progress, 1.0f, velocity, kFadeSmoothing, Time::Delta());
        fadeImage->color = Lerp(from, target, progress);
        co_await NextFrame();
    }
    fadeImage->color = target;
}

void GIFPlayer::PlayPauseGif(bool wasPlaying) {
    if (wasPlaying) prevTimeScale = Time::Scale();
    gameUI->lm->EnterSlomo(wasPlaying ? 0.0f : 1.0f, kPauseSmoothing, /*useFade=*/false);
}

void GIFPlayer::SetupTime(float newTime) {
    playing = true;
    Time::SetScale(newTime);
    PauseIcon->SetActive(false);
}

void GIFPlayer::ShareBigGif() {
    if (!renderTexture) Graphics::CaptureNextFrame(Texture::RenderTarget(Screen::Width(), Screen::Height()));
    GetMoneyForShare();
}

void GIFPlayer::Share() {
    if (HasIndex(sequence, index)) GetMoneyForShare();
}

void GIFPlayer::GetMoneyForShare() {
    ManagerGarageUI::SettleShare(WasShared);
}

}  // namespace kv
