/*
 * Assembles a car for show from shared meshes and fresh materials, and frames it for a cached
 * picture. A look says which model, paints and variants to use; the car is put together as a
 * parent object with the body, and children for the styling parts and the wheels. Staging first
 * adds that car to the scene, then aims the view by its measured size and bounds.
 */
#include "content/cars/car_picture.h"

#include <fmt/ranges.h>

#include "content/cars/car_materials.h"
#include "content/cars/car_measures.h"
#include "data/car_catalogue.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/scene/object.h"

namespace kv {

using Enums::StylingPart;

CarLook CarLook::Stock(Enums::AwalibleVehicles model) {
    const CarModel& entry = CarCatalogue::Find(model);
    return {model, entry.stockCarColor, entry.stockWheelsColor};
}

Object& AddDisplayCar(Object& parent, const CarLook& look) {
    const CarMeasures measures = MeasuresOf(look.model);
    // One set serves the body, parts and wheels, so they all show the same two paints.
    const std::vector<MaterialPtr> materials = CarMaterials(PaintMaterial(look.paint), PaintMaterial(look.rimPaint));
    const auto chosen = [&look](StylingPart group) { return look.variants[static_cast<std::size_t>(group)]; };

    // The car's origin is at hub height, so raising it by a wheel radius rests the tyres on the
    // parent's origin.
    Object& car = parent.AddChild(std::string(EnumName(look.model)), kUp * measures.wheelRadius);
    car.Add<MeshRenderer>(CarMeshes::Body(look.model), materials);
    for (const StylingPart group : {StylingPart::Body, StylingPart::Roof, StylingPart::Hood, StylingPart::Spoiler}) {
        car.AddChild(std::string(EnumName(group)))
            .Add<MeshRenderer>(CarMeshes::Variant(look.model, group, chosen(group)), materials);
    }
    for (const Vec3& hub : measures.hubs) {
        const CarMeshes::Side side = hub.x < 0.0f ? CarMeshes::Side::Left : CarMeshes::Side::Right;
        car.AddChild("Wheel", hub)
            .Add<MeshRenderer>(CarMeshes::Wheel(look.model, chosen(StylingPart::Wheels), side), materials);
    }
    return car;
}

void StageCarPicture(const CarLook& look, Object& root, PictureView& view) {
    // The distance follows the length only in part, so that a small car still looks small.
    const Vec3 size = MeasuresOf(look.model).size;
    // The origin is midway between the axles, so unequal overhangs move the car's middle away from
    // it. The bounds exist only once the car has been added.
    const Vec3 middle = BoundsOfMeshes(AddDisplayCar(root, look)).Center();
    view.transparent = true;
    view.fieldOfView = 16.0f;
    view.shadowDistance = 16.0f;
    view.environment.sunDirection = {0.45f, -0.75f, -0.48f};
    view.target = {0.0f, size.y * 0.44f, middle.z + 0.16f};
    // The direction has length 1, so the bracket is the distance in metres. A car 4.35 long and
    // 1.4 high is seen from about 9.6; at twice the length it would be about 15.1, not double.
    view.eye = view.target + glm::normalize(Vec3(-0.74f, 0.24f, 0.8f)) * (3.1f + size.z * 1.27f + size.y * 0.7f);
}

std::shared_ptr<Texture> CarPicture(const CarLook& look) {
    // Whatever changes the picture must be part of the key, or two different looks would share one
    // texture.
    const std::string key =
        fmt::format("car {} {} {} {}", EnumName(look.model), ToJson(look.paint), ToJson(look.rimPaint), look.variants);
    // The look is captured by value because rendering waits until the first draw, when the
    // caller's look may be gone, as the temporary from `Stock` is.
    return Picture::Cached(key, kCarPictureWidth, kCarPictureHeight,
                           [look](Object& root, PictureView& view) { StageCarPicture(look, root, view); });
}

std::shared_ptr<Texture> CarPicture(Enums::AwalibleVehicles model) {
    return CarPicture(CarLook::Stock(model));
}

}  // namespace kv
