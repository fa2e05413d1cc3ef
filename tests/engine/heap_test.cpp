#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/base/heap.h"

namespace kv {
namespace {

TEST(FreeMemoryGrowthTest, WhatIsFreedAndTakenAgainStaysAndWhatComesOnTopGoes) {
    constexpr std::size_t kMegabyte = 1 << 20;
    FreeMemoryGrowth growth(4 * kMegabyte);
    // Megabytes free at each look, and whether they are then handed back.
    // clang-format off
    const std::vector<std::pair<std::size_t, bool>> looks = {
        {10, true},   // the first time
        {11, false},  // a frame frees a little more or less than the last
        {13, false},
        {9, false},   // less is free: the next hand-back is measured from here
        {12, false},
        {13, true},   // four more than the least since the last
        {16, false},
        {17, true},
        {2, false},   // much was taken
        {5, false},
        {6, true},
    };
    // clang-format on
    for (const auto& [free, handedBack] : looks) {
        EXPECT_EQ(growth.WorthHandingBack(free * kMegabyte), handedBack) << free << " MB free";
    }
    growth.HandedBack(20 * kMegabyte);
    EXPECT_FALSE(growth.WorthHandingBack(23 * kMegabyte)) << "measured from a hand-back made anyway";
    EXPECT_TRUE(growth.WorthHandingBack(24 * kMegabyte));
}

}  // namespace
}  // namespace kv
