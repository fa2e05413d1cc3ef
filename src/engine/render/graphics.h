#pragma once

#include <functional>
#include <memory>

#include "engine/base/event.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"

namespace kv {

class Texture;

enum class ShadowResolution { Low, Medium, High };

struct GraphicsOptions {
    bool shadows = true;           ///< The sun's `Light` must want them too.
    float shadowDistance = 50.0f;  ///< m from the camera.
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    bool antialiasing = false;   ///< For every camera.
    bool softParticles = false;  ///< See `Camera::depthTexture`.
    bool flares = true;
    bool reflections = true;
};

/// Draws frames. Nothing in the game may depend on whether it is ever called: the context is made at the first
/// draw, off screen unless a `Window` is open. Whatever draws throws `std::runtime_error` when there can be none.
namespace Graphics {

/// How able the shaders are, for choosing default options. Whatever has ES 3.0 can draw everything here.
inline constexpr int kShaderLevel = 45;

GraphicsOptions& Options();

/// Raised first thing in `DrawFrame`, for what is only worth building when it is going to be seen.
inline Event<> BeforeDraw;

/// Whether the frame that runs now ends in `DrawFrame`, as the application said at its start. What only the picture
/// needs may wait in the others, and catch up on `BeforeDraw`.
bool FrameDrawn();
void SetFrameDrawn(bool drawn);

/// Draws the cameras and then the overlay, at `Screen::Size`. The frame is shown (in a window, swapped) when the next
/// one first draws on the screen, or at `ShowLastFrame`.
void DrawFrame();
/// Shows the frame drawn last, if it is not shown yet: before a frame that draws nothing, say, or a long wait. With
/// a finite `seconds`, only if it is drawn by then; true when it is shown, or was.
bool ShowLastFrame(double seconds = kInfinity);
/// For a frame that leaves the still picture as it is: lets go of what the frames left, as drawn frames do now and
/// then, but keeps the pictures that a screen holds, which are not drawn while it stands still.
void KeepStill();
/// Draws a frame in which every picture is complete, and reads it back.
Bitmap Screenshot();
/// Of the last frame: shadows, scene, effects and overlay.
Gpu::Stats LastFrameStats();

/// Has the next frame that is drawn copied into a `Texture::RenderTarget`, stretched to fit.
void CaptureNextFrame(std::shared_ptr<Texture> target, bool withOverlay = true);

/// `draw` is called after the cameras with the screen bound, and with blending, depth and culling off. A screenshot
/// may call it twice for one frame.
void SetOverlay(std::function<void()> draw);

/// For the overlay, before it draws anything or changes any state: a small, blurred copy of what the cameras
/// drew, with (0, 0) at the bottom left. Made at most once a frame.
const Gpu::Texture& BlurredScene();
/// Blurs what the cameras drew last, as `BlurredScene` does, and shows it nowhere: a frame that does so compiles the
/// blur's shaders, so that the first to show it need not.
void WarmBlur();
/// Draws a camera's radial blur, with the antialiasing of the options, over what the cameras drew last, which the
/// frame then draws over: it compiles their shaders, so that the first racing frame that streaks need not. False when
/// nothing has been drawn yet, to draw over.
bool WarmEffects();
/// For the overlay: in this frame it shows nothing of the cameras but `BlurredScene`, so they may draw coarsely.
void NoteSceneCovered();

}  // namespace Graphics
}  // namespace kv
