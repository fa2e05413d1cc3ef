#pragma once

namespace kv {

class SceneObjects;

/// Builds a track scene's cameras and sets the registry's `cam` and `camFollow`; the overview camera is
/// `camFollow->OverviewCamera`. The car camera draws until the follow camera is woken, which then hides it.
void BuildRaceCameras(SceneObjects& scene);

}  // namespace kv
