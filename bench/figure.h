#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv::bench {

/// One row of the table of limits. It keeps the worst of what it is shown.
class Figure {
public:
    enum class Bound { AtMost, AtLeast };

    Figure(std::string title, Bound side, double allowed) : name(std::move(title)), bound(side), limit(allowed) {}

    void Note(double value, std::string_view where = {});
    void Print() const;
    static void PrintHeading();

private:
    bool IsWorse(double value, double than) const { return bound == Bound::AtMost ? value > than : value < than; }

    std::string name;
    Bound bound;
    double limit;
    std::optional<double> worst;
    std::string worstPlace;
};

}  // namespace kv::bench
