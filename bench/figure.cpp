/*
 * Keeps the worst value noted against one limit and prints it as a table row with its verdict.
 */
#include "figure.h"

#include <fmt/format.h>

#include <cstdlib>

namespace kv::bench {
namespace {

constexpr std::string_view kRow = "{:<58} {:>9} {:>10}  {:<7} {}\n";

}  // namespace

void Figure::Note(double value, std::string_view where) {
    static const bool verbose = std::getenv("KAVORUN_BENCH_VERBOSE") != nullptr;
    if (verbose) fmt::print(stderr, "{}: {:.2f} {}\n", name, value, where);
    // A tie is not worse, so the first place to reach the worst value is kept.
    if (worst && !IsWorse(value, *worst)) return;
    worst = value;
    worstPlace = where;
}

void Figure::Print() const {
    const std::string allowed = fmt::format("{} {}", bound == Bound::AtMost ? "<=" : ">=", limit);
    if (!worst) return fmt::print(kRow, name, "-", allowed, "not run", "");
    // Rounding is for show: the verdict uses the full value, so 50.3 against at most 50 prints 50
    // and MISSED.
    const std::string measured = fmt::format("{:.{}f}", *worst, *worst < 10.0 ? 2 : 0);
    fmt::print(kRow, name, measured, allowed, IsWorse(*worst, limit) ? "MISSED" : "met", worstPlace);
}

void Figure::PrintHeading() {
    fmt::print(kRow, "figure (cpu: processor time of the main thread)", "worst", "limit", "", "where");
}

}  // namespace kv::bench
