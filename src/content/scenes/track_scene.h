#pragma once

#include <string_view>

namespace kv {

/// One of the scenes of `TrackSceneNames`: its world with the session's layout, and all that runs a race in it.
void BuildTrackScene(std::string_view sceneName);

}  // namespace kv
