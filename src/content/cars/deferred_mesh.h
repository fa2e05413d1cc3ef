#pragma once

#include <functional>

#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"

namespace kv {

/// A renderer whose mesh is made when it is first about to be drawn. A garage holds hundreds that never are.
class DeferredMesh final : public MeshRenderer {
public:
    DeferredMesh(std::function<MeshPtr()> maker, std::vector<MaterialPtr> slotMaterials)
        : MeshRenderer(nullptr, std::move(slotMaterials)), make(std::move(maker)) {}

    void OnEnable() override {
        MeshRenderer::OnEnable();
        Listen(Graphics::BeforeDraw, [this] {
            if (!mesh) mesh = make();
        });
    }

private:
    std::function<MeshPtr()> make;
};

}  // namespace kv
