#pragma once

namespace kv {

class Object;

// Steps that the tools share. They run between frames, and their results must show at once.

/// Takes the object out of its tree now, though it is destroyed only when the frame's step is over.
void RemoveNow(Object& object);
void RemoveChildrenNow(Object& parent);
/// Runs that many physics steps without the components' steps, so that loose things come to rest.
void SettlePhysics(int steps);

}  // namespace kv
