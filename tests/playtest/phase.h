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

}  // namespace kv
