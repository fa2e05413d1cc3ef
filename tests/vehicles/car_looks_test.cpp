/*
 * Checks how cars look and how that look is kept: styling variants, paint, older setups and
 * records, and lamps. Many tests build a car from the hub's list of vehicles, act on its manager
 * or on the shared painter, then read the scene back through two helpers, one listing the active
 * variants of a part and one counting the renderers that wear a paint. Running the simulation does
 * not count as drawing, so tests that expect the effects of a drawn frame raise the draw event
 * themselves. Tests of storage go through a save and restart, or through a preference string.
 */
#include "content/cars/legacy/older_cars.h"
#include "data/car_catalogue.h"
#include "data/inventory/player_data_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/flare.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "playtest/test_car.h"
#include "race/legacy/car_game_manager.h"
#include "support/hub_test.h"
#include "vehicles/all_vehicles.h"
#include "vehicles/legacy/car_cosmetics.h"
#include "vehicles/lights/light_system.h"
#include "vehicles/player_vehicle.h"
#include "vehicles/styling/painter.h"
#include "vehicles/styling/styling_parts.h"

namespace kv {
namespace {

using Enums::StylingPart;
using testing::ElementsAre;

// The values are colour, metallic and gloss, the order in which Wearing rebuilds a paint from a
// material. Pink and green differ in all three, so one cannot be counted as the other.
constexpr CarColor kPink{{1.0f, 0.2f, 0.6f}, 0.8f, 0.9f};
constexpr CarColor kGreen{{0.1f, 0.7f, 0.2f}, 0.75f, 0.8f};

class CarLooksTest : public HubTest {
protected:
    /// Runs undrawn, then begins a drawn frame as far as the lamps and models can tell.
    void RunShown(double seconds) {
        Run(seconds);
        Graphics::BeforeDraw.Raise();
    }

    // Each call adds another car to the scene and leaves the earlier ones standing, so a test can
    // compare two cars built alike. The index is a position in the hub's vehicle list, not a model
    // enum.
    static VehicleManager& Build(int model = 0) {
        return Object::Instantiate("Car", nullptr, Hub().allVehicles->allVehicles[model].build).Get<VehicleManager>();
    }

    // Returns ids in list order, and returns every active variant rather than the first. Matching
    // against a single id therefore also proves that no second variant of the part is left on
    // show.
    static std::vector<int> Shown(const VehicleManager& car, StylingPart part) {
        std::vector<int> shown;
        for (const VehicleUtility::Detail& variant : car.Styling(part).AwalibleDetails) {
            if (variant.DetailsMesh->IsActive()) shown.push_back(variant.id);
        }
        return shown;
    }

