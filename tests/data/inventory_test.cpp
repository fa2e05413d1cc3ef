/*
 * Exercises the containers that hold a player's cars, details, boxes, store offers and career,
 * through the hub that HubTest runs. Most tests change a container in memory, save, restart and
 * compare what comes back, field by field or as the JSON that Texts() makes. A change reaches the
 * stored keys only when its container is marked as changed and Save() runs, so tests that edit the
 * lists by hand set the mark themselves. Damaged and older data is planted by the function given
 * to Restart().
 */
#include <set>

#include "core/game_events.h"
#include "data/balance/balance_manager.h"
#include "data/balance/balance_tables.h"
#include "data/car_catalogue.h"
#include "data/inventory/legacy/player_resource_data.h"
#include "data/inventory/player_data_manager.h"
#include "data/support.h"
#include "engine/base/containers.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "support/hub_test.h"
#include "vehicles/car_setup.h"

namespace kv {
namespace {

using namespace Enums;
using testing::ElementsAre;
using testing::HasSubstr;
using Model = AwalibleVehicles;

class InventoryTest : public HubTest {
protected:
    static PlayerVehicleData& Cars() { return Inventory().playerVehicleData; }
    static PlayerDetailData& Details() { return Inventory().playerDetailData; }
    static PlayerBoxData& Boxes() { return Inventory().playerBoxData; }
    static PlayerStoreDetailsData& Offers() { return Inventory().playerStoreDetailsData; }
    static PlayerCareerData& Career() { return Inventory().PlayerCareerData; }

    static const CareerSeasonMission& Mission(int index) {
        return BalanceManager::Career().FindSeason("Chapter0.RaceSeason0")->missions[index];
    }

    /// What is in memory, as it would be stored.
    static std::map<std::string_view, std::string> Texts() {
        std::map<std::string_view, std::string> texts;
        for (const PlayerDataItems* container :
             std::initializer_list<PlayerDataItems*>{&Cars(), &Details(), &Boxes(), &Offers(), &Career()}) {
            texts[container->Key()] = ToJson(*container, {.enums = EnumForm::Name});
        }
        return texts;
    }

    // Leaves a change in all five containers and stores them together. The values return in the
    // spelling test: one upgrade gives installedTuningSteps 1, and the two cups give cupsCount 2.
    static void GetSomeOfEverything() {
        Cars().AddVehicle(Model::Okari, Setup::Drift);
        Details().AddDetail({DetailMainInfo{DetailType::Chassis, Klass::K2, Setup::Rally, Grade::G4}})[0]->Upgrade();
        Boxes().AddBox(BoxType::shop_2);
        Offers().CreateNewDetails();
        Career().MissionComplete(Mission(0), 2);
        Inventory().Save();
    }

