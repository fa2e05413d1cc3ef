#pragma once

namespace kv {

class GarageUI;
class Object;

/// Where the builders of the garage's screens put what they make. Each fills in its references on the router, and
/// names its screens' motions with `GarageUI::AddScreen`.
struct GarageLayers {
    GarageUI& router;
    Object& stage;          ///< Fills the screen behind every widget: for dragging the camera.
    Object& screens;        ///< Over the backdrop and under the top bar.
    Object& dailyEventTab;  ///< The third tab's page, between the top bar and the tab bar.
    Object& homeOffers;     ///< A column at the first tab's upper right, for offer banners with their own height.
    Object& popups;         ///< Over the top bar.
};

void BuildGarageScene();

}  // namespace kv
