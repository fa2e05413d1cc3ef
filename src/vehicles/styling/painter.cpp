/*
 * Copies colours into materials: repainting changes a material in place, and so everything that
 * shares it, while a paint for one car is a fresh material that `Wear` puts into a renderer's
 * slot.
 */
#include "vehicles/styling/painter.h"

#include "core/my_math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace kv {

void Painter::Paint(Material& material, const CarColor& color) {
    material.color = color.col;
    material.metallic = color.mettalic;
    material.gloss = color.glossy;
}

void Painter::RepaintCurrentColor(bool PaintBody) {
    Paint(PaintBody ? *BasicMaterial : *WheelsMaterial, CurrentColor);
}

CarColor Painter::GetRandomCarColor() const {
    return MyMath::GetRandom(CarColors);
}

void Painter::PaintToRandomColor(Material& material) const {
    Paint(material, GetRandomCarColor());
}

MaterialPtr Painter::PaintToRandomColor() const {
    MaterialPtr material = std::make_shared<Material>();
    PaintToRandomColor(*material);
    return material;
}

void DetailToPaint::Wear(MaterialPtr paint) {
    // Replaces the slot's pointer, so other renderers that share the old material keep their look.
    Owner().Get<MeshRenderer>().materials.at(id) = std::move(paint);
}

}  // namespace kv
