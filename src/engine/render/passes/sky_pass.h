#pragma once

#include <future>

#include "engine/render/bitmap.h"
#include "engine/render/passes/shot.h"

namespace kv {

/// Fills in the sky wherever nothing has been drawn. Below the horizon, it leaves the colour that the target was
/// cleared to, which is the horizon's (`ClearColor`).
class SkyPass {
public:
    void Draw(const Shot& shot);
    /// What a target is cleared to before a shot's opaque surfaces: under a sky, the horizon's colour.
    static Color ClearColor(const Shot& shot);
    /// Whether `Draw` would not wait. The clouds' texels are made on a thread of their own, from the first time that
    /// a cloudy sky is asked about or drawn.
    bool IsReady(const Shot& shot);
    /// Whether the program that the shot's sky needs has been drawn with, and so compiled.
    bool HasDrawn(const Shot& shot) const;

private:
    void SetClouds(const Environment& environment);
    std::future<Bitmap>& CloudTexels();

    Gpu::Program clear{"sky"};
    Gpu::Program cloudy{"sky", "CLOUDS"};
    bool drawnClear = false;
    bool drawnCloudy = false;
    Gpu::Texture clouds;
    std::future<Bitmap> comingClouds;
};

}  // namespace kv
