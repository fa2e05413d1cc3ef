/*
 * Lets the player try styling variants and paint on the garage car, and pay for them in one go.
 * ChooseStylingDetail picks the part and sets details, PaintingDetail and detailId, on which
 * almost everything else relies. Trying a variant changes detailId and trying paint changes the
 * painter's colour, while the car's currentId and currentColor keep what is installed. The price
 * is the difference between the two. Install makes the tried state the installed one and saves it;
 * Close drops it.
 */
#include "garage/styling/vehicle_styling.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "garage/garage.h"
#include "garage/garage_camera.h"
#include "garage/garage_new.h"
#include "garage/paying.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"
#include "ui/menus/garage_ui.h"
#include "ui/widgets/color_widgets.h"
#include "ui/widgets/toggle_group_helper.h"
#include "vehicles/styling/styling_parts.h"
#include "vehicles/vehicle_manager.h"

namespace kv {
namespace {

constexpr int kWheels = static_cast<int>(Enums::StylingPart::Wheels);

}  // namespace

VehicleManager& VehicleStyling::Car() const {
    return *garageUI->garageNew->currentVehicle;
}

StylingDetailBase& VehicleStyling::GetDetail(int id) const {
    // An id outside the range of parts falls back to part 0.
    return Car().StylingPart(static_cast<Enums::StylingPart>(id >= 0 && id <= kWheels ? id : 0));
}

void VehicleStyling::Init() {
    painter = GameManager::Access->painter;
    // No part has id -1, so the first choice is treated as a new part and sets up the state the
    // other methods need.
    lastView = -1;
    detailsGroup->SetAllTogglesOffWithoutNotification();
    detailsGroup->ActivateToggle(0);
}

void VehicleStyling::Close() {
    paintToggle->SetOn(false);
    // Needs PaintingDetail, so a part must have been chosen before closing.
    ResetPainting();
    Car().ResetToDefaultStyling();
}

// Variants

void VehicleStyling::OnPartToggled(int i, bool isOn) {
    // Only the toggle that goes on matters; the one that goes off in its place is ignored.
    if (isOn) ChooseStylingDetail(i);
}

void VehicleStyling::ChooseStylingDetail(int i) {
    if (i == lastView) {
        // Choosing the same part again only moves the camera between that part and view 0, and
        // keeps whatever is being tried.
        focused = !focused;
    } else {
        VehicleManager& car = Car();
        details = GetDetail(i);
        // Parts before the wheels share the body paint, while the wheels have their own.
        PaintingDetail = i >= 0 && i < kWheels ? &car.BodyColor : &car.WheelsColor;
        car.ResetToDefaultStyling();
        // Must be set before ResetPainting, which works out the price from detailId and the new
        // part's list. An index left from the previous part could lie outside it.
        detailId = details->currentId;
        ResetPainting();
        UpdateSwitcherText();
        lastView = i;
        focused = true;
    }
    garageUI->garage->garageCamera->ViewAt(focused ? i : 0);
}

void VehicleStyling::NextPrevDetail(bool next) {
    // Stops at both ends without wrapping round: with 4 variants, next on index 3 stays at 3 and
    // still reads 4/4.
    detailId = Clamp(detailId + (next ? 1 : -1), 0, Count(details->AwalibleDetails) - 1);
    details->Show(detailId);
    // Runs the wheels base update again at its current step after a change of wheels.
    if (lastView == kWheels) Car().UpdateWheelsBase(Car().WheelsBase.GetCurrentStep());
    UpdateText();
}

// Paint

void VehicleStyling::ResetPainting() {
    const CarColor saved = PaintingDetail->currentColor;
    painter->CurrentColor = saved;
    // The silent setters move the widgets without reporting a change, which would otherwise count
    // as the player trying a paint.
    colorPicker->SetColorSilently(saved.col);
    GlossySlider->SetValueSilently(saved.glossy);
    MetallicSlider->SetValueSilently(saved.mettalic);
    PaintIcon->ChangeColor(saved.col);

    // Body and wheels are both repainted from the saved record, because PaintingDetail may already
    // point to the new part while the tried paint is still on the old one.
    const VehicleStylingData& record = Car().playerVehicle->vehicleStyling;
    garageUI->garage->PaintBody(record.carColors[record.currentStylingSet].GetColor());
    garageUI->garage->PaintWheels(record.wheelsColors[record.currentStylingSet].GetColor());
    UpdatePriceText();
}

void VehicleStyling::PaintColor(Color color) {
    painter->CurrentColor.col = color;
    ShowTriedPaint();
}

void VehicleStyling::PaintMettalic(float m) {
    painter->CurrentColor.mettalic = m;
    ShowTriedPaint();
}

void VehicleStyling::PaintGlossy(float g) {
    painter->CurrentColor.glossy = g;
    ShowTriedPaint();
}

void VehicleStyling::ShowTriedPaint() {
    // The flag tells the painter whether to paint the body or the wheels.
    painter->RepaintCurrentColor(PaintingDetail == &Car().BodyColor);
    UpdatePriceText();
}

void VehicleStyling::TogglePaintingMode(bool isOn) {
    garageUI->garage->garageCamera->ToggleCameraOffset(isOn);
    MaterialDesignerAnimation->SetOpen(isOn);
}

// Buying

int VehicleStyling::TotalPrice() const {
    const VehicleUtility::Detail& variant = details->AwalibleDetails[detailId];
    // A variant of 500 that is not owned plus a repaint of 200 costs 700; once it is owned, only
    // the 200 remain. The repaintPrice used is the one UpdatePriceText last stored.
    return (variant.doHave ? 0 : variant.price) + repaintPrice;
}

void VehicleStyling::UpdatePriceText() {
    // Must come before TotalPrice, which adds it. Going back to the installed paint makes the
    // repaint free again.
    repaintPrice = PaintingDetail->currentColor.Equal(painter->CurrentColor) ? 0 : PaintingDetail->repaintPrice;
    const int total = TotalPrice();
    cashIcon->SetActive(total > 0);
    if (total > 0) {
        price->SetText(std::to_string(total));
    } else {
        // Nothing to pay can mean two things: the variant is already fitted, or it is owned but
        // not fitted.
        price->SetTerm(detailId == details->currentId ? "Installed" : "Install");
    }
}

void VehicleStyling::UpdateSwitcherText() {
    detailStatus->SetText(fmt::format("{}/{}", detailId + 1, details->AwalibleDetails.size()));
    OnVariantShown.Raise();
}

void VehicleStyling::UpdateText() {
    UpdateSwitcherText();
    UpdatePriceText();
}

void VehicleStyling::Install() {
    GameManager& hub = *GameManager::Access;
    VehicleManager& car = Car();
    const std::string_view model = EnumName(car.CarName);
    const int total = TotalPrice();
    if (total > 0) {
        // If the cash falls short, nothing is changed. The callback runs Install from the start,
        // so the total is worked out again from what is being tried at that time.
        if (!PayCashOrTopUp(*garageUI, total, TopUpSource::styling, [this] { Install(); })) return;
        hub.AnalyticsManager->OnPlayerSpendCash(VORLAN::AnalyticsVocabulary::ParameterSpendPurposeTypes::styling, model,
                                                total);
        // If only the variant was paid for, both colours are already equal and this changes
        // nothing.
        PaintingDetail->currentColor = painter->CurrentColor;
        PaintIcon->ChangeColor(painter->CurrentColor.col);
    }
    // Compares with currentId, so it must run before that is overwritten below. Installing what is
    // already fitted makes no sound.
    if (total > 0 || detailId != details->currentId) SoundPalette::PlaySound(Sounds::kInstall);

    details->AwalibleDetails[detailId].doHave = true;
    details->currentId = detailId;
    // Comes after the new colour and currentId are in place, and before the save.
    car.SetToNewStyling();
    hub.playerDataManager->Save();
    hub.AnalyticsManager->OnStylingUpdated(model, details->Owner().name, detailId, total);
    // The variant is now owned and fitted, so the price drops to zero and the label reads
    // Installed.
    UpdatePriceText();
}

}  // namespace kv
