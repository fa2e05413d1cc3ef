#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/passes/billboard_pass.h"
#include "engine/render/passes/post_pass.h"
#include "engine/render/passes/shadow_pass.h"
#include "engine/render/passes/sky_pass.h"
#include "engine/render/passes/surface_pass.h"

namespace kv {

/// The passes, and all that they keep on the graphics card.
class Renderer {
public:
    /// Of the current context. Without a window it first makes a context off screen, which ends with the application.
    static Renderer& Get();

    /// Shadows, opaque surfaces, sky, transparent surfaces, billboards. The target must have depth.
    void Draw(const Shot& shot, const Gpu::Target& target);

    /// How far a `Draw` in parts has come.
    struct PartDraw {
        static constexpr int kParts = 4;
        int part = 0;           ///< The next to draw.
        std::size_t drawn = 0;  ///< Opaque items.
        int queued = 0;         ///< The queue that the parts so far were drawn from.
    };
    /// `Draw` in parts, each of which may have a frame to itself: the shadows and the nearest opaque surfaces, which
    /// fill about the first part's share of the view, the next share, and so on, and the rest of the passes with the
    /// last. Other shots may be drawn in between, and the picture is the same. Tells whether it is done; `draw` is
    /// then ready for another.
    bool DrawPart(const Shot& shot, const Gpu::Target& target, PartDraw& draw);
    /// Draws into `target` what of the shot uses one shader that has never been drawn, so that a frame that calls it
    /// compiles one shader at most. Tells whether there was one, or one whose pattern is still being made; `Draw` then
    /// finds one less to compile.
    bool DrawNewShader(const Shot& shot, const Gpu::Target& target);

    PostPass& Post() { return post; }

    /// Drawn by the processor, where every tap and texel counts.
    bool IsSoftware() const { return software; }

    static Bitmap Read(const Gpu::Target& target);
    /// Frees, in the renderer of the current context if there is one, what it keeps only for a change back: the
    /// shadow map of the size used before. A new scene need not draw pictures at all.
    static void LetSparesGo();
    /// Frees, in the renderer of the current context if there is one, what it keeps from the scene drawn last: its
    /// shadow maps, and what the driver holds of the last frames, with the pictures that they showed. A new scene
    /// draws none of it.
    static void LetLastSceneGo();
    /// Hands back to the system the memory that the rasteriser freed, which the heap is told to keep (see
    /// `Renderer::Get`): now and then, instead of at each frame. `whenGrown`, only once clearly more is free than
    /// after the last time, for frames that are drawn one after another.
    static void HandBackFreedMemory(bool whenGrown);

private:
    /// Fills the queue with what the shot shows.
    void Queue(const Shot& shot);
    /// Queues, draws the shadows and clears the target, ready for the opaque surfaces.
    void BeginOpaque(const Shot& shot, const Gpu::Target& target);
    /// Before the target is cleared, where it shows nothing, draws one of the variants that the shot's surfaces take
    /// beyond the shadows' reach, if the driver has never been given it: the frame in which a surface first passes
    /// out of their reach would otherwise wait while the software rasteriser compiles it.
    void DrawStandIn(const Shot& shot);
    /// The sky and what is drawn over the opaque surfaces.
    void EndOpaque(const Shot& shot);

    bool software = Gpu::IsSoftware();
    DrawQueue queue;
    ShadowPass shadows;
    SurfacePass surfaces;
    SkyPass sky;
    BillboardPass billboards;
    PostPass post;
    bool shadowsDrawn = false;
    int queued = 0;  ///< Counts the queues made, which also aim the shadow map.
};

}  // namespace kv
