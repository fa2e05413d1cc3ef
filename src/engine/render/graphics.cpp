#include "engine/render/graphics.h"

#include <array>

#include "engine/base/app_local.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/drawable.h"
#include "engine/render/light.h"
#include "engine/render/passes/pass_clock.h"
#include "engine/render/passes/renderer.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace kv::Graphics {
namespace {

constexpr double kPictureBudget = 0.008;  ///< s of each frame.
constexpr int kCoveredSceneReduction = 4;
constexpr double kEffectsTargetKept = 2.0;  ///< s without effects, before their target is let go.
constexpr double kTidyInterval = 0.5;       ///< s of real time between lettings go of what the frames left.
constexpr double kTidyBudget = 0.003;       ///< s of a frame for packing pictures that are no longer shown.

struct Capture {
    std::weak_ptr<Texture> target;
    bool withOverlay;
};

struct State {
    GraphicsOptions options;
    std::function<void()> overlay;
    std::vector<Capture> captures;
    std::vector<const Camera*> cameras;  ///< Of this frame, in drawing order.
    Gpu::Target screen;
    Gpu::Target coarse;            ///< Stands in for the screen while the scene is covered.
    Gpu::Target* scene = &screen;  ///< Where the cameras draw in this frame.
    bool covered = false;
    Gpu::Target beforeEffects;
    double lastEffects = 0.0;               ///< Real time.
    const Gpu::Texture* blurred = nullptr;  ///< Of this frame.
    Gpu::Stats stats;
    bool frameDrawn = false;
    double lastTidy = 0.0;  ///< Real time.
};

AppLocal<State> state;

int ShadowMapSize(ShadowResolution resolution, bool software) {
    constexpr std::array kHardware = {1024, 1536, 2048};
    constexpr std::array kSoftware = {768, 1152, 1536};
    return (software ? kSoftware : kHardware)[static_cast<std::size_t>(resolution)];
}

Shot ShotOf(const Camera& camera, bool software) {
    const GraphicsOptions& options = state->options;
    Shot shot;
    shot.view = View(camera.Owner().WorldPose(), camera, camera.Aspect());
    shot.drawables = Drawable::All();
    shot.layerMask = camera.layerMask;
    shot.background = camera.background;
    shot.backgroundColor = camera.backgroundColor;
    shot.shadowMapSize = ShadowMapSize(options.shadowResolution, software);
    shot.softShadows = !software;
    shot.softParticles = options.softParticles && camera.depthTexture;
    shot.reflections = options.reflections;
    shot.warmsAhead = true;
    shot.Illuminate(Sky::Current(), Light::All(), options.shadows ? options.shadowDistance : 0.0f);
    return shot;
}

void DrawCamera(Renderer& renderer, const Camera& camera) {
    const Gpu::Target& target = camera.targetTexture ? camera.targetTexture->Target() : *state->scene;
    const Shot shot = ShotOf(camera, renderer.IsSoftware());
    const bool antialias = camera.antialiasing || state->options.antialiasing;
    if (!antialias && camera.radialBlur <= 0.0f) return renderer.Draw(shot, target);
    if (!antialias) {
        // The streaks alone are blended over the picture where it is drawn, rather than copying all of it.
        renderer.Draw(shot, target);
        if (Gpu::TimingDraws()) Gpu::NameDraws("effects");
        renderer.Post().StreakOver(target, camera.radialBlur);
        PassClock::Lap(Pass::Effects);
        return;
    }

    Gpu::Target& plain = state->beforeEffects;
    plain.Prepare(target.Size(), Gpu::Target::Kind::ColorAndDepth);
    state->lastEffects = Time::PreciseRealNow();
    if (camera.background == Camera::Background::Keep) target.CopyTo(plain);
    renderer.Draw(shot, plain);
    if (Gpu::TimingDraws()) Gpu::NameDraws("effects");
    renderer.Post().ApplyEffects(plain.Contents(), target, antialias, camera.radialBlur);
    PassClock::Lap(Pass::Effects);
}

void DrawCameras(Renderer& renderer) {
    std::vector<const Camera*>& cameras = state->cameras;
    cameras.clear();
    for (const Camera* camera : Camera::All()) {
        const auto later = [camera](const Camera* other) { return other->depth > camera->depth; };
        cameras.insert(std::find_if(cameras.begin(), cameras.end(), later), camera);
    }

    const auto fills = [](const Camera* camera, const TexturePtr& target) {
        return camera->targetTexture == target && camera->background != Camera::Background::Keep;
    };
    if (std::none_of(cameras.begin(), cameras.end(), [&](const Camera* camera) { return fills(camera, nullptr); })) {
        state->scene->Bind();
        Gpu::Clear(kBlack);
    }
    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
        const auto hides = [&](const Camera* later) { return fills(later, (*camera)->targetTexture); };
        if (std::none_of(camera + 1, cameras.end(), hides)) DrawCamera(renderer, **camera);
    }
}

void ServeCaptures(bool withOverlay) {
    std::erase_if(state->captures, [withOverlay](const Capture& capture) {
        if (capture.withOverlay != withOverlay) return false;
        if (const TexturePtr texture = capture.target.lock()) state->screen.CopyTo(texture->Target());
        return true;
    });
}

void ResetForOverlay() {
    state->screen.Bind();
    Gpu::ClearScissor();
    Gpu::SetBlend(Gpu::Blend::Off);
    Gpu::SetDepth(Gpu::Depth::Off);
    Gpu::SetCull(Gpu::Cull::Off);
}

