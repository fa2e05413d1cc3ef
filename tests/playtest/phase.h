#pragma once

namespace kv {

/// Where the player is. The names are those of the script commands.
enum class Phase {
    boot,
    loading,  ///< Between the others: nothing takes input yet.
    garage,
    prepare,
    racing,
    finish,
};

Phase CurrentPhase();
/// The garage shows, in its phase or between two of its screens: a race may start from there.
bool InGarage();

}  // namespace kv
