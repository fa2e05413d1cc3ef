#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kv {

class Image;
class Kivo_CarControllerV3;
class Text;

/// The gauge of a Drag race: segments that light up with the speed, towards a green band in which to shift.
class RPM final : public Component {
public:
    Ref<Kivo_CarControllerV3> vehicle;
    Ref<Text> info;  ///< The gear, counted from 1.
    Ref<Text> currentSpeed;
    Ref<Image> RecommendZone;  ///< An arc over the engine speeds at which to shift.
    std::vector<Ref<Image>> rpmImages;
    std::vector<float> gearSpeed;  ///< The engine speed at which to leave each gear (rpm).
    Ref<Object> gearButton;        ///< A touch control: shown only once the machine shows a touch screen.
    Color GreenActive{0.25f, 0.6f, 0.36f, 1.0f};
    Color GreenPassive{0.25f, 0.6f, 0.36f, 0.25f};
    Color WhiteActive{0.9f, 0.9f, 0.9f, 1.0f};
    Color WhitePassive{0.9f, 0.9f, 0.9f, 0.25f};

    /// Shows the gauge, once `vehicle` is set. From then on it follows the gear by itself.
    void EnableMe();
    /// `gear` counts from 0; one that the car lacks changes nothing.
    void UpdateInfo(int gear);

    /// Degrees anticlockwise, for an engine speed.
    float NeedleAngle(float rpm) const;
    float RecommendationAngle(float rpm, int gear) const;

    // Nothing reads these.
    Ref<Object> Needle;
    int greenRange = 7;
    int currentSpeedGear = 0;

private:
    void OnFrame() override;
    void LightSegments();

    int shownGear = -1;
};

}  // namespace kv
