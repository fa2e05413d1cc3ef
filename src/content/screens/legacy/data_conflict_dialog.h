#pragma once

namespace kv {

class DataConflict;
class Object;

/// Closed. On a canvas under the hub, the hub finds it when it wakes.
DataConflict& BuildDataConflict(Object& canvas);

}  // namespace kv
