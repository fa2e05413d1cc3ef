#pragma once

namespace kv {

class TrackCourse;
class TrajectorySpline;

/// The guide path of a cone course, inactive: a trail, a mark on the ground for each trigger ahead, and a beacon
/// over one that the player has missed.
TrajectorySpline& BuildGuidePath(const TrackCourse& course);

}  // namespace kv
