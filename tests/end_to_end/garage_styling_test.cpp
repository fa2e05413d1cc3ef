/*
 * Tests trying on, buying and wearing spoilers and paint. A tried part changes the car on show at
 * once, but it enters the stored styling set only through the install button. The tests therefore
 * compare the car on show with the stored sets, before and after leaving the screen or restarting.
 */
#include "engine/render/material.h"
#include "garage/garage.h"
#include "garage/garage_camera.h"
#include "support/garage_test.h"
#include "vehicles/styling/styling_parts.h"

namespace kv {
namespace {

using Enums::StylingPart;

class GarageStyling : public GarageTest {
protected:
    static constexpr std::string_view kInstall = "VehicleStyling.Install";
    static constexpr std::string_view kNext = "VehicleStyling.NextPrevDetail(true)";
    static constexpr Color kBlue = Color::Hex(0x1560E0);

    static Color BodyPaint() { return Router().garageNew->CustomM->color; }
    // Sets are counted from 0 here, so the button SelectStylingSet2 belongs to set 1.
    static int SpoilerInSet(int set) {
        return SelectedCar().vehicleStyling.StylingDetailsForSet(set).ValueOf(StylingPart::Spoiler);
    }

    void OpenSpoilers() {
        Tap("MyVehicles.OpenStyling");
        Tap("VehicleStyling.ChooseSpoiler");
    }

    void TryBlue() {
        Tap("VehicleStyling.TogglePaintingMode");
        // The colour in the control's name must match kBlue, which the tests compare with.
        Tap("VehicleStyling.PaintColor(1560E0)");
    }
};

TEST_F(GarageStyling, AVariantAndARepaintAreBoughtTogether) {
    Tap("HomeNew.OpenMyVehicles");
    OpenSpoilers();
    EXPECT_EQ(LabelOf(kInstall), "Installed");
    Tap(kNext);
    // Read before the paint is tried, so that the repaint can be seen as a separate part of the
    // sum.
    const int variantPrice = PriceOn(kInstall);
    TryBlue();
    const int price = PriceOn(kInstall);
    EXPECT_EQ(price, variantPrice + CarOnShow().BodyColor.repaintPrice);
    EXPECT_TRUE(LooksTidy());

    SetCash(price - 1);
    Tap(kInstall);
    Tap("FastCash.Close");
    // Being one unit short buys neither part, not even the one the cash would cover.
    EXPECT_EQ(SpoilerInSet(0), 0);
    SetCash(price);
    Tap(kInstall);
    EXPECT_EQ(LabelOf(kInstall), "Installed");
    EXPECT_FALSE(Events("styling_updated").empty());

    KillAndRestart();
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(CarOnShow().Spoilers->lastId, 1);
    EXPECT_EQ(BodyPaint(), kBlue);
}

TEST_F(GarageStyling, WhatWasOnlyTriedComesOffOnLeaving) {
    const Color stock = BodyPaint();
    Tap("HomeNew.OpenMyVehicles");
    OpenSpoilers();
    // More taps than there are steps to the last variant: the list stops at 4/4 and does not wrap
    // round.
    for (int i = 0; i < 5; ++i) Tap(kNext);
    EXPECT_TRUE(Shows("4/4"));
    TryBlue();
    EXPECT_EQ(BodyPaint(), kBlue);

    Tap("Header.SettingsBackAction");
    EXPECT_EQ(BodyPaint(), stock);
    EXPECT_EQ(CarOnShow().Spoilers->lastId, 0);
}

TEST_F(GarageStyling, EachSetKeepsItsOwnPartsAndOwnedVariantsAreFree) {
    const Color stock = BodyPaint();
    Tap("HomeNew.OpenMyVehicles");
    OpenSpoilers();
    Tap(kNext);
    TryBlue();
    Tap(kInstall);
    Tap("Header.SettingsBackAction");

    Tap("MyVehicles.SelectStylingSet2");
    EXPECT_EQ(CarOnShow().Spoilers->lastId, 0);
    EXPECT_EQ(BodyPaint(), stock);
    Tap("MyVehicles.OpenStyling");
    // Nothing was tried in this set, so installing must not carry over the spoiler of the first
    // set.
    Tap(kInstall);
    EXPECT_EQ(SpoilerInSet(1), 0);

    const int cash = Cash();
    Tap("VehicleStyling.ChooseSpoiler");
    Tap(kNext);
    // The variant was paid for in the first set, so the button shows no price and the cash stays
    // the same.
    EXPECT_EQ(LabelOf(kInstall), "Install");
    Tap(kInstall);

    KillAndRestart();
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ((std::array{SpoilerInSet(0), SpoilerInSet(1), SpoilerInSet(2)}), (std::array{1, 1, 0}));
    // The second set is still selected, and the blue paint belongs to the first.
    EXPECT_EQ(BodyPaint(), stock);
}

TEST_F(GarageStyling, ChoosingAPartAgainSwitchesTheCameraToTheWholeCar) {
    const GarageCamera& camera = *Router().garage->garageCamera;
    Tap("HomeNew.OpenMyVehicles");
    OpenSpoilers();
    EXPECT_EQ(camera.camPositionTarget, camera.SpoilerPos);
    Tap("VehicleStyling.ChooseSpoiler");
    EXPECT_EQ(camera.camPositionTarget, camera.CenterPosition);
}

}  // namespace
}  // namespace kv
