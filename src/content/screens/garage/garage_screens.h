#pragma once

#include "content/kit/node.h"

namespace kv {

class GarageUI;
class MyVehicles;
struct GarageLayers;

/// My Vehicles with the vehicle store, the setup choice and the styling screen.
void BuildGarageScreens(const GarageLayers& layers);

// Its pieces

void BuildMyVehicles(const GarageLayers& layers);
/// The six cards of the details on the car, down the right of `area`.
void AddInstalledDetails(Object& area, MyVehicles& screen);
kit::Node<RectTransform> AddDetailPanel(Object& area, MyVehicles& screen);
kit::Node<RectTransform> AddDetailPicker(Object& parent, MyVehicles& screen);
void BuildSetupChoice(Object& popups, GarageUI& router);
void BuildStylingScreen(Object& screens, GarageUI& router);

}  // namespace kv
