/*
 * Makes the materials that a car's meshes are drawn with: two paints handed in by the caller and
 * six made here, each placed at the index of its slot.
 */
#include "content/cars/car_materials.h"

#include "vehicles/car_color.h"

namespace kv {
namespace {

MaterialPtr Lamp(Color lens, Color glow) {
    MaterialPtr lamp = Material::Glossy(lens, 0.0f, 0.8f);
    lamp->emission = glow;
    return lamp;
}

}  // namespace

MaterialPtr PaintMaterial(const CarColor& paint) {
    // The paint comes out opaque whatever alpha its colour carries.
    return Material::Glossy(paint.col.WithAlpha(1.0f), paint.mettalic, paint.glossy);
}

std::vector<MaterialPtr> CarMaterials(MaterialPtr paint, MaterialPtr rimPaint) {
    // Glass, trim and chrome are white here: the meshes tint them.
    std::vector<MaterialPtr> materials(kCarSlotCount);
    materials[IndexOf(CarSlot::Paint)] = std::move(paint);
    materials[IndexOf(CarSlot::Rim)] = std::move(rimPaint);
    materials[IndexOf(CarSlot::Glass)] = Material::Glossy(kWhite, 0.0f, 0.92f);
    materials[IndexOf(CarSlot::Trim)] = Material::Matte();
    materials[IndexOf(CarSlot::Chrome)] = Material::Glossy(kWhite, 1.0f, 0.95f);
    materials[IndexOf(CarSlot::HeadLamp)] = Lamp(Color::Hex(0xDDE6F0), Color::Hex(0xD8E4F2));
    // Unlike the reverse lamp with its black emission, this one keeps a dim red glow while off.
    materials[IndexOf(CarSlot::BrakeLamp)] = Lamp(Color::Hex(0xB80C10), Color::Hex(0x7A0406));
    materials[IndexOf(CarSlot::ReverseLamp)] = Lamp(Color::Hex(0xB9BDC4), kBlack);
    return materials;
}

}  // namespace kv
