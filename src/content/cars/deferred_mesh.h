#pragma once

#include <functional>

#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"

namespace kv {

/// A renderer whose mesh is made when it is first about to be drawn. A garage holds hundreds that never are.
class DeferredMesh final : public MeshRenderer {
public:
    /// m. From `farFrom` on, a coarser form of the mesh is drawn, in which corners within `farCell` of each other
    /// merge (see `CoarserForm`); none when 0.
    float farCell = 0.0f;

    DeferredMesh(std::function<MeshPtr()> maker, std::vector<MaterialPtr> slotMaterials)
        : MeshRenderer(nullptr, std::move(slotMaterials)), make(std::move(maker)) {}

    void OnEnable() override {
        MeshRenderer::OnEnable();
        Listen(Graphics::BeforeDraw, [this] {
            if (mesh) return;
            mesh = make();
            if (farCell > 0.0f) farMesh = FarFormOf(mesh, farCell);
        });
    }

    /// The coarser form of a mesh, made once for all the renderers that share it while any of them holds it.
    static MeshPtr FarFormOf(const MeshPtr& mesh, float cell);

private:
    std::function<MeshPtr()> make;
};

}  // namespace kv
