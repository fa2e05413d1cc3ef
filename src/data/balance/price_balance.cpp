/*
 * Works out cash prices by picking one row each for a detail's type, class and grade and
 * multiplying the matching columns. Installing, upgrading and selling share one formula that also
 * counts tuning steps, while DetailsCost sums plain prices.
 */
#include "data/balance/price_balance.h"

#include <array>

#include "data/inventory/player_detail.h"

namespace kv {
namespace {

/// All zero for a value that is no member.
template <class Row, std::size_t Size, class E>
Row RowOf(const std::array<Row, Size>& rows, E member) {
    // A negative value turns into a huge index here, so it too ends up with the zero row, and the
    // price becomes 0.
    const auto index = static_cast<std::size_t>(member);
    return index < Size ? rows[index] : Row();
}

int StepPrice(const PriceBalance& prices, const PlayerDetail& detail, float PriceBalance::BasePrice::*base,
              float PriceBalance::Multiplyer::*factor) {
    const auto [type, klass, grade] = prices.GetDetailMultiplyer(detail.detailMainInfo());
    // The step count is raised by one so that a detail without steps still has a price. A base of
    // 100, factors of 2 and 1.5 and two installed steps give 100 * 2 * 1.5 * 3 = 900.
    return RoundToInt(type.*base * klass.*factor * grade.*factor * static_cast<float>(detail.installedTuningSteps + 1));
}

}  // namespace

PriceBalance::Factors PriceBalance::GetDetailMultiplyer(const DetailMainInfo& info) const {
    // RowOf uses the enum value as an index, so each array has to follow its enum's order, not
    // that of the fields, where suspension comes before transmission.
    return {RowOf(std::array{engine, compressor, transmission, wheel, suspension, chassis}, info.type),
            RowOf(std::array{k1, k2, k3, k4, k5, k6}, info.klass), RowOf(std::array{g1, g2, g3, g4, g5}, info.grade)};
}

int PriceBalance::DetailsCost(const std::vector<DetailMainInfo>& details) const {
    float sum = 0.0f;
    for (const DetailMainInfo& info : details) {
        const auto [type, klass, grade] = GetDetailMultiplyer(info);
        sum += type.detailBasePrice * klass.costMultiplyer * grade.costMultiplyer;
    }
    // Rounded once, after the sum, so that fractions of single details are not lost.
    return RoundToInt(sum);
}

int PriceBalance::DetailInstallCost(const PlayerDetail& detail) const {
    return StepPrice(*this, detail, &BasePrice::installMBasePrice, &Multiplyer::installMultiplyer);
}

int PriceBalance::DetailUpgradeCost(const PlayerDetail& detail) const {
    return StepPrice(*this, detail, &BasePrice::updgradeBasePrice, &Multiplyer::updgradeMultiplyer);
}

int PriceBalance::DetailTerminateCost(const PlayerDetail& detail) const {
    return StepPrice(*this, detail, &BasePrice::terminateBasePrice, &Multiplyer::terminateMultiplyer);
}

}  // namespace kv
