#pragma once

namespace kv {

class Object;

/// Paper that rains down over `parent` for a few seconds, from when the result is first active.
Object& BuildConfetti(Object& parent);

}  // namespace kv