    static void ExpectCarsCanRace() {
        ASSERT_TRUE(Cars().GetVehicle());
        for (const auto& car : Cars().data) {
            // The set drops repeats, so six details with two of one type count as five and fail.
            std::set<DetailType> types;
            for (const auto& detail : car->installedDetails) types.insert(detail->detailMainInfo().type);
            EXPECT_EQ(types.size(), 6u) << car->vehicleData.name;
        }
        // An empty id finds the details that lie free. All details less the free ones must be six
        // per car, 18 for three cars, so none may belong to a car that is gone or sit on a car as
        // a seventh.
        EXPECT_EQ(Details().data.size() - Details().FindInstalledDetails("").size(), Cars().data.size() * 6);
    }
};

TEST_F(InventoryTest, ANewPlayerHasThreeCarsThatSurviveACrashDuringBoot) {
    std::vector<std::pair<Model, Enums::Setup>> cars;
    for (const auto& car : Cars().data) cars.emplace_back(car->vehicleName, car->setup);
    EXPECT_THAT(cars, ElementsAre(std::pair(Model::Pipit, Setup::Race), std::pair(Model::Stroud, Setup::Drift),
                                  std::pair(Model::Yarrow, Setup::Rally)));
    EXPECT_EQ(Cars().GetVehicle(), Cars().data.front());
    EXPECT_THAT(Cars().lastCarId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    ExpectCarsCanRace();

    // The first launch has already done its conversion and stored the cars with their details.
    // Boxes and career have not changed, so there is no key for them yet.
    EXPECT_EQ(Prefs::GetInt("DataConvertStatus"), 1);
    EXPECT_TRUE(Prefs::Has("PlayerVehiclesData") && Prefs::Has("PlayerDetailsData"));
    EXPECT_FALSE(Prefs::Has("PlayerBoxesData") || Prefs::Has("PlayerCareerData"));

    const auto before = Texts();
    CrashAndRestart();
    EXPECT_EQ(Texts(), before);
}

TEST_F(InventoryTest, GoodsAreStoredWithTheirPaymentAndOnlyOnce) {
    ASSERT_TRUE(Player().BuyItem(1500));
    GetSomeOfEverything();
    const auto before = Texts();
    CrashAndRestart();
    EXPECT_EQ(Texts(), before);
    EXPECT_EQ(Player().GetMoney(), 18500);
    EXPECT_EQ(Boxes().data.front()->LootBoxRef->boxType, BoxType::shop_2);

    // With the key removed behind the container's back, its return tells whether Save() wrote it.
    // An unmarked container is skipped, and marking one box is enough to have its container
    // written.
    Prefs::Delete("PlayerBoxesData");
    Inventory().Save();
    EXPECT_FALSE(Prefs::Has("PlayerBoxesData"));
    Boxes().data.front()->MarkChanged();
    Inventory().Save();
    EXPECT_TRUE(Prefs::Has("PlayerBoxesData"));
}

TEST_F(InventoryTest, StoredTextsHaveTheirFixedSpelling) {
    GetSomeOfEverything();
    // Member order and odd spellings such as mettalic are part of the stored form, so a renamed or
    // moved member shows up here. The chassis ID begins with the Cyrillic letter U+0421, which
    // looks like a Latin C but does not equal it. That row is an ordinary literal because a raw
    // one would not turn the escape into the letter.
    const std::pair<const char*, const char*> expected[] = {
        {"PlayerVehiclesData", R"("vehicleName":"Okari","setup":"Drift","vehicleStyling":{"stylingParts":{"Body":)"
                               R"({"stylingPartItemsHave":[0],"stylingPartItemInSet":[0,0,0]},"Roof":)"},
        {"PlayerVehiclesData", R"("currentStylingSet":0,"carColors":[{"mettalic":)"},
        {"PlayerDetailsData",
         "{\"ID\":\"\u0421hassis.K2.G4.Rally\",\"DateAdded\":0,\"installedOn\":\"\","
         R"("installedTuningSteps":1,"maxTuningSteps":)"},
        {"PlayerDetailsData", R"("detailEffects":[{"effectTarget":"Mass","effectValue":)"},
        {"PlayerBoxesData", R"({"data":[{"boxType":"shop_2","count":1,"dateAdded":-)"},
        {"PlayerStoreDetailsData", R"({"resetTime":"2030-01-01T)"},
        {"PlayerStoreDetailsData", R"("data":[{"wasGet":false,"detail":{"ID":)"},
        {"PlayerCareerData", R"({"data":[{"missionID":"Chapter0.RaceSeason0.M0","cupsCount":2}]})"},
    };
    for (const auto& [key, text] : expected) EXPECT_THAT(Prefs::GetString(key), HasSubstr(text));
}

TEST_F(InventoryTest, ALongListOfDetailsIsStoredExactlyAsItIsAfterEveryKindOfChange) {
    const std::vector<Detail> kinds = BalanceManager::Details().GetDetails({});
    for (int i = 0; i < 600; ++i) Details().AddDetail(i % 3 ? "" : Cars().data.front()->id, {kinds[i % Count(kinds)]});
    // However Save() puts a long text together, it must match one made afresh from memory, so no
    // piece of an earlier save may linger.
    const auto expectStoredAsInMemory = [] {
        Inventory().Save();
        EXPECT_EQ(Prefs::GetString("PlayerDetailsData"), ToJson(Details(), {.enums = EnumForm::Name}));
    };
    expectStoredAsInMemory();

    // The changes build on one another, each meeting the list as the one before left it. Between
    // them they edit items, let a nested list grow and shrink back, change the order and add an
    // equal copy.
    const std::vector<std::function<void(PlayerDetails&)>> changes = {
        [](PlayerDetails& owned) { owned[5]->Upgrade(); },
        [](PlayerDetails& owned) { owned[7]->installedOn = owned[8]->installedOn = "a car"; },
        [](PlayerDetails& owned) {
            owned[9]->detailEffects.push_back({Enums::DriveEffect::Mass, -3});
        },
        [](PlayerDetails& owned) { owned[9]->detailEffects.pop_back(); },  // As it was when stored before.
        [](PlayerDetails& owned) { std::reverse(owned.begin(), owned.end()); },
        [](PlayerDetails& owned) { owned.push_back(std::make_shared<PlayerDetail>(*owned.front())); },
        [](PlayerDetails& owned) { owned.front()->ID = "Engine.K1.G1.Race"; },
    };
    for (const auto& change : changes) {
        change(Details().data);
        // Writing straight into the list does not go through the container, and Save() passes over
        // a container that is not marked.
        Details().waitForSave = true;
        expectStoredAsInMemory();
    }
    Details().TerminateDetail(*Details().data[3]);
    expectStoredAsInMemory();
    Details().data.clear();
    Details().waitForSave = true;
    expectStoredAsInMemory();
}

TEST_F(InventoryTest, ConversionCopiesLooksIntoTheFirstSet) {
    auto old = std::make_shared<VehicleUtility::CarSetup>();
    old->vehicleName = Model::Bronar;
    // The five parts wear different numbers, so each shows where it lands: places 1 to 5 are Body,
    // Hood, Roof, Wheels and Spoiler. AllCarDetails has an order of its own that begins with Body
    // and Hood.
    old->currentItems = {0, 2, 3, 1, 5, 4, 0};
    old->AllCarDetails = {{{true, false, true}}, {{true, true}}};
    old->carColor = {{0.25f, 0.5f, 0.75f, 1.0f}, 0.1f, 0.2f};
    Saved().vehiclesData.push_back(old);
    // Without the new key the next launch converts the old record again, which yields the three
    // starters and this car.
    Restart([] { Prefs::Delete("PlayerVehiclesData"); });

    ASSERT_EQ(Cars().data.size(), 4u);
    EXPECT_EQ(Cars().data[3]->setup, Setup::Race);
    const VehicleStylingData& styling = Cars().data[3]->vehicleStyling;
    using enum StylingPart;
    EXPECT_THAT(styling.stylingParts.at(Body).stylingPartItemsHave, ElementsAre(0, 2));
    EXPECT_THAT(styling.stylingParts.at(Hood).stylingPartItemsHave, ElementsAre(0, 1));
    // Roof had no flags and still gets its first item. The worn items are copied as they are, so
    // Roof wears 1 though only 0 is owned.
    EXPECT_THAT(styling.stylingParts.at(Roof).stylingPartItemsHave, ElementsAre(0));
    EXPECT_EQ(styling.StylingDetailsForSet(),
              (EnumMap<StylingPart, int>{{Body, 2}, {Hood, 3}, {Roof, 1}, {Wheels, 5}, {Spoiler, 4}}));
    EXPECT_EQ(styling.StylingDetailsForSet(1).at(Body), 0);

    const CarModel& stock = CarCatalogue::Find(Model::Bronar);
    EXPECT_TRUE(styling.carColors[0].GetColor().Equal(old->carColor));
    EXPECT_TRUE(styling.carColors[1].GetColor().Equal(stock.stockCarColor));
    EXPECT_TRUE(styling.wheelsColors[0].GetColor().Equal(stock.stockWheelsColor));
}

TEST_F(InventoryTest, JunkUnderOneKeyIsKeptAndCostsNoOtherRecord) {
    for (const std::string key : {"PlayerVehiclesData", "PlayerDetailsData", "PlayerBoxesData",
                                  "PlayerStoreDetailsData", "PlayerCareerData", "DataConvertStatus"}) {
        SCOPED_TRACE(key);
        GetSomeOfEverything();
        const auto before = Texts();
        Restart([&key] { Prefs::SetString(key, "{\"data\":[7"); });

        EXPECT_EQ(Prefs::GetString(key + ".damaged"), "{\"data\":[7");
        ExpectCarsCanRace();
        for (const auto& [other, text] : Texts()) {
            // When the cars are lost, the details installed on them come free, so that text may
            // differ too. For DataConvertStatus no container is excused, and all five must be
            // unchanged.
            const bool freed = key == "PlayerVehiclesData" && other == "PlayerDetailsData";
            EXPECT_TRUE(other == key || freed || text == before.at(other)) << other;
        }
    }
}

TEST_F(InventoryTest, SenselessValuesAreMendedOnLoad) {
    // These texts are valid JSON with impossible contents, among them a last car that does not
    // exist, two cars with one id, a styling set out of range, two engines on one car and a
    // negative count.
    Restart([] {
        Prefs::SetString("PlayerVehiclesData", R"({"lastCarId":"gone","data":[
            {"id":"a","vehicleName":"Tansu","setup":"Race","vehicleStyling":{"currentStylingSet":9,"carColors":[]}},
            {"id":"a","vehicleName":"Skarn","setup":"Drift"},{"setup":"Rally"}]})");
        Prefs::SetString("PlayerDetailsData", R"({"data":[
            {"ID":"Engine.K1.G5.Race","installedOn":"a","installedTuningSteps":2147483647,"maxTuningSteps":4,
             "detailEffects":[{"effectTarget":"EnginePower","effectValue":2147483647}]},
            {"ID":"Engine.K1.G2.Race","installedOn":"a"}]})");
        Prefs::SetString("PlayerBoxesData",
                         R"({"data":[{"boxType":"free","count":1},{"boxType":"shop_1","count":-4}]})");
        Prefs::SetString("PlayerStoreDetailsData", R"({"resetTime":"2031-01-01T00:00:00Z","data":[{}]})");
    });

    ExpectCarsCanRace();
    const PlayerVehicle& first = *Cars().GetVehicle();
    EXPECT_EQ(first.vehicleName, Model::Tansu);
    EXPECT_EQ(first.vehicleStyling.StylingDetailsForSet().size(), 5u);
    EXPECT_EQ(first.installedDetails.front()->installedTuningSteps, 4);
    // An effect as large as an int can hold must not wrap the sum round to a negative rating.
    EXPECT_GT(first.GetRatingSum(), 0);
    EXPECT_EQ(Details().data[1]->installedOn, "");

    Boxes().AddBox(BoxType::shop_1);
    // One free box and the one just added. Had the stored -4 been kept, the count would be 1 - 4 +
    // 1 = -2.
    EXPECT_EQ(Boxes().GetBoxCount(), 2);
    EXPECT_TRUE(Boxes().data.front()->LootBoxRef->prizeList.empty());
    EXPECT_TRUE(Offers().data.empty());
    EXPECT_LT(Offers().resetTime, Sim().Now());
}

