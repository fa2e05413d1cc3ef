#pragma once

#include "engine/render/drawable.h"

namespace kv {

class MeshRenderer;

/// Draws the solid meshes under `subject` once more, mirrored in the plane y = 0. Seen through a floor that is not
/// quite opaque, they make it look polished.
class FloorReflection final : public Drawable {
public:
    explicit FloorReflection(Object& mirrored) : subject(mirrored) {}

    void Submit(DrawQueue& queue) const override;

private:
    void OnCreate() override;

    Ref<Object> subject;
    Ref<MeshRenderer> twin;  ///< Never running: it takes each mesh's place in turn.
};

}  // namespace kv
