#pragma once

namespace kv {

class SceneObjects;

/// Builds a track scene's cameras and sets the registry's `cam` and `camFollow`; the overview camera is
/// `camFollow->OverviewCamera`. Each draws only once it is used: the car camera when it has a target, the follow camera
/// when it is woken.
void BuildRaceCameras(SceneObjects& scene);

}  // namespace kv