TEST_F(InventoryTest, ANewCarNeverTakesAnIdInUse) {
    const RandomGenerator luck = Random::Generator();
    const auto first = Cars().AddVehicle(Model::Skarn, Setup::Race);
    // Putting the generator back makes the second car draw the same numbers as the first, so an
    // unchecked id would come out equal.
    Random::Generator() = luck;
    const auto second = Cars().AddVehicle(Model::Skarn, Setup::Undefined);

    EXPECT_NE(second->id, first->id);
    EXPECT_EQ(Cars().GetVehicle(), second);
    EXPECT_TRUE(second->installedDetails.empty());
    EXPECT_FALSE(Cars().GetVehicle("nobody's"));
}

TEST_F(InventoryTest, BoxesAreCountedByKind) {
    int changes = 0;
    // Five changes are counted in the end: four boxes taken in and one entry removed. The stranger
    // and the free box announce nothing.
    GameEvents::OnBoxCountChanged.Subscribe(&Hub(), [&changes] { ++changes; });
    Boxes().AddBox(BoxType::daily_1);
    Boxes().AddBox(BoxType::shop_1);
    MoveClock(60);
    Boxes().AddBox(BoxType::shop_1);
    ASSERT_EQ(Boxes().data.size(), 2u);
    PlayerBox& box = *Boxes().data[1];
    EXPECT_EQ(box.dateAdded, Sim().Now().ToBinary());
    EXPECT_EQ(Boxes().GetBoxCount(), 3);

    // A copy has equal contents but is not the object in the list, so removing it changes nothing.
    PlayerBox stranger = box;
    Boxes().RemoveBox(stranger);
    Boxes().AddBox(BoxType::free);
    EXPECT_THAT(Log::RecentErrors(), ElementsAre(HasSubstr("free")));
    EXPECT_EQ(Boxes().GetBoxCount(), 3);

    // Removing an entry takes all its boxes, here two of the three. The entry itself stays at
    // zero, which keeps the reference valid and lets the next shop box be counted in the same
    // object.
    Boxes().RemoveBox(box);
    EXPECT_EQ(Boxes().GetBoxCount(), 1);
    Boxes().AddBox(BoxType::shop_1);
    EXPECT_EQ(box.count, 1);
    EXPECT_EQ(changes, 5);
}

