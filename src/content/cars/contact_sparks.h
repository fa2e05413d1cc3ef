#pragma once

namespace kv {

class Object;

/// The template of one burst of sparks, for the vehicle settings' `contactParticles`.
void BuildContactSparks(Object& sparks);

}  // namespace kv
