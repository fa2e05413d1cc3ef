#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"

namespace kv {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture for a material or a widget. Nothing touches the graphics card until it is first drawn.
/// (0, 0) is its bottom left and (1, 1) its top right; alpha is not premultiplied.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Draws into the texture's target.
    using Painter = std::function<void(Gpu::Target&)>;
    /// Does the next short step of painting the texture, and tells whether it is done. Only the last may ask for the
    /// target, since a texture with a target shows it.
    using Step = std::function<bool(Texture&)>;

    static TexturePtr FromBitmap(Bitmap bitmap, Gpu::Sampling sampling = {.mipmaps = true});
    /// For a camera or a screen capture to draw into.
    static TexturePtr RenderTarget(int width, int height);
    /// Painted between frames, some time after it was first wanted. See `Picture`.
    static TexturePtr Deferred(int width, int height, Painter painter);
    /// The same, painted a step at a time by `PaintStep`, or all at once by `whole` when it is wanted first. `whole`
    /// must make the same picture, and set aside what the steps have made so far. One that is `slow` to make all at
    /// once is painted when wanted by a frame a step at a time instead, and shows nothing until it is done.
    static TexturePtr InSteps(int width, int height, std::function<void(Texture&)> whole, Step step, bool slow = false);

    /// A white disc that fades out to its edge: glows, blob shadows.
    static TexturePtr SoftSpot();

    int Width() const { return size.x; }
    int Height() const { return size.y; }

    // While drawing

    /// False while there is nothing to show yet: skip whatever would have used it.
    [[nodiscard]] bool Bind(int unit);
    Gpu::Target& Target();

    /// Paints the deferred textures that have been wanted, at least one and then until `budget` seconds are used.
    /// Within a budget, the slow ones go a step further, the first of them each time, and stay wanted until done.
    /// Tells whether any was finished.
    static bool PaintWanted(double budget);
    /// Paints a deferred texture a step further. Tells whether it is painted.
    bool PaintStep();

    /// How it is sampled.
    Gpu::Sampling Filtering() const { return sampling; }
    /// Whether it has something to show, painted or not.
    bool IsPainted() const { return target.IsPrepared(); }
    /// Whether it was painted: it shows, or it was let go and is made again when next drawn.
    bool WasPainted() const { return IsPainted() || restore != nullptr; }
    /// Frees a painted texture until it is next drawn, when `restore` makes it again at once. When that cannot be
    /// (it returns false), the texture is painted again as it was at first.
    void LetGo(std::function<bool(Texture&)> restore);
    /// Whether it was bound with something to show since this was last asked.
    bool TakeDrawn() { return std::exchange(drawn, false); }

private:
    glm::ivec2 size{0};
    Bitmap bitmap;
    Gpu::Sampling sampling;
    Gpu::Texture uploaded;
    Gpu::Target target;
    Painter painter;
    Step step;
    std::function<bool(Texture&)> restore;
    bool wanted = false;  ///< It is waiting to be painted.
    bool slow = false;
    bool drawn = false;  ///< See `TakeDrawn`.

    /// Makes a texture that was let go again, if it can. Tells whether it is painted.
    bool Restore();
};

}  // namespace kv