TEST_F(InventoryTest, NoMoreBoxesOfAKindAreTakenInThanALaunchKeeps) {
    Restart([] { Prefs::SetString("PlayerBoxesData", R"({"data":[{"boxType":"shop_1","count":1000000}]})"); });
    PlayerBox& box = *Boxes().data.front();
    ASSERT_EQ(box.count, PlayerBoxData::kMostBoxes);
    EXPECT_FALSE(Boxes().HasRoomFor(BoxType::shop_1));
    EXPECT_TRUE(Boxes().HasRoomFor(BoxType::shop_2));

    // At the limit a further box is dropped. If it were taken in, the next launch would cut the
    // count again and the texts would differ.
    Boxes().AddBox(BoxType::shop_1);
    EXPECT_EQ(box.count, PlayerBoxData::kMostBoxes);
    Inventory().Save();
    const auto before = Texts();
    Restart();
    EXPECT_EQ(Texts(), before);
}

TEST_F(InventoryTest, OnlyABetterMissionResultCounts) {
    EXPECT_TRUE(Career().MissionComplete(Mission(0), 2));
    EXPECT_FALSE(Career().MissionComplete(Mission(0), 2));
    EXPECT_FALSE(Career().MissionComplete(Mission(0), 1));
    EXPECT_TRUE(Career().MissionComplete(Mission(2), 1));
    Inventory().Save();
    EXPECT_TRUE(Career().MissionComplete(Mission(0), 3));
    EXPECT_TRUE(Career().waitForSave);
    // The 3 replaces the earlier 2 instead of joining it, so the season has 3 + 1 = 4 cups.
    EXPECT_EQ(Career().GetCupsCountForSeason("Chapter0.RaceSeason0"), 4);
    EXPECT_EQ(Career().GetCupsCountForSeason("no season"), 0);
}

