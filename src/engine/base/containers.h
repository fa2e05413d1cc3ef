#pragma once

#include <algorithm>
#include <iterator>

// Searches over whole containers, in the `int` indices that the game counts with.

namespace kv {

template <class Range>
int Count(const Range& range) {
    return static_cast<int>(std::size(range));
}

template <class Range>
bool HasIndex(const Range& range, int index) {
    return index >= 0 && index < Count(range);
}

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

/// The first element that passes the test, or null.
template <class Range, class Test>
auto FindIf(Range& range, Test test) -> decltype(&*std::begin(range)) {
    const auto found = std::find_if(std::begin(range), std::end(range), test);
    return found == std::end(range) ? nullptr : &*found;
}

/// The index of the first element that passes the test, or -1.
template <class Range, class Test>
int IndexIf(const Range& range, Test test) {
    const auto found = std::find_if(std::begin(range), std::end(range), test);
    return found == std::end(range) ? -1 : static_cast<int>(std::distance(std::begin(range), found));
}

}  // namespace kv
