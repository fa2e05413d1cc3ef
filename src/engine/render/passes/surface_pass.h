#pragma once

#include <future>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "engine/render/passes/shadow_pass.h"

namespace kv {

/// Draws meshes, each with the cheapest variant of the surface shader that can show its material.
class SurfacePass {
public:
    void Draw(std::span<const DrawQueue::Item> items, const Shot& shot, const ShadowPass& shadows);
    /// Draws the first of the items whose variant or detail pattern has never been drawn, if there is one, and tells
    /// whether there was, or whether a pattern is still being made: the graphics driver compiles a variant when it is
    /// first drawn, which on a software rasteriser takes a while. A decal is a variant of its own. With
    /// `standInsOnly`, it draws instead an item with shadows as it would be beyond their reach, where it could be
    /// later in the same scene, and none while one of the items is new: the items themselves are about to be drawn.
    bool DrawNewVariant(const std::vector<DrawQueue::Item>& items, const Shot& shot, const ShadowPass& shadows,
                        bool standInsOnly = false);

private:
    struct Variant {
        Gpu::Program program;
        int preparedIn = 0;  ///< The run of `Draw` whose shot its uniforms hold.
    };

    /// The variant, and whatever else makes the driver compile a shader of its own.
    unsigned StateOf(const DrawQueue::Item& item, const Shot& shot) const;
    Gpu::Program& Use(unsigned features, const Shot& shot, const ShadowPass& shadows);
    void DrawItem(const DrawQueue::Item& item, const Shot& shot, const ShadowPass& shadows);
    void SetMaterial(Gpu::Program& program, const Material& material, const Shot& shot);

    std::map<unsigned, Variant> variants;
    std::set<unsigned> drawn;  ///< `StateOf` each item drawn.
    std::map<Material::Detail, Gpu::Texture> details;
    std::map<Material::Detail, std::future<std::vector<std::uint8_t>>> comingDetails;  ///< Texels being made.
    int run = 0;
};

}  // namespace kv