TEST_F(InventoryTest, AnOfferHandsOverItsOwnDetail) {
    const StoreBalance::Details& shop = BalanceManager::Store().details;
    Offers().CreateNewDetails();
    Offers().CreateNewDetails();
    EXPECT_EQ(Offers().resetTime, Sim().Now().AddSeconds(shop.timeReset));
    ASSERT_EQ(Offers().data.size(), shop.detailCards.size());

    const auto offered = Offers().data[2]->detail;
    Offers().data[2]->GivePlayer();
    // Pointers are compared here, so the player gets the offered object itself and not a copy.
    EXPECT_THAT(Details().FindInstalledDetails(""), ElementsAre(offered));
    Details().TerminateDetail(*offered);
    Details().TerminateDetail(*offered);
    EXPECT_EQ(Details().data.size(), 18u);
}

TEST_F(InventoryTest, PatternsDrawOnlyDetailsThatExistAndFit) {
    Cars().data.clear();
    Cars().AddVehicle(Model::Skarn, Setup::Drift);
    Cars().AddVehicle(Model::Okari, Setup::Undefined);
    const auto drawn = [](std::string_view pattern) {
        std::set<std::string> ids;
        // Many draws are needed to see every outcome. With 15 equally likely ones, the chance that
        // 300 draws miss any is below one in ten million.
        for (int i = 0; i < 300; ++i) ids.insert(DetailMainInfo::GetMainInfoFromString(pattern).GetID());
        return ids;
    };
    // The two cars bring in K3 and K6. Drift is the only setup among them, since an undefined one
    // adds nothing, so it holds for both classes.
    EXPECT_THAT(drawn("Wheel.G5.Current"), ElementsAre("Wheel.K3.G5.Drift", "Wheel.K6.G5.Drift"));
    // The words may come in any order, several grades are alternatives, and a class or setup
    // spelled out prevails over those of the cars.
    EXPECT_THAT(drawn("Current.Race.K1.Engine.G3.G4.Last1Klass"),
                ElementsAre("Engine.K1.G3.Race", "Engine.K1.G4.Race"));
    EXPECT_EQ(drawn("Engine.K2").size(), 15u);

    Cars().data.erase(Cars().data.begin());
    EXPECT_THAT(drawn("Wheel.G1.Current"), ElementsAre("Wheel.K6.G1.Drift", "Wheel.K6.G1.Race", "Wheel.K6.G1.Rally"));
    EXPECT_TRUE(Details().AddDetail({DetailMainInfo()}).empty());
}

