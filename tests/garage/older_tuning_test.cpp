/*
 * Tests the older tuning panels on the garage's current car: prices, installing and previewing
 * steps, fast tuning, and how values are written. The panel and the sheet of car values are built
 * from kit parts and registered with the router, which opens and closes them together. Most tests
 * move the panel with PriceAt, apply a step, and then compare the cash, the texts and the car
 * itself. A step that is merely selected is a preview on the car; ApplyTuning is what installs it.
 */
#include "content/cars/legacy/older_cars.h"
#include "content/kit/kit.h"
#include "garage/garage.h"
#include "garage/legacy/car_info.h"
#include "garage/legacy/tunning_progress.h"
#include "garage/legacy/vehicle_info.h"
#include "garage/legacy/vehicle_tuning.h"
#include "support/garage_test.h"
#include "ui/widgets/color_toggler.h"
#include "vehicles/legacy/vehicle.h"

namespace kv {
namespace {

using namespace kit;

VehicleInfo& BuildSheet(Object& root) {
    auto& sheet = root.Add<VehicleInfo>();
    sheet.carName = Label(root);
    sheet.carClass = Label(root);
    // The list points at the sheet's own rows, so filling them here also fills those the tests
    // reach by name, such as Engine and FastTuning.
    for (VehicleInfo::TuningItem* item : sheet.items) {
        *item = {SecondaryButton(root, {}), Label(root), ProgressBar(root), IconPip(root, "car", 40.0f)};
    }
    return sheet;
}

class OlderTuning : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        panel = Object::Instantiate("Older tuning", &NewRoot(), Build).Get<VehicleTuning>();
        // Expected prices such as 2560 rest on both this base price and the cash, so the two are
        // fixed before the panel opens.
        Car().Engine.PowerUpPrice = 1000;
        SetCash(50'000);
        Router().OpenVehicleTuning();
        Wait(1.0);
    }

    static Object& NewRoot() { return NewCanvas(nullptr, "Canvas", -1).Root(); }
    static VehicleManager& Car() { return *Router().garage->CurrentVehicle; }
    static VehicleInfo& Sheet() { return *Router().vehicleInfoWidget->vehicleInfo; }

    static void Build(Object& root) {
        auto& panel = root.Add<VehicleTuning>();
        auto& widget = root.Add<VehicleInfoWidget>();
        Router().vehicleTuning = panel;
        Router().vehicleInfoWidget = widget;
        panel.garageUI = widget.garageUI = Router();
        // Both panels are registered for the same screen state, so that opening the tuning shows
        // them together.
        for (auto* tween : {&panel.Animation, &widget.Animation}) {
            *tween = Reveal(root, "Panel");
            Router().AddScreen(GarageUI::ScreenState::Tuning, **tween);
        }
        // Comes after the loop, which creates the animation whose object holds the sheet.
        widget.vehicleInfo = BuildSheet(widget.Animation->Owner());
        for (auto* text : {&panel.tuningItem, &panel.TuningInfo, &panel.tuningPrice}) *text = Label(root);
        panel.cashIcon = Box(root);
        panel.tuningIcon = kit::Picture(root);
        panel.progress = StepPips(Row(root), VehicleUtility::kTuningSteps);
    }

    // Moves one step at a time, as a player would, and leaves the car previewing the step it
    // reaches. The step has to exist: PlusTuning stops at the last one, so asking for more would
    // loop for ever.
    std::string PriceAt(int step) {
        while (panel->currentTuningStep < step) panel->PlusTuning();
        while (panel->currentTuningStep > step) panel->MinusTuning();
        return panel->tuningPrice->GetText();
    }