void DrawSceneAndOverlay(Renderer& renderer, bool coarsely) {
    if (coarsely) {
        state->coarse.Prepare(glm::max(Screen::Size() / kCoveredSceneReduction, 1), Gpu::Target::Kind::ColorAndDepth);
    }
    state->scene = coarsely ? &state->coarse : &state->screen;
    state->covered = false;
    state->blurred = nullptr;
    DrawCameras(renderer);
    ServeCaptures(false);

    ResetForOverlay();
    if (Gpu::TimingDraws()) Gpu::NameDraws("overlay");
    if (state->overlay) state->overlay();
    Gpu::ClearScissor();
    PassClock::Lap(Pass::Overlay);
}

/// Now and then, lets go of the pictures that no screen shows any more, a few at a time, and hands back the memory
/// that the frames freed between what is kept.
void Tidy(Picture::Unused unused) {
    const double now = Time::PreciseRealNow();
    if (now - state->lastTidy < kTidyInterval) return;
    state->lastTidy = now;
    Picture::LetUnusedGo(kTidyBudget, unused);
    // Pictures draw with a shadow map of their own size, which is kept beside the frames' while they are made.
    const bool noPictureMade = Picture::LetIdleTargetsGo();
    if (noPictureMade) Renderer::LetSparesGo();
    // Only frames drawn one after another take again what the last one freed: pictures being made leave more of
    // their own, and behind a still picture no frame takes it.
    Renderer::HandBackFreedMemory(/*whenGrown=*/noPictureMade && unused == Picture::Unused::orNotDrawn);
}

/// In a window, swaps; off screen, waits for it, as a swap would, so that a frame that is measured includes the
/// drawing of the one before it that was still under way, and no frame runs further ahead of the drawing.
void Show() {
    Window* window = Window::Current();
    if (window != nullptr && !window->IsOffscreen()) return window->Swap();
    Gpu::Finish();
}

}  // namespace

GraphicsOptions& Options() {
    return state->options;
}

void DrawFrame() {
    PassClock::Start();
    BeforeDraw.Raise();
    Renderer& renderer = Renderer::Get();
    Texture::PaintWanted(kPictureBudget);
    Gpu::TakeStats();

    const bool offscreen = Window::Current()->IsOffscreen();
    state->screen.Prepare(Screen::Size(), offscreen ? Gpu::Target::Kind::ColorAndDepth : Gpu::Target::Kind::Window);
    // The overlay is expected to cover what it covered in the last frame; when it does not, the frame is drawn again.
    const bool coarsely = state->covered && state->captures.empty();
    DrawSceneAndOverlay(renderer, coarsely);
    if (coarsely && !state->covered) DrawSceneAndOverlay(renderer, false);
    ServeCaptures(true);

    // A picture as large as the screen, which only a camera with effects needs: after a drag race, say.
    if (state->beforeEffects.IsPrepared() && Time::PreciseRealNow() - state->lastEffects > kEffectsTargetKept) {
        state->beforeEffects = {};
    }

    state->stats = Gpu::TakeStats();
    // The frame is shown as the next one begins to draw on the screen, and the rest of this frame's work and the
    // next one's work until then are done while the rasteriser finishes it.
    Gpu::HoldUntilBound(state->screen, Show);
    Tidy(Picture::Unused::orNotDrawn);
}

bool ShowLastFrame(double seconds) {
    return Gpu::ShowHeld(seconds);
}

void KeepStill() {
    // Pictures are made behind a still picture too.
    Tidy(Picture::Unused::heldByCacheAlone);
}

bool FrameDrawn() {
    return state->frameDrawn;
}

void SetFrameDrawn(bool drawn) {
    state->frameDrawn = drawn;
}

Bitmap Screenshot() {
    DrawFrame();
    if (Texture::PaintWanted(kInfinity)) DrawFrame();
    Bitmap bitmap = Renderer::Read(state->screen);
    for (PackedColor& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

Gpu::Stats LastFrameStats() {
    return state->stats;
}

void CaptureNextFrame(std::shared_ptr<Texture> target, bool withOverlay) {
    // A game that is never drawn must not pile these up.
    std::erase_if(state->captures, [&target](const Capture& capture) {
        return capture.target.expired() || capture.target.lock() == target;
    });
    state->captures.push_back({target, withOverlay});
}

void SetOverlay(std::function<void()> draw) {
    state->overlay = std::move(draw);
}

const Gpu::Texture& BlurredScene() {
    if (state->blurred == nullptr) {
        state->blurred = &Renderer::Get().Post().Blur(*state->scene);
        ResetForOverlay();
    }
    return *state->blurred;
}

void WarmBlur() {
    if (state->scene != nullptr && state->scene->IsPrepared()) Renderer::Get().Post().Blur(*state->scene);
}

bool WarmEffects() {
    // A window's target has a size but nothing of its own to prepare.
    if (state->scene == nullptr || state->scene->Size().x == 0) return false;
    constexpr float kSomeBlur = 0.1f;
    if (!state->options.antialiasing) {
        Renderer::Get().Post().StreakOver(*state->scene, kSomeBlur);
        return true;
    }
    Gpu::Target& plain = state->beforeEffects;
    plain.Prepare(state->scene->Size(), Gpu::Target::Kind::ColorAndDepth);
    state->lastEffects = Time::PreciseRealNow();
    Renderer::Get().Post().ApplyEffects(plain.Contents(), *state->scene, state->options.antialiasing, kSomeBlur);
    return true;
}

void NoteSceneCovered() {
    state->covered = true;
}

}  // namespace kv::Graphics
