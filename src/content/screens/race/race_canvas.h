#pragma once

namespace kv {

class GameCanvas;
class Object;
class VehicleSpeed;

/// Every screen of a track scene, on a new canvas, for the race that the hub's session describes.
GameCanvas& BuildRaceCanvas();

/// The speed readout that the race puts on the player's car, under `parent` and inactive until then.
VehicleSpeed& BuildWorldSpeedometer(Object& parent);

}  // namespace kv
