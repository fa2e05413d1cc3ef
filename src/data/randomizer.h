#pragma once

#include <vector>

#include "engine/base/containers.h"
#include "engine/math/random.h"
#include "engine/storage/record.h"

namespace kv {

/// Draws values with chances in proportion to their weights, from the game's random generator.
template <class T>
class Randomizer {
public:
    struct ProbableValue {
        T value{};
        int weight = 0;  ///< An entry of weight 0 or less is never drawn.
        KV_FIELDS(value, weight)
    };

    std::vector<ProbableValue> probableValues;

    Randomizer() = default;
    explicit Randomizer(std::vector<ProbableValue> entries) : probableValues(std::move(entries)) {}

    Randomizer Copy() const { return *this; }

    /// With `check_dublicate`, the first entry of an equal value is replaced where it stands.
    void AddValue(T val, int probability, bool check_dublicate = false) {
        const int index = check_dublicate ? IndexOf(val) : -1;
        ProbableValue& entry = index >= 0 ? probableValues[index] : probableValues.emplace_back();
        entry = {std::move(val), probability};
    }

    /// The default value when there is nothing to draw.
    T GetValue() const {
        int roll = Random::Range(0, TotalWeight());
        for (const ProbableValue& entry : probableValues) {
            roll -= std::max(entry.weight, 0);
            if (roll < 0) return entry.value;
        }
        return T{};
    }

    std::vector<T> GetValues(int count) const {
        std::vector<T> values;
        for (int i = 0; i < count; ++i) values.push_back(GetValue());
        return values;
    }

    /// The chance of the entry at an index, 0..1; 0 when there is none.
    float GetProbablilityForItem(int id) const {
        if (!HasIndex(probableValues, id) || probableValues[id].weight <= 0) return 0.0f;
        return static_cast<float>(probableValues[id].weight) / static_cast<float>(TotalWeight());
    }

    /// The same for the first entry that holds a value. It has its own name, since a value may be an `int` too.
    float GetProbablilityForValue(const T& item) const { return GetProbablilityForItem(IndexOf(item)); }

    KV_FIELDS(probableValues)

private:
    int IndexOf(const T& item) const {
        return IndexIf(probableValues, [&item](const ProbableValue& entry) { return entry.value == item; });
    }

    int TotalWeight() const {
        int total = 0;
        for (const ProbableValue& entry : probableValues) total += std::max(entry.weight, 0);
        return total;
    }
};

/// Choices as a balance table lists them: `Randomizer<T>(choices).GetValue()` draws one.
template <class T>
using Weighted = std::vector<typename Randomizer<T>::ProbableValue>;

}  // namespace kv
