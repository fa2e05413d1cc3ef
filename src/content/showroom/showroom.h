#pragma once

namespace kv {

class GarageUI;

/// The garage's 3D scene: the studio, a car of every model on its turntable, the camera, and both garages.
void BuildShowroom(GarageUI& router);

}  // namespace kv
