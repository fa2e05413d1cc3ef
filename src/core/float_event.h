#pragma once

#include "engine/base/event.h"

namespace kv {

using FloatEvent = Event<float>;

}  // namespace kv
