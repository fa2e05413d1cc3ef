#pragma once

namespace kv {

class Object;

/// The round room about the origin, with its light and its floor, which mirrors everything under `room`.
/// Gives the turntable: an object at floor level.
Object& BuildStudio(Object& room);

}  // namespace kv
