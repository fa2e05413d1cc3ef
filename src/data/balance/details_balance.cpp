/*
 * Searches the table of details by exact id or by parts of an id, and holds the fixed number
 * tables for drive effects. The searches that return several details copy the rows, so the results
 * outlive a change to the table. The number tables are static, built on first use and handed out
 * by reference.
 */
#include "data/balance/details_balance.h"

namespace kv {
namespace {

using enum Enums::DriveEffect;

/// The ranges of one setup: its own, and those that all setups share.
DetailsBalance::EffectRanges WithSharedRanges(DetailsBalance::EffectRanges ranges) {
    // The nine effects here and the four that each caller passes do not overlap; together they
    // cover the same thirteen effects as the upgrade steps below.
    ranges.insert({{Mass, {100, 500}},
                   {SuspensionStrength, {1000, 25000}},
                   {SuspensionDamp, {500, 5000}},
                   {Downforce, {100, 2000}},
                   {GearShift, {500, 1000}},
                   {TrajectoryHelper, {250, 750}},
                   {SkidHelper, {250, 750}},
                   {Antiroll, {500, 5000}},
                   {Grip, {250, 750}}});
    return ranges;
}

}  // namespace

const Detail* DetailsBalance::Find(std::string_view id) const {
    return FindIf(data, [id](const Detail& detail) { return detail.id == id; });
}

// Composes the G1 id for each detail type, then scans the table for these ids. A detail that the
// table lacks is left out without notice, so the result can be shorter than the number of types.
std::vector<Detail> DetailsBalance::GetDefaultDetailsForVehicle(Enums::Klass vehClass, Enums::Setup set) const {
    std::vector<std::string> ids;
    for (const auto type : EnumValues<Enums::DetailType>()) {
        ids.push_back(DetailMainInfo{type, vehClass, set, Enums::Grade::G1}.GetID());
    }
    std::vector<Detail> found;
    for (const Detail& detail : data) {
        if (Contains(ids, detail.id)) found.push_back(detail);
    }
    return found;
}

std::vector<Detail> DetailsBalance::GetDetails(const std::vector<std::string>& characteristics) const {
    std::vector<Detail> found;
    for (const Detail& detail : data) {
        // The text may stand anywhere in the id, so the order of the texts does not matter.
        const auto inId = [&detail](const std::string& text) { return detail.id.find(text) != std::string::npos; };
        // An empty list of texts matches every detail, since all_of is true for an empty range.
        if (std::all_of(characteristics.begin(), characteristics.end(), inId)) found.push_back(detail);
    }
    return found;
}

// The lookup with at() throws std::out_of_range for a setup that has no entry, which is why
// Undefined has an empty one. A new setup needs an entry here too.
const DetailsBalance::EffectRanges& DetailsBalance::GetMinMaxDriveEffects(Enums::Setup setup) {
    // clang-format off
    static const std::map<Enums::Setup, EffectRanges> bySetup{
        {Enums::Setup::Undefined, {}},
        {Enums::Setup::Race, WithSharedRanges({
            {EnginePower, {250, 1500}}, {BrakesPower, {770, 6600}}, {MaximumSpeed, {100, 500}}, {TurningAngle, {150, 300}}})},
        {Enums::Setup::Rally, WithSharedRanges({
            {EnginePower, {250, 1500}}, {BrakesPower, {770, 6600}}, {MaximumSpeed, {100, 500}}, {TurningAngle, {150, 450}}})},
        {Enums::Setup::Drift, WithSharedRanges({
            {EnginePower, {350, 1500}}, {BrakesPower, {770, 6600}}, {MaximumSpeed, {25, 150}}, {TurningAngle, {175, 450}}})},
    };
    // clang-format on
    return bySetup.at(setup);
}

const DriveEffects& DetailsBalance::GetUpgradeDriveEffectStep() {
    static const DriveEffects steps{
        {EnginePower, 15},
        {Mass, 25},
        {SuspensionStrength, 500},
        {SuspensionDamp, 100},
        {Downforce, 50},
        {BrakesPower, 30},
        {MaximumSpeed, 15},
        {TurningAngle, 5},
        {GearShift, 10},
        {TrajectoryHelper, 10},
        {SkidHelper, 10},
        {Antiroll, 50},
        {Grip, 10},
    };
    return steps;
}

}  // namespace kv
