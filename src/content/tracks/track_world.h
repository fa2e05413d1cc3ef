#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace kv {

class Sun;
class TrackCourse;
class TrackManager;

/// The far clip that a camera needs to see a track's horizon (m).
inline constexpr float kTrackViewDistance = 4500.0f;

/// The parts of a track scene that the race works with. Choosing another preset moves and fills these same objects.
struct TrackWorld {
    Ref<TrackManager> trackManager;
    Ref<Sun> sun;
    Ref<TrackCourse> course;  ///< The route, the guide path's control points and the loose obstacles.

    /// Side by side on the road's surface: 0 on the left and 1 on the right, or 0 in the middle where a car runs alone.
    std::array<Ref<Object>, 2> spawnPoints;
    /// Named and tagged "Finish", with its trigger. Inactive on loops and cone courses.
    Ref<Object> finish;
};

/// The scenes that assets/tracks describes: "Coast", "Vuzoz_Map" and so on.
std::vector<std::string> TrackSceneNames();

/// Builds a scene's sky, sun and presets, with the layout of `levelId` ("Coast.village") chosen and its course filled.
/// An id that names only the scene, or an unknown layout, gives the scene's first. Throws `AssetError`.
///
/// A layout's colliders are built when it is first chosen, and its looks when it is first drawn.
TrackWorld BuildTrackWorld(std::string_view levelId);

}  // namespace kv
