/*
 * Generates the table of car details, with a row for every combination of six types, six classes,
 * five grades and three setups, 540 in all. Effect ranges come from the rating scale, split by
 * class and then by grade, while tuning steps depend on the grade alone. Each result is kept in a
 * leaf of the tool's trees as well as in the table. `R` gives those trees their types, which
 * `Generate` reads.
 */
#include "tools/balance/details_balance_tool.h"

#include "core/my_math.h"
#include "data/balance/balance_manager.h"

namespace kv {
namespace {

using Tree = DetailsBalanceTool::D;
using Leaf = Tree::K::G::S;

// A grade takes the middle half of its range, so that no detail matches one of the next grade.
constexpr float kLowEnd = 0.25f;
constexpr float kHighEnd = 0.75f;

/// The part of `range` that goes to one member when it is split evenly among all of them.
template <class E>
std::pair<int, int> PartFor(E member, std::pair<int, int> range) {
    // The member's value serves as the index, so the enumerators must count up from 0 without
    // gaps.
    return MyMath::SplitRange(range.first, range.second, Count(EnumMembers<E>()))[static_cast<int>(member)];
}

std::vector<Detail::DetailEffect> EffectsOf(const DetailMainInfo& info) {
    const std::pair scale{BalanceManager::MinRatingValue, BalanceManager::MaxRatingValue};
    // The inner call picks the class's part of the scale, and the outer one splits that part among
    // the grades.
    const auto [low, high] = PartFor(info.grade, PartFor(info.klass, scale));

    std::vector<Detail::DetailEffect> effects;
    for (const auto& [effect, percent] : BalanceManager::GetDriveEffectsForDetailTypes().at(info.type)) {
        // With a grade range of 100 to 140 and a share of 50 percent, the effect runs from 0.5 *
        // 110 = 55 to 0.5 * 130 = 65.
        const float share = static_cast<float>(percent) / 100.0f;
        effects.push_back(
            {effect, {RoundToInt(share * Lerp(low, high, kLowEnd)), RoundToInt(share * Lerp(low, high, kHighEnd))}});
    }
    return effects;
}

const std::vector<DetailsBalanceTool::DE::LocalRandom>& TuningStepsOf(Enums::Grade grade) {
    using enum Enums::Grade;
    // Each pair is a step count and its weight: for G3, 3 steps have weight 3 out of a total of 5.
    // A grade without an entry would make `at` throw.
    static const std::map<Enums::Grade, std::vector<DetailsBalanceTool::DE::LocalRandom>> stepsAndWeights{
        {G1, {{2, 3}, {3, 1}}},         {G2, {{2, 1}, {3, 1}}}, {G3, {{2, 1}, {3, 3}, {4, 1}}},
        {G4, {{3, 1}, {4, 3}, {5, 1}}}, {G5, {{4, 1}, {5, 1}}},
    };
    return stepsAndWeights.at(grade);
}

Detail FillLeaf(Leaf& leaf, const DetailMainInfo& info) {
    leaf.detailEffects = EffectsOf(info);
    leaf.tuningSteps.values = TuningStepsOf(info.grade);

    Randomizer<int> steps;
    for (const auto& [value, weight] : leaf.tuningSteps.values) steps.AddValue(value, weight, true);
    return {info.GetID(), leaf.detailEffects, steps.probableValues};
}

}  // namespace

void DetailsBalanceTool::R() {
    // Assigning a fresh tree also drops whatever an earlier generation left in its leaves.
    Engine = {Enums::DetailType::Engine};
    Transmission = {Enums::DetailType::Transmission};
    Suspension = {Enums::DetailType::Suspension};
    Compressor = {Enums::DetailType::Compressor};
    Chassis = {Enums::DetailType::Chassis};
    Wheel = {Enums::DetailType::Wheel};
}

DetailsBalance DetailsBalanceTool::Generate() {
    DetailsBalance table;
    table.version = kTableVersion;
    // The nodes are visited by pointer so that the leaves are filled in place. The nesting sets
    // the row order: each type takes 6 * 5 * 3 = 90 rows, so Transmission starts at index 90.
    for (D* tree : {&Engine, &Transmission, &Suspension, &Compressor, &Chassis, &Wheel}) {
        for (D::K* klass : {&tree->k1, &tree->k2, &tree->k3, &tree->k4, &tree->k5, &tree->k6}) {
            for (D::K::G* grade : {&klass->g1, &klass->g2, &klass->g3, &klass->g4, &klass->g5}) {
                for (Leaf* leaf : {&grade->race, &grade->rally, &grade->drift}) {
                    table.data.push_back(FillLeaf(*leaf, {tree->type, klass->klass, leaf->setup, grade->grade}));
                }
            }
        }
    }
    WriteToJSON(table);
    return table;
}

}  // namespace kv
