/*
 * Looks up catalogue entries by kind or by a caller's test. Each lookup has its group list its
 * entries afresh, then goes through that list in order and copies out the first match, so callers
 * own what they get and cannot change the catalogue through it. A new entry is found only after it
 * has been added to its group's list.
 */
#include "data/support.h"

#include "engine/base/containers.h"

namespace kv {
namespace {

template <class Entry, class Test>
Entry First(const std::vector<Entry>& entries, const Test& test) {
    const Entry* found = FindIf(entries, test);
    // The fallback still carries its type's default kind: a grade that is not listed comes back as
    // G1 with a white colour and no term. The kind alone therefore does not show that a lookup
    // failed.
    return found != nullptr ? *found : Entry();
}

template <class Entry, class Kind>
Entry FirstOfKind(const std::vector<Entry>& entries, Kind Entry::*field, Kind kind) {
    return First(entries, [field, kind](const Entry& entry) { return entry.*field == kind; });
}

}  // namespace

auto Support::AllGrades::GetGrade(const std::function<bool(const Grade&)>& test) const -> Grade {
    // The test must hold a function, since calling an empty std::function throws.
    return First(GetAllGrades(), test);
}

auto Support::AllGrades::Find(Enums::Grade grade) const -> Grade {
    return FirstOfKind(GetAllGrades(), &Grade::grade, grade);
}

auto Support::AllDetailTypes::GetAllDetails() const -> std::vector<Detail> {
    return {Engine, Compressor, Transmission, Wheel, Suspension, Chassis};
}

auto Support::AllDetailTypes::Find(Enums::DetailType type) const -> Detail {
    return FirstOfKind(GetAllDetails(), &Detail::DetailType, type);
}

auto Support::AllDetailTypes::GetDetailEffects() -> const std::map<Enums::DetailType, std::vector<DriveEffectRange>>& {
    using enum Enums::DriveEffect;
    using Type = Enums::DetailType;
    // Built on the first call and then shared by reference for the rest of the run. The two
    // numbers of a range need not rise: GearShift goes from 5 to 1.
    static const std::map<Type, std::vector<DriveEffectRange>> table{
        {Type::Engine, {{EnginePower, {100, 1000}}, {MaximumSpeed, {50, 100}}, {Mass, {50, 150}}}},
        {Type::Compressor, {{EnginePower, {50, 100}}, {MaximumSpeed, {50, 200}}, {Mass, {25, 50}}}},
        {Type::Transmission, {{GearShift, {5, 1}}, {MaximumSpeed, {50, 100}}, {Mass, {25, 75}}}},
        {Type::Wheel, {{TurningAngle, {15, 40}}, {Grip, {5, 10}}, {BrakesPower, {500, 1500}}}},
        {Type::Suspension,
         {{SuspensionStrength, {20, 40}}, {SuspensionDamp, {20, 40}}, {Downforce, {30, 40}}, {Antiroll, {30, 40}}}},
        {Type::Chassis,
         {{SkidHelper, {20, 40}}, {TrajectoryHelper, {30, 40}}, {Antiroll, {30, 40}}, {TurningAngle, {30, 40}}}},
    };
    return table;
}

auto Support::AllKlasses::Find(Enums::Klass klass) const -> Klass {
    return FirstOfKind(GetAllKlasses(), &Klass::klass, klass);
}

auto Support::AllSetups::Find(Enums::Setup setup) const -> Setup {
    return FirstOfKind(GetAllSetups(), &Setup::setup, setup);
}

auto Support::AllBoxes::GetAllBoxes() const -> std::vector<Box> {
    // GetBox tries them in this order, so a test that fits several boxes yields the earliest, a
    // daily one before a shop one.
    return {daily_1, daily_2, daily_3, daily_event_1, daily_event_2, daily_event_3, shop_1, shop_2, shop_3};
}

auto Support::AllBoxes::GetBox(const std::function<bool(const Box&)>& test) const -> Box {
    return First(GetAllBoxes(), test);
}

auto Support::AllBoxes::Find(Enums::BoxType boxType) const -> Box {
    return FirstOfKind(GetAllBoxes(), &Box::boxType, boxType);
}

auto Support::AllGameModes::Find(GameModes mode) const -> GameMode {
    return FirstOfKind(GetAllModes(), &GameMode::gameMode, mode);
}

}  // namespace kv
