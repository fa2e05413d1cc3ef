#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "garage/garage.h"

namespace kv {

class Image;
class Slider;
class Text;
class Vehicle;
struct CarSettings;

/// The first garage's panel for a car: its price and ratings, and what a fast tuning would make of those.
class CarInfo final : public Component {
public:
    /// Acceleration, control and stability.
    using Ratings = std::array<float, 3>;

    void ShowInfoForVehicle(Vehicle& CurrentVehicle);
    void UpdateSliders(const Vehicle& car);
    void UpdateSliders(const CarSettings& car);
    void DriveType(Garage::DriveType type);

    void FastTuning1(bool on) { PreviewFastTuning(1, on); }
    void FastTuning2(bool on) { PreviewFastTuning(2, on); }
    void FastTuning3(bool on) { PreviewFastTuning(3, on); }
    void FastTunning(int iteration);
    void ShowGreenPreview(const Ratings& ratingPreview);

    void useABS(bool /*use*/) {}
    void useTCS(bool /*use*/) {}
    void useESP(bool /*use*/) {}

    std::array<Sprite, 3> DriveTypeSprites;  ///< By `Garage::DriveType`.
    Ref<Image> DriveTypeIm;
    Ref<Text> CarName, CarClass, MinPlayerLvl, CarPriceTxt;
    Ref<Image> CarPrice, MinimumPlayerLevel;
    Ref<Object> TuningBtn, StylingBtn;
    Ref<Slider> AccelerationSlider, ControlSlider, StabilitySlider;
    Ref<Slider> AccelerationGreen, ControlGreen, StabilityGreen;  ///< The preview.
    Color Awalible, notAwalible;

    Ref<Vehicle> veh;
    // What the bars move towards
    float toAcceleration = 0.0f, toStability = 0.0f, toControl = 0.0f;
    float greenAccel = 0.0f, greenControl = 0.0f, greenStability = 0.0f;

    // Nothing reads these.
    std::vector<Ref<Object>> FastTunningButtons;
    bool tuning = true;

private:
    void OnFrame() override;
    void PreviewFastTuning(int level, bool on);

    std::array<float, 6> velocities{};
};

}  // namespace kv
