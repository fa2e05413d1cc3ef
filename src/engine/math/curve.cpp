/*
 * Interpolates between the two entries around a given time, for numbers and for colours, and holds
 * the end values outside. Both use one linear search for the right-hand neighbour, which relies on
 * entries in time order. A curve ensures that order on insertion; a gradient leaves it to whoever
 * fills `stops`.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace kv {
namespace {

template <class Keys>
auto FirstAfter(Keys& keys, float time) {
    return std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
}

}  // namespace

Curve::Curve(std::initializer_list<Key> initial) {
    for (const Key& key : initial) AddKey(key);
}

Curve Curve::Linear(std::initializer_list<Vec2> points) {
    Curve curve;
    for (const Vec2& point : points) curve.AddKey({point.x, point.y});
    // Slopes wait until all points are in, since AddKey may reorder or drop some. The outermost
    // two slopes stay 0; Evaluate does not read them.
    for (std::size_t i = 1; i < curve.keys.size(); ++i) {
        curve.keys[i - 1].outSlope = curve.keys[i].inSlope = curve.Slope(i - 1, i);
    }
    return curve;
}

void Curve::AddKey(Key key) {
    const auto next = FirstAfter(keys, key.time);
    // Refusing an occupied time also keeps the time differences that Slope and Evaluate divide by
    // above zero.
    if (next == keys.begin() || std::prev(next)->time != key.time) keys.insert(next, key);
}

void Curve::Smooth() {
    if (keys.size() < 2) return;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // An end key stands in for its missing neighbour: values 0, 2, 2 at times 0, 1, 2 get
        // slopes 2, 1, 0.
        keys[i].inSlope = keys[i].outSlope = Slope(i == 0 ? 0 : i - 1, std::min(i + 1, keys.size() - 1));
    }
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    const auto next = FirstAfter(keys, time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1.0f - t;
    // A smooth step between the values, plus a slope term that vanishes at both keys. Slopes are
    // per unit of time, hence the factor `span`.
    return LerpUnclamped(from.value, next->value, t * t * (3.0f - 2.0f * t)) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

float Curve::Slope(std::size_t from, std::size_t to) const {
    return (keys[to].value - keys[from].value) / (keys[to].time - keys[from].time);
}

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return kWhite;
    // The search is strict, so two stops at the same time make a hard edge: the later one counts
    // from that time on.
    const auto next = FirstAfter(stops, time);
    if (next == stops.begin()) return stops.front().color;
    if (next == stops.end()) return stops.back().color;
    const Stop& from = *std::prev(next);
    return Lerp(from.color, next->color, InverseLerp(from.time, next->time, time));
}

}  // namespace kv
