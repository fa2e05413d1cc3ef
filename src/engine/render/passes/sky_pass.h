#pragma once

#include "engine/render/passes/shot.h"

namespace kv {

/// Fills in the sky wherever nothing has been drawn.
class SkyPass {
public:
    void Draw(const Shot& shot);

private:
    void SetClouds(const Environment& environment);

    Gpu::Program clear{"screen", "sky", ""};
    Gpu::Program cloudy{"screen", "sky", "CLOUDS"};
    Gpu::Texture clouds;
};

}  // namespace kv
