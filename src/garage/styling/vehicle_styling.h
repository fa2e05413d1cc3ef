#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "vehicles/styling/painter.h"

namespace kv {

class CheckTextColor;
class ColorPicker;
class Garage;
class GarageUI;
class PanelTween;
class Slider;
class StylingDetailBase;
class Text;
class Toggle;
class ToggleGroupHelper;
class VehicleManager;

namespace VehicleUtility {
struct DetailsToPaint;
}

/// Tries variants and paint on the current car, and buys them into its current styling set. Parts are numbered as
/// `Enums::StylingPart`.
class VehicleStyling final : public Component {
public:
    /// The part or the variant on show has changed.
    Event<> OnVariantShown;

    void Init();
    /// Takes off whatever was only tried, and shuts the paint tools.
    void Close();

    void ChooseBody(bool isOn) { OnPartToggled(0, isOn); }
    void ChooseRoof(bool isOn) { OnPartToggled(1, isOn); }
    void ChooseHood(bool isOn) { OnPartToggled(2, isOn); }
    void ChooseSpoiler(bool isOn) { OnPartToggled(3, isOn); }
    void ChooseWheels(bool isOn) { OnPartToggled(4, isOn); }
    /// The part that is already chosen only switches the camera between it and the whole car.
    void ChooseStylingDetail(int i);
    void NextPrevDetail(bool next);

    void PaintColor(Color color);
    void PaintMettalic(float m);
    void PaintGlossy(float g);
    void TogglePaintingMode(bool isOn);
    /// Goes back to the saved paint.
    void ResetPainting();

    /// Pays for the variant and the paint on show, as far as they cost anything, and keeps them.
    void Install();

    void UpdatePriceText();
    void UpdateSwitcherText();
    void UpdateText();
    void UpdateColor() {}
    /// The body for a number that is no part.
    StylingDetailBase& GetDetail(int id) const;
    VehicleManager& Car() const;

    Ref<GarageUI> garageUI;
    Ref<PanelTween> Animation;
    Ref<PanelTween> MaterialDesignerAnimation;
    Ref<Text> detailStatus;
    Ref<Text> price;
    Ref<CheckTextColor> PaintIcon;
    Ref<Toggle> paintToggle;
    Ref<Object> cashIcon;
    Ref<ToggleGroupHelper> detailsGroup;
    Ref<Slider> MetallicSlider, GlossySlider;
    Ref<ColorPicker> colorPicker;

    Ref<Painter> painter;
    Ref<StylingDetailBase> details;                            ///< The chosen part.
    VehicleUtility::DetailsToPaint* PaintingDetail = nullptr;  ///< Its paint slot on the car.
    int detailId = 0;                                          ///< The variant on show.
    int lastView = -1;                                         ///< The chosen part's number.
    int repaintPrice = 0;                                      ///< 0 while the paint on show is the saved one.
    bool focused = false;                                      ///< The camera is on the part.

private:
    void OnDisable() override { lastView = -1; }
    void OnPartToggled(int i, bool isOn);
    void ShowTriedPaint();
    int TotalPrice() const;
};

/// A swatch of the older paint panel.
class ColorsToPaintInStyling final : public Component {
public:
    Ref<Garage> g;
    Painter::AwalibleColors Color = Painter::AwalibleColors::Black1;

    void Action(bool /*on*/) {}
};

}  // namespace kv
