#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "vehicles/styling_details.h"

namespace kv {

/// One styling part of a car, with its variants.
class StylingDetailBase : public Component, public VehicleUtility::Details {
public:
    virtual void InitialSetup() {}
    virtual Enums::StylingPart part() const = 0;

    /// Chooses the variant on show, and makes it owned.
    void SetNewDetail();
    /// What the garage camera looks at.
    Vec3 GetCenterPosition() const;

    VehicleUtility::StylingVariation stylingVariation = VehicleUtility::StylingVariation::Body;
};

template <Enums::StylingPart kPart>
class StylingPartOf : public StylingDetailBase {
public:
    void InitialSetup() override { stylingVariation = kPart; }
    Enums::StylingPart part() const override { return kPart; }
};

class Bodies final : public StylingPartOf<Enums::StylingPart::Body> {};
class Roofs final : public StylingPartOf<Enums::StylingPart::Roof> {};
class Hoods final : public StylingPartOf<Enums::StylingPart::Hood> {};
class Spoilers final : public StylingPartOf<Enums::StylingPart::Spoiler> {};

/// One variant of the wheels. Its four models hang from the hubs, and come and go with this component's object.
class WheelType final : public Component {
public:
    void ChangeWheelsState(bool shown);

    std::vector<Ref<Object>> wheelsModels;

private:
    void OnEnable() override { ChangeWheelsState(true); }
    void OnDisable() override { ChangeWheelsState(false); }
};

class Wheels final : public StylingPartOf<Enums::StylingPart::Wheels> {
public:
    /// Collects `wheelTypes`. Placed on a mesh, it moves to a sibling "WheelsContainer" instead.
    void InitialSetup() override;
    /// Switches the models too, which on an inactive car would wait for it to be shown.
    void SetCurrentDetail() override;

    std::vector<Ref<WheelType>> wheelTypes;  ///< One for each variant.
};

}  // namespace kv