TEST_F(InventoryTest, ADetailDrawsItsValuesOnceAndGainsTenAStep) {
    using Effect = Enums::DriveEffect;
    const Detail record{"Wheel.K4.G5.Rally", {{Effect::Grip, {100, 400}}, {Effect::EnginePower, {40, 40}}}, {{3, 1}}};
    std::set<int> grips;
    for (int i = 0; i < 100; ++i) grips.insert(PlayerDetail(record).GetDriveEffects().at(Effect::Grip));
    EXPECT_THAT(grips, ElementsAre(100, 200, 300, 400));

    PlayerDetail detail(record);
    // Fixing the drawn value makes the sums certain. Five upgrades stop at the maximum of 3 steps,
    // so Grip ends at 100 + 3 * 10 = 130 and EnginePower at 40 + 30 = 70.
    detail.detailEffects[0].effectValue = 100;
    for (int i = 0; i < 5; ++i) detail.Upgrade();
    EXPECT_EQ(detail.GetDriveEffects(), (DriveEffects{{Effect::Grip, 130}, {Effect::EnginePower, 70}}));
    EXPECT_EQ(detail.GetRatingSum(), 26 + 35 + 35);
    EXPECT_EQ(detail.detailMainInfo(), (DetailMainInfo{DetailType::Wheel, Klass::K4, Setup::Rally, Grade::G5}));
    EXPECT_EQ(DetailMainInfo::GetDetailInfoByID("Junk"), DetailMainInfo());
}

TEST_F(InventoryTest, ItemValuesMarkTheirContainer) {
    PlayerResourceData resources;
    resources.Cash.SetValue(1);
    // Until the creation step below has run, the items are not tied to the container and do not
    // mark it.
    EXPECT_FALSE(resources.waitForSave);
    resources.ActionAfterContainerCreation();
    resources.XP.SetValue(7);
    EXPECT_TRUE(resources.waitForSave);
    // Cash reads 10000 and not 1, because the creation step puts the starting amounts over what
    // was set before.
    EXPECT_EQ(ToJson(resources),
              R"({"Cash":{"_value":10000},"Crystals":{"_value":5},"Instruments":{"_value":0},"XP":{"_value":7}})");
}

TEST_F(InventoryTest, EveryKindOfItemHasItsPictureAndTexts) {
    const Support& support = *Hub().Support;
    std::vector<std::string> texts;
    for (const auto grade : EnumValues<Grade>()) texts.push_back(support.allGrades.Find(grade).term());
    for (const auto klass : EnumValues<Klass>()) EXPECT_TRUE(support.allKlasses.Find(klass).KlassSprite);
    for (const auto type : EnumValues<DetailType>()) {
        const auto entry = support.allDetailTypes.Find(type);
        EXPECT_TRUE(entry.DetailIcon);
        texts.insert(texts.end(), {entry.nameTerm(), entry.descriptionTerm()});
    }
    for (const auto& setup : support.allSetups.GetAllSetups())
        texts.insert(texts.end(), {setup.term(), setup.descTerm()});
    for (const auto& box : support.allBoxes.GetAllBoxes()) texts.insert(texts.end(), {box.term(), box.description()});
    for (const auto& mode : support.allGameModes.GetAllModes()) {
        texts.insert(texts.end(), {mode.modeTerm(), mode.modeDescTerm()});
    }
    for (const auto& chapter : BalanceManager::Career().careerChapters) {
        for (const auto* season : chapter.GetSeasons()) texts.push_back(Localization::Translate(season->GetName()));
    }

    EXPECT_THAT(texts, testing::Each(testing::Ne("")));
    // The lookups above are what would add to these two lists, so they are checked last.
    EXPECT_THAT(Localization::MissingTerms(), testing::IsEmpty());
    EXPECT_THAT(Log::RecentErrors(), testing::IsEmpty());
    EXPECT_FALSE(support.allBoxes.Find(BoxType::free).icon);
}

}  // namespace
}  // namespace kv
