#pragma once

// The parts of the benchmark that print tables. Timings register themselves with Google Benchmark instead.

namespace kv::bench {

/// How each class drives in each setup, stock and fully upgraded.
void PrintProvingGround();

}  // namespace kv::bench
