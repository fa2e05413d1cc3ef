#pragma once

#include <array>
#include <vector>

#include "engine/render/passes/shot.h"

namespace kv {

/// Draws all particles and flares in one call.
class BillboardPass {
public:
    void Draw(const std::vector<Billboard>& billboards, const Shot& shot);

private:
    void Add(const Billboard& billboard, Color color, const Shot& shot);

    std::array<bool, 2> warmed{};  ///< For a picture, and for the window: each is another shader to the driver.
    Gpu::Program program{"billboard"};
    Gpu::Texture shapes;
    Mesh mesh;
};

}  // namespace kv