    Ref<VehicleTuning> panel;
};

TEST_F(OlderTuning, ChargesForNewStepsOnlyAndMoreFromTheRich) {
    EXPECT_EQ(PriceAt(2), "2560");
    SetCash(200'000);
    // The same step costs 2790 instead of 2560 once the player has 200,000.
    EXPECT_EQ(panel->GetPriceForTuning(), 2790);

    EXPECT_NE(PriceAt(4), "Install");
    panel->ApplyTuning();
    const int cash = Cash();
    // Step 4 is paid for, so going down to 2 and back up to 4 is free, and step 5 is priced alone.
    // "Installed" marks the step now on the car, "Install" one that is owned but not fitted.
    EXPECT_EQ(PriceAt(2), "Install");
    panel->ApplyTuning();
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(PriceAt(2), "Installed");
    EXPECT_EQ(PriceAt(4), "Install");
    EXPECT_EQ(PriceAt(5), "1700");
}

TEST_F(OlderTuning, WhatWasPaidForSurvivesAndAPreviewDoesNot) {
    PriceAt(2);
    panel->ApplyTuning();
    panel->MaxTuning();
    // Goes past the end on purpose: the step stays at 6.
    panel->PlusTuning();
    EXPECT_EQ(Car().Engine.currentStep, 6);
    Wait(2.0);
    // The bar has to follow the preview as well, after time to move there.
    EXPECT_NEAR(Sheet().Engine.progressSlider->Value(), Car().Engine.rating, 0.001f);

    KillAndRestart();
    // Only the 2560 for step 2 is gone; the previewed step 6 was neither charged nor saved.
    EXPECT_EQ(Cash(), 50'000 - 2560);
    EXPECT_EQ(Car().Engine.installedStep, 2);
}

TEST_F(OlderTuning, AFastTuningIsBoughtAfterATopUp) {
    Router().vehicleInfoWidget->OpenItem(TuningKind::kFast);
    const int price = std::stoi(PriceAt(1));
    EXPECT_EQ(Sheet().FastTuning.value->GetText(), "1/6");
    // Leaves the player 1000 short, so applying cannot go through until the top-up.
    SetCash(price - 1000);
    panel->ApplyTuning();
    EXPECT_FALSE(Car().CanMakeFastTuning(1));

    TopUp();
    // The top-up brings 20,000 and completes the waiting purchase: price - 1000 + 20,000 - price =
    // 19,000, whatever the price.
    EXPECT_EQ(Cash(), 19'000);
    panel->MaxTuning();
    // Closing drops the preview made by MaxTuning, so the car is back at the one iteration that
    // was bought.
    Router().CloseVehicleTuning();
    EXPECT_EQ(Car().GetFastTuningIteration(/*current=*/true), 1);
    EXPECT_FALSE(Sheet().Engine.button->interactable);
}

TEST_F(OlderTuning, TheFirstGaragesPanelPreviewsAFastTuning) {
    Object& car = Object::Instantiate("Car", nullptr, [](Object& o) { BuildOlderGarageCar(o, OldVehicleName::Pipit); });
    Object& root = Box(NewRoot());
    auto& info = root.Add<CarInfo>();
    for (auto* text : {&info.CarName, &info.CarClass, &info.MinPlayerLvl, &info.CarPriceTxt}) *text = Label(root);
    // All bars get the same range, so that the plain and the green values can be compared
    // directly.
    for (auto* bar : {&info.AccelerationSlider, &info.ControlSlider, &info.StabilitySlider, &info.AccelerationGreen,
                      &info.ControlGreen, &info.StabilityGreen}) {
        *bar = ProgressBar(root);
        (*bar)->SetRange(0.0f, 4.0f);
    }
    info.CarPrice = Card(root);
    info.MinimumPlayerLevel = Card(root);
    info.TuningBtn = info.StylingBtn = Box(root);
    info.notAwalible = kBlack;

    auto& vehicle = car.Get<Vehicle>();
    // One more than the player has, so the price card must take the colour for what is out of
    // reach while the level card does not.
    vehicle.Price = Cash() + 1;
    info.ShowInfoForVehicle(vehicle);
    EXPECT_EQ(info.CarPrice->color, kBlack);
    EXPECT_EQ(info.MinimumPlayerLevel->color, info.Awalible);
    // True previews the tuning on the green bar alone and false takes it back; each wait gives the
    // bar time to settle.
    info.FastTuning3(true);
    Wait(1.0);
    EXPECT_GT(info.AccelerationGreen->Value(), info.AccelerationSlider->Value() + 0.01f);
    info.FastTuning3(false);
    Wait(1.0);
    EXPECT_NEAR(info.AccelerationGreen->Value(), info.AccelerationSlider->Value(), 0.001f);
}

TEST_F(OlderTuning, ValuesRoundHalvesToEvenAndStepsStopAtTheEnds) {
    // These halves are exact in binary, so they are real ties: 100.5 goes down to 100 and 101.5 up
    // to 102, each to the even neighbour. From 100 up no decimals are written, while 0.125 keeps
    // two.
    for (const auto& [value, text] : {std::pair{100.5f, "100"}, {0.125f, "0.12"}, {100.0f, "100"}, {101.5f, "102"}}) {
        EXPECT_EQ(VehicleInfo::ConvertValue(value), text);
    }

    auto& row = Box(NewRoot()).Add<TunningProgress>();
    row.InfoTxt = Label(row.Owner());
    row.TuningName = Label(row.Owner());
    row.currentTunning = &Car().SuspensionLength;
    // 0.12345 is shown as "12.3", a hundred times the value with one decimal.
    Car().SuspensionLength.Items[0].SetValue(0.12345f);
    row.SetTuningInfo(VehicleUtility::TunedValue::SuspensionDistance);
    EXPECT_EQ(row.InfoTxt->GetText(), "12.3");
    // Starts at step 0 with 1 as the last. The calls return how far the step moved: down from 0
    // gives 0, up gives 1, up again gives 0 at the end, and down gives -1.
    row.Init(0, 1);
    for (const auto& [plus, moved] : {std::pair{false, 0}, {true, 1}, {true, 0}, {false, -1}}) {
        EXPECT_EQ(row.PlusOrMinusUpdate(plus), moved);
    }
}

}  // namespace
}  // namespace kv
