/*
 * Builds the five preset layouts and copies places between records and widgets. Each preset starts
 * from one common record and overrides the control types and the places that differ, so a changed
 * common place reaches the presets that don't set their own. Nothing here touches a widget except
 * through the two ButtonInfo methods.
 */
#include "vehicles/input/controller_positions.h"

#include "engine/ui/rect_transform.h"

namespace kv {
namespace {

/// The places that the built-in layouts share; each moves the widgets that it shows.
ControllerPositions CommonPlaces() {
    // The brake and handbrake types are not named, so they keep the struct's defaults, both
    // Button.
    return {.gasType = ControllerPositions::GasType::Button,
            .turnType = ControllerPositions::TurnType::Button,
            .Handbrake = {-550.0f, 225.0f, 350.0f, 400.0f},
            .Brake = {-375.0f, 620.0f, 700.0f, 350.0f},
            .Gas = {-325.0f, 225.0f, 600.0f, 400.0f},
            .Left = {250.0f, 250.0f, 400.0f, 400.0f},
            .Right = {700.0f, 250.0f, 400.0f, 400.0f},
            .Horizontal = {400.0f, 300.0f, 600.0f, 250.0f},
            .Vertical = {-200.0f, 375.0f, 250.0f, 600.0f},
            .Wheel = {460.0f, 278.0f, 800.0f, 450.0f}};
}

// Spans -350 to -25, which keeps it 25 units clear of the common handbrake, whose right edge is at
// -375.
constexpr ControllerPositions::ButtonInfo kNarrowGas{-187.5f, 225.0f, 325.0f, 400.0f};

}  // namespace

ControllerPositions::ButtonInfo ControllerPositions::ButtonInfo::Of(const RectTransform& widget) {
    return {widget.anchoredPosition.x, widget.anchoredPosition.y, widget.sizeDelta.x, widget.sizeDelta.y};
}

// The inverse of Of. Anchors are not part of the record, so a place only holds for a widget
// anchored as the one it was read from.
void ControllerPositions::ButtonInfo::SetupPositions(RectTransform& widget) const {
    widget.anchoredPosition = {x, y};
    widget.sizeDelta = {w, h};
}

ControllerPositions ControllerPositions::Basic() {
    ControllerPositions layout = CommonPlaces();
    layout.Gas = kNarrowGas;
    layout.Left = {160.0f, 260.0f, 275.0f, 475.0f};
    layout.Right = {450.0f, 260.0f, 275.0f, 475.0f};
    return layout;
}

ControllerPositions ControllerPositions::Comfort(float panelWidth) {
    ControllerPositions layout = CommonPlaces();
    layout.gasType = GasType::Auto;
    layout.handbrakeType = HandbrakeType::AsBrake;
    layout.Handbrake.x = -875.0f;
    // For a panel 2000 wide the brake spans -1975 to -25, a margin of 25 on both sides, and the
    // steering buttons lie above it.
    layout.Brake = {-0.5f * panelWidth, 195.0f, 0.975f * panelWidth, 350.0f};
    layout.Left = {0.25f * panelWidth, 625.0f, 0.475f * panelWidth, 475.0f};
    layout.Right = {0.75f * panelWidth, 625.0f, 0.475f * panelWidth, 475.0f};
    return layout;
}

ControllerPositions ControllerPositions::Pro() {
    ControllerPositions layout = CommonPlaces();
    layout.turnType = TurnType::Wheel;
    layout.Gas = kNarrowGas;
    layout.Wheel = {400.0f, 275.0f, 750.0f, 500.0f};
    return layout;
}

ControllerPositions ControllerPositions::Sliders() {
    ControllerPositions layout = CommonPlaces();
    layout.gasType = GasType::Slider;
    layout.turnType = TurnType::Slider;
    layout.brakeType = BrakeType::Slider;
    layout.Handbrake = {-500.0f, 175.0f, 400.0f, 300.0f};
    layout.Brake = {-325.0f, 650.0f, 600.0f, 400.0f};
    layout.Horizontal = {325.0f, 150.0f, 600.0f, 250.0f};
    layout.Vertical = {-150.0f, 325.0f, 250.0f, 600.0f};
    return layout;
}

ControllerPositions ControllerPositions::Hard(float panelWidth) {
    ControllerPositions layout = CommonPlaces();
    layout.gasType = GasType::Auto;
    layout.turnType = TurnType::Tilt;
    // Side by side: at a width of 2000 the handbrake spans -975 to -25, the brake -1975 to -1025.
    layout.Handbrake = {-0.25f * panelWidth, 475.0f, 0.475f * panelWidth, 900.0f};
    layout.Brake = {-0.75f * panelWidth, 475.0f, 0.475f * panelWidth, 900.0f};
    return layout;
}

}  // namespace kv
