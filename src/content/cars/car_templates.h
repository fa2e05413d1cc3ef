#pragma once

#include "vehicles/all_vehicles.h"

namespace kv {

class Painter;

/// A template for every model, in the order of the `CarCatalogue`. Asking it builds no car.
///
/// A built car has a `VehicleManager` and a controller on its root, whose origin is at the height of the hubs. Its
/// meshes are made when they are first drawn, so measure it by `MeasuresOf` or by its collider.
const AllVehicles& CarTemplates();

/// The service for the hub, with its materials and its palette.
Painter& AddPainter(Object& hub);

}  // namespace kv
