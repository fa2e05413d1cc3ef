#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "services/analytics/analytics_vocabulary.h"

namespace kv {

class Button;
class ColorToggler;
class GarageUI;
class PanelTween;
class Slider;
class Text;
class VehicleManager;

/// The older garage's sheet of a car: its name and class, and the value and rating of each tuning.
class VehicleInfo final : public Component {
public:
    struct TuningItem {
        Ref<Button> button;
        Ref<Text> value;
        Ref<Slider> progressSlider;  ///< The fast tuning has none.
        Ref<ColorToggler> ValueBackground;
    };

    void UpdateVehicleInfo(VehicleManager& newVehicle);
    /// Highlights the item of that tuning id.
    void OpenItem(int id);
    /// Null highlights none.
    void ChangeColorState(const TuningItem* item);
    void SetItemsInteractable(bool isOn);
    /// Whole above 100, else with up to two decimals. Halves go to the even neighbour.
    static std::string ConvertValue(float val);

    Ref<Text> carName;
    Ref<Text> carClass;
    Ref<VehicleManager> currentVehicle;
    TuningItem FastTuning, Engine, Compressor, Mass, Transmission, Brakes, WheelsAngle, WheelsOffset, SpringStrength,
        SpringLength;
    /// By tuning id.
    const std::array<TuningItem*, 10> items{&FastTuning, &Engine,      &Compressor,   &Mass,         &Transmission,
                                            &Brakes,     &WheelsAngle, &WheelsOffset, &SpringLength, &SpringStrength};

private:
    void OnFrame() override;

    std::array<float, 9> temp{};   ///< The bars' velocities.
    std::array<float, 9> temps{};  ///< Nothing reads this.
};

/// Holds the sheet beside the older car list and the tuning panel.
class VehicleInfoWidget final : public Component {
public:
    /// Highlights that tuning, and selects it in the tuning panel.
    void OpenItem(int id);

    Ref<GarageUI> garageUI;
    Ref<PanelTween> Animation;
    Ref<VehicleInfo> vehicleInfo;
};

/// The older screen that shows nothing but the car.
class VehicleOverview final : public Component {
public:
    using ShareSource = VORLAN::AnalyticsVocabulary::ParameterShareSourceTypes;

    /// It only reports the tap.
    void ShareScreenshot() const;

    Ref<GarageUI> garageUI;
    Ref<Object> WaterMark;
    Ref<PanelTween> Animation;
    ShareSource AnalyticsParam = ShareSource::my_vehicle;  ///< Set by whoever opens the screen.
};

}  // namespace kv
