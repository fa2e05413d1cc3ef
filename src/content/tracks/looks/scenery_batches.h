#pragma once

#include "engine/render/static_batch.h"

namespace kv {

/// From how far off a piece of scenery is worth drawing.
enum class Sight {
    Close,     ///< Barriers, signs and the like, and trees in full.
    Stand,     ///< What stands in for `Close` pieces beyond their reach.
    Woods,     ///< Trees that no camera comes near.
    Building,  ///< Across the neighbourhood.
    Skyline,   ///< From anywhere.
};

/// Merges vertex-coloured scenery into chunks whose size suits how far it is seen, to keep draw calls few.
class SceneryBatches {
public:
    /// `farForm` stands in for the piece square by square farther off: for a `Close` one, its `Stand` form; for the
    /// others, a form for where it is only a few pixels across.
    void Add(const Mesh& mesh, Sight sight, const Mat4& placement = Mat4(1.0f), Color tint = kWhite,
             const Mesh* farForm = nullptr);
    /// Merges and sorts the chunks ahead of `Build`, on a thread of its own if need be (see `StaticBatch::Prepare`).
    void Prepare();
    void Build(Object& root);

private:
    /// Small squares, so that few trees are drawn in full beyond their reach or into the shadow map. A piece and its
    /// stand-in must share a square: otherwise, where one's square is in reach and the other's not, both could be gone.
    StaticBatch small{128.0f, /*onlyDraws=*/true};
    StaticBatch woods{256.0f, /*onlyDraws=*/true};
    StaticBatch medium{256.0f, /*onlyDraws=*/true};
    StaticBatch large{512.0f, /*onlyDraws=*/true};
};

}  // namespace kv
