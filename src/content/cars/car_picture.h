#pragma once

#include <array>
#include <memory>

#include "data/enums.h"
#include "vehicles/car_color.h"

namespace kv {

class Object;
class Texture;
struct PictureView;

/// How one car is painted and styled.
struct CarLook {
    Enums::AwalibleVehicles model = Enums::AwalibleVehicles::Pipit;
    CarColor paint;
    CarColor rimPaint;
    std::array<int, 5> variants{};  ///< By `Enums::StylingPart`. One that the model lacks shows as the stock one.

    static CarLook Stock(Enums::AwalibleVehicles model);
};

/// Adds a car that is only for looking at, standing on the ground at `parent`'s origin.
Object& AddDisplayCar(Object& parent, const CarLook& look);

inline constexpr int kCarPictureWidth = 512;
inline constexpr int kCarPictureHeight = 288;

/// The scene and the view of a `CarPicture`.
void StageCarPicture(const CarLook& look, Object& root, PictureView& view);

/// The car from three-quarters ahead on a transparent background, for tiles. Rendered when first drawn, then shared.
std::shared_ptr<Texture> CarPicture(const CarLook& look);
std::shared_ptr<Texture> CarPicture(Enums::AwalibleVehicles model);

}  // namespace kv