    /// How many of the renderers on show wear that paint.
    static int Wearing(VehicleManager& car, const CarColor& paint) {
        int count = 0;
        for (const DetailToPaint* marker : car.Owner().FindAllInChildren<DetailToPaint>()) {
            // The marker's id picks the material slot on its renderer, so a mesh with several
            // materials is judged by the painted one.
            const Material& worn = marker->Owner().Get<MeshRenderer>().MaterialOf(marker->id);
            // Hidden variants keep their markers and may hold the same paint, so the active check
            // is what keeps them out of the count.
            if (marker->Owner().IsActive() && paint.Equal({worn.color, worn.metallic, worn.gloss})) ++count;
        }
        return count;
    }
};

// The list of vehicles and the catalogue must hold the same models in the same order, because both
// are read with one index.
TEST_F(CarLooksTest, EveryModelHasPricedStylingAndMakesNoMeshUntilDrawn) {
    ASSERT_EQ(Hub().allVehicles->allVehicles.size(), 42u);
    for (int model = 0; model < 42; ++model) {
        VehicleManager& car = Build(model);
        SCOPED_TRACE(EnumName(car.CarName));
        EXPECT_EQ(car.CarName, CarCatalogue::All()[model].model);
        EXPECT_GT(car.WheelsColor.repaintPrice, 0);
        EXPECT_EQ(car.vehicle->chassis->Get<MeshRenderer>().mesh, nullptr);
        for (const StylingPart part : EnumValues<StylingPart>()) {
            const auto& variants = car.Styling(part).AwalibleDetails;
            // At least three variants are needed for the price check below: with two, the last
            // would be variant 1 itself and could not cost more than it does. It is an assertion
            // that stops the test because the next lines index the list.
            ASSERT_GE(variants.size(), 3u);
            EXPECT_THAT(Shown(car, part), ElementsAre(0));
            EXPECT_TRUE(variants[0].doHave && !variants[1].doHave);
            EXPECT_GT(variants[1].price, 0);
            EXPECT_GT(variants.back().price, variants[1].price);
        }
        // Once the loop ends, the cars it built are inactive, which leaves the one built next as
        // the only active car of this test when the draw event is raised.
        car.Owner().SetActive(false);
    }

    VehicleManager& seen = Build();
    Graphics::BeforeDraw.Raise();
    for (const MeshRenderer* renderer : seen.Owner().FindAllInChildren<MeshRenderer>()) {
        // Works in both directions: an active renderer must have received its mesh, and a hidden
        // variant must still be without one.
        EXPECT_EQ(renderer->mesh != nullptr, renderer->Owner().IsActive()) << renderer->Owner().name;
    }
}

// Show by itself is a preview, and SetNewDetail is what installs the variant. The hood is only
// previewed, so 1 never reaches its owned list, while the spoiler is installed and 2 is both owned
// and chosen.
TEST_F(CarLooksTest, InstalledStylingGoesIntoTheCurrentSetAloneAndIsStored) {
    // Asks the inventory again on each call, so that the checks after the restart read the
    // reloaded record and not the one edited before it.
    const auto firstOwned = [] { return Inventory().playerVehicleData.data.front(); };
    firstOwned()->vehicleStyling.currentStylingSet = 1;
    VehicleManager& car = Build();
    car.BasicSetup();
    car.GarageNewSetup(firstOwned());
    car.Hoods->Show(1);
    car.Spoilers->Show(2);
    car.Spoilers->SetNewDetail();
    car.BodyColor.currentColor = kPink;
    car.SetToNewStyling();
    Inventory().Save();
    CrashAndRestart();

    const VehicleStylingData& stored = firstOwned()->vehicleStyling;
    // There are three sets and the current one is 1, so the middle entry alone becomes 2, giving
    // 0, 2, 0. Ownership is kept per part and not per set, which is why the next list has no such
    // gaps.
    EXPECT_THAT(stored.stylingParts.at(StylingPart::Spoiler).stylingPartItemInSet, ElementsAre(0, 2, 0));
    EXPECT_THAT(stored.stylingParts.at(StylingPart::Spoiler).stylingPartItemsHave, ElementsAre(0, 2));
    EXPECT_THAT(stored.stylingParts.at(StylingPart::Hood).stylingPartItemsHave, ElementsAre(0));
    EXPECT_TRUE(stored.carColors[1].GetColor().Equal(kPink));
    EXPECT_FALSE(stored.carColors[0].GetColor().Equal(kPink));

    VehicleManager& racer = Build();
    racer.ConfigurateForRace(firstOwned());
    EXPECT_THAT(Shown(racer, StylingPart::Spoiler), ElementsAre(2));
    // Five renderers on show take the body colour. The four wheels have a paint of their own and
    // are not among them.
    EXPECT_EQ(Wearing(racer, kPink), 5);
}

// Covers an index below the list and one past its end, for both the garage route and the race
// route.
TEST_F(CarLooksTest, AStoredVariantOutOfRangeShowsTheStockOne) {
    for (const int stored : {-1, 99}) {
        const std::shared_ptr<PlayerVehicle> owned = TestCar().Owned();
        for (auto& [part, record] : owned->vehicleStyling.stylingParts) record.stylingPartItemInSet[0] = stored;
        VehicleManager& parked = Build();
        // Moves the wheels off variant 0 first, so that finding 0 afterwards is the work of the
        // calls below and not just what a new car shows.
        parked.Wheels->Show(2);
        parked.GarageNewSetup(owned);
        parked.ResetToDefaultStyling();
        VehicleManager& racer = Build();
        racer.ConfigurateForRace(owned);
        for (const StylingPart part : EnumValues<StylingPart>()) {
            EXPECT_THAT(Shown(parked, part), ElementsAre(0));
            EXPECT_THAT(Shown(racer, part), ElementsAre(0));
        }
    }
}

// A car without its own setup follows the painter, while one that went through PaintCar keeps what
// it was given.
TEST_F(CarLooksTest, ThePainterReachesEveryCarButOneWithAPaintOfItsOwn) {
    VehicleManager& parked = Build();
    VehicleManager& opponent = Build();
    VehicleUtility::CarSetup setup;
    setup.carColor = setup.wheelsColor = kGreen;
    opponent.PaintCar(setup);
    Hub().painter->CurrentColor = kPink;
    Hub().painter->RepaintCurrentColor(/*PaintBody=*/false);
    // With the body left out, only the four wheels turn pink.
    EXPECT_EQ(Wearing(parked, kPink), 4);
    // The green given to the opponent must not reach a car built from the same model, so the two
    // cannot be painting one common material.
    EXPECT_EQ(Wearing(parked, kGreen), 0);

    // Whichever wheels it gets, and however often it is hidden, there are four.
    opponent.Wheels->Show(1);
    opponent.Owner().SetActive(false);
    opponent.Wheels->Show(2);
    opponent.Owner().SetActive(true);
    // Body and wheels were both set to green, so the count is 5 for the body and 4 for the wheels.
    // Pink left over from the painter, or a second set of wheels still on show, would change the
    // 9.
    EXPECT_EQ(Wearing(opponent, kGreen), 9);
}

// Setting up a wheels part on an object that has a mesh of its own puts the part on a separate
// object under the car. The rim is looked at one frame later.
TEST_F(CarLooksTest, AWheelsPartOnAMeshMovesToAContainer) {
    Object& car = Object::Create("Car");
    Object& rim = car.AddChild("Rim");
    rim.Add<MeshRenderer>();
    rim.Add<Wheels>().InitialSetup();
    Frames(1);
    EXPECT_EQ(rim.Find<Wheels>(), nullptr);
    EXPECT_EQ(car.FindInChildren<Wheels>()->Owner().name, "WheelsContainer");
}

TEST_F(CarLooksTest, AnOlderRecordIsDeletedOnlyOnceItIsApplied) {
    VehicleManager& car = Build();
    // This text cannot be parsed, and the key has to survive the attempt, so deletion must come
    // after a successful read.
    Prefs::SetString("Pipit", "{broken");
    car.OldConfig();
    EXPECT_TRUE(Prefs::Has("Pipit"));

    VehicleUtility::CarSetup stored;
    // Parentheses make this a list of kTuningCount entries, each 6. Braces would make a list of
    // two numbers.
    stored.TunningProgress = stored.TunningMaxSteps = std::vector(VehicleUtility::kTuningCount, 6);
    Prefs::SetString("Pipit", ToJson(stored));
    car.OldConfig();
    EXPECT_FALSE(Prefs::Has("Pipit"));
    // Progress is totalled over all tunings: nine entries of 6 make 54, for the steps taken and
    // for the maximum alike.
    EXPECT_EQ(car.GetTuningProgress(), "54/54");
    // Proves that the record's application also placed the wheels: left is negative x, and the y
    // of WheelsBase is the rear wheels' distance from the middle.
    EXPECT_FLOAT_EQ(car.vehicle->RearLeftWheelCollider->Owner().LocalPosition().x, -car.Settings().WheelsBase.y);
}

TEST_F(CarLooksTest, TheOlderRaceSetUpGivesACarThatDrives) {
    AddYard();
    VehicleManager& car = Build();
    car.Owner().SetPosition(kUp * 0.4f);
    car.ConfigurateForRace(VehicleUtility::CarSetup::Stock(car.CarName));
    // A stock setup has no tuning, so the torque is the first value of the engine range.
    EXPECT_EQ(car.vehicle->engineTorque, car.Settings().Engine.x);
    HoldKeys({Keys::kUp});
    Run(6.0);
    EXPECT_GT(car.vehicle->speed, 50.0f);
}

TEST_F(CarLooksTest, APoliceLightBarFlipsEverySecond) {
    const Object& bar = Object::Create("Bar").Add<PoliceSignals>().Owner();
    // Waits for the first flip so that the timing below starts at a known moment. The bar is still
    // flipped 0.9 seconds later and back again at 1.1, which brackets the one-second period.
    ASSERT_TRUE(Sim().RunUntil([&] { return bar.LocalScale().x < 0.0f; }, 1.6));
    Run(0.9);
    EXPECT_LT(bar.LocalScale().x, 0.0f);
    Run(0.2);
    EXPECT_GT(bar.LocalScale().x, 0.0f);
}

TEST_F(CarLooksTest, BothBrakeLightsFollowTheBrakeWhenAFrameIsDrawn) {
    const LightSystem& lights = *TestCar().SpawnForPlayer().lightSystem;
    Input::FeedKey(Keys::kSpace, true);
    Run(0.7);
    // Undrawn frames leave the lamps as they were; the next drawn one catches up on all that time.
    EXPECT_EQ(lights.Back[0]->brightness, 0.0f);
    EXPECT_LT(lights.brakeLens.material->emission.r, 1.0f);
    // Braking comes first because the release can only be seen to work on lamps that were lit.
    for (const bool braking : {true, false}) {
        Input::FeedKey(Keys::kSpace, braking);
        RunShown(0.7);
        for (const Ref<Flare>& flare : lights.Back) EXPECT_NEAR(flare->brightness, braking ? 0.2f : 0.0f, 0.01f);
        EXPECT_EQ(lights.brakeLens.material->emission.r > 1.0f, braking);
    }
}

TEST_F(CarLooksTest, ReversingLightsTheWhiteLampsAndNotTheRed) {
    AddYard();
    const LightSystem& lights = *TestCar().SpawnForPlayer().lightSystem;
    for (const bool reversing : {true, false}) {
        HoldKeys({reversing ? Keys::kDown : Keys::kUp});
        // From rest 1.5 seconds are enough to be reversing. Going forward again takes longer,
        // since the car must first stop rolling back and the brake lamps must fade before they are
        // checked.
        RunShown(reversing ? 1.5 : 5.0);
        EXPECT_EQ(lights.reverseLens.material->emission.r > 1.0f, reversing);
        EXPECT_LT(lights.Back[0]->brightness, 0.01f);
    }
}

TEST_F(CarLooksTest, InTheGarageBothHeadLightsAnswerTheCamera) {
    // The camera stands on the car's centre line, at x 0, so both lamps see it at mirrored angles
    // and must be equally bright.
    Object::Create("Camera").Add<Camera>().Owner().SetPosition({0.0f, 1.0f, 6.0f});
    VehicleManager& car = Build();
    // There is no ground here, and a kinematic body stays where it is instead of falling away from
    // the camera.
    car.vehicle->rigid->SetKinematic(true);
    car.BasicSetup();
    RunShown(0.5);
    const std::vector<Ref<Flare>>& lamps = car.lightSystem->Front;
    EXPECT_GT(lamps[0]->brightness, 0.11f);
    EXPECT_NEAR(lamps[0]->brightness, lamps[1]->brightness, 1e-4f);
}

TEST_F(CarLooksTest, AnOlderSetupDressesACarAndMakesItDrift) {
    VehicleManager& car = TestCar().SpawnForPlayer();
    auto setup = VehicleUtility::CarSetup::Stock(car.Settings().CarName);
    setup.ChooseVariant(StylingPart::Spoiler, 2);
    car.LoadStyling(setup);
    EXPECT_THAT(Shown(car, StylingPart::Spoiler), ElementsAre(2));

    car.SetupVehicleBehaviour(/*drift=*/true);
    EXPECT_FALSE(car.vehicle->steeringHelper || car.vehicle->tractionHelper);
    AddYard();
    HoldKeys({"Up"});
    Run(3.0);
    // Without the drift force of today's preset, the handbrake kicks the tail out.
    HoldKeys({"Space", "Right"});
    Run(0.3);
    HoldKeys({"Up", "Right"});
    EXPECT_TRUE(Sim().RunUntil([&] { return car.vehicle->driftingNow; }, 3.0));
}

TEST_F(CarLooksTest, OnlyTheOlderFarViewKeepsTheBrakeFlaresLit) {
    LightSystem& lights = *Build().lightSystem;
    // View 3 comes after view 4 on purpose of the check: the back flares must return from 0.15 to
    // 0, not just start there. Naming the tuple once is enough, as the other entries take its
    // type.
    for (const auto& [view, front, back] : {std::tuple{0, 0.5f, 0.0f}, {4, 0.15f, 0.15f}, {3, 0.1f, 0.0f}}) {
        lights.SetupFlares(view, nullptr);
        EXPECT_EQ(lights.Front.at(0)->brightness, front) << view;
        EXPECT_EQ(lights.Back.at(0)->brightness, back) << view;
    }
}

// The car is a bare object without a controller, so the lamp has to answer the key itself.
TEST_F(CarLooksTest, TheOlderLampLightsWithTheBrakeAndTheBlobShadowFollows) {
    Object& car = Object::Create("Car");
    auto& lamp = car.Add<MeshRenderer>(nullptr, std::make_shared<Material>());
    car.Add<BrakeLights>().lightRenderer = lamp;
    Object& shadow = Object::Create("Shadow");
    const Object& projector = shadow.AddChild("Projector", {0.0f, 3.0f, -4.0f});
    shadow.Add<ShadowFollow>().target = car;

    car.SetPosition({7.0f, 0.0f, 9.0f});
    HoldKeys({"Down"});
    Run(0.2);
    EXPECT_EQ(lamp.MaterialOf(0).emission.r, 1.0f);
    EXPECT_EQ(shadow.Position(), car.Position());
    // The projector hangs above and behind as a child, and must be turned to face the car as well
    // as being carried along.
    EXPECT_LT(Angle(projector.Forward(), car.Position() - projector.Position()), 0.1f);
    HoldKeys({});
    Run(1.0);
    EXPECT_EQ(lamp.MaterialOf(0).emission.r, 0.0f);
}

TEST_F(CarLooksTest, AnOlderRaceCarTakesRandomPaintAndGetsItsOwnBack) {
    const Builder build = [](Object& made) { BuildOlderRaceCar(made, OldVehicleName::Pipit); };
    auto& car = Object::Instantiate("Car", nullptr, build).Get<CarGameManager>();
    car.Setup(false);
    const auto markers = car.carTransform->FindAllInChildren<DetailToPaint>();
    const auto shown = std::find_if(markers.begin(), markers.end(), [](auto* one) { return one->Owner().IsActive(); });
    ASSERT_NE(shown, markers.end());
    // Reads the material afresh at each call, so the same function serves before painting, after
    // it and after the restore. It captures the marker itself and not the iterator.
    const auto worn = [body = *shown] { return body->Owner().Get<MeshRenderer>().MaterialOf(body->id).color; };
    const Color stock = worn();

    // With one paint in the palette, the random choice has a known result.
    Hub().painter->CarColors = {kPink};
    // The backup has to come before painting, or the restore would bring back pink.
    car.BackupMaterials();
    car.PaintCar({});
    EXPECT_EQ(worn(), kPink.col);
    car.RestoreMaterials();
    EXPECT_EQ(worn(), stock);
}

}  // namespace
}  // namespace kv
