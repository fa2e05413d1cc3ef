/*
 * Reports game events through the analytics front and compares the exact text that each service
 * receives. One call can fan out into several events for different services, so the tests filter
 * by service name and also check the order. The last tests turn to the log file itself: how it is
 * rolled over when full and what happens when its path is not a regular file.
 */
#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "engine/platform/device.h"
#include "services/analytics/analytics_log.h"
#include "services/analytics/attribution_id_constants.h"
#include "services/purchases/product.h"
#include "services/services_test.h"

namespace kv {
namespace {

using testing::ElementsAre;
using Words = VORLAN::AnalyticsManager;
using Screen = Words::ParameterScreenTypes;
using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, AnEventReachesOneServiceTypedAndTheOtherAsTextWithItsContext) {
    // The whole file is compared below, so nothing written earlier may remain in it.
    std::filesystem::remove(LogFile());
    Analytics().OnShopProductPurchased(Words::ParameterShopSourceType::tuning, 2.5f, "big_box");

    // The part both lines share, from the product to the two closing braces. Only the service name
    // and the form of the duration differ between them.
    const std::string context =
        R"("product_id":"big_box","player_level":1,"device_model":")" + Device::Model() + R"(","car_name":"Pipit"}})";
    // The first service gets the duration as the number 2.5, the second as the text "2.5".
    EXPECT_EQ(Files::Read(LogFile()),
              R"({"service":"events1","name":"shop_closed","params":{"source":"tuning","duration":2.5,)" + context +
                  "\n" + R"({"service":"events2","name":"shop_closed","params":{"source":"tuning","duration":"2.5",)" +
                  context + "\n");
}

TEST_F(AnalyticsTest, RacesAreAlsoProgressionEventsAndOnlyTheFirstPlaceCompletes) {
    Analytics().OnRaceStarted("Duel", "Coast.cliffs", Words::ParameterRaceTypes::career);
    // Places count from zero, so 1 is second place and is reported as a failure; 0 is the win.
    Analytics().OnRaceFinished("Duel", "Coast.cliffs", 1, 10, 20, false, Words::ParameterRaceTypes::career);
    Analytics().OnRaceFinished("Duel", "Coast.cliffs", 0, 30, 40, true, Words::ParameterRaceTypes::career);

    EXPECT_THAT(Sent("progression"),
                ElementsAre(R"(progression {"status":"start","name":""})", R"(progression {"status":"fail","name":""})",
                            R"(progression {"status":"complete","name":""})"));
    EXPECT_EQ(Sent("events1").back(),
              R"(race_finished {"race_mode":"Duel","race_map":"Coast.cliffs","finish_place":0,"xp_count":30,)"
              R"("cash_count":40,"booster":"True","race_type":"career"})");
}

TEST_F(AnalyticsTest, ScreensAndEventsAreRemembered) {
    Hub().timeSinceStartApp = 4.5f;
    // No screen has been opened yet, so going back sends nothing and the first event is the home
    // screen.
    Analytics().OnBackToLastScreen();
    Analytics().OnScreenChange(Screen::home);
    Analytics().OnScreenChange(Screen::tuning);
    // The click event was sent for the step from home to tuning. This step starts elsewhere and
    // sends only the screen event.
    Analytics().OnScreenChange(Screen::fast_cash);
    Analytics().OnBackToLastScreen();
    Analytics().OnGarageStarted();

    // The 4.5 seconds since the start are sent as "4", whole seconds in text form. Going back from
    // fast_cash opens tuning again.
    EXPECT_THAT(Sent("events1"),
                ElementsAre(R"(screen_open {"screen_name":"home"})",
                            R"(main_menu_click_button {"screen_target":"tuning","seconds_since_applaunch":"4"})",
                            R"(screen_open {"screen_name":"tuning"})", R"(screen_open {"screen_name":"fast_cash"})",
                            R"(screen_open {"screen_name":"tuning"})", "garage {}"));
    // Six events were sent but five are kept, newest first, so the opening of the home screen has
    // dropped out.
    EXPECT_THAT(Analytics().lastEvents,
                ElementsAre("garage", "screen_open", "screen_open", "screen_open", "main_menu_click_button"));
    EXPECT_EQ(Analytics().getLastEventsParameters().back().name, "last_event_n4");
}

TEST_F(AnalyticsTest, PurchasesAreReportedAndSummedInTheProfile) {
    Analytics().UpdateProfile();
    for (const auto& [id, cost] : {std::pair{"a", 1.5f}, {"b", 2.5f}}) {
        // The purchase joins the history before it is reported. Only the first one also sends
        // player_first_purchase.
        Saved().purchaseHistory.push_back({id, cost});
        Analytics().OnPurchase(Saved().purchaseHistory.back(), Words::ParameterPurchaseSourceTypes::shop);
    }
    // A copy, so the receipt set below does not end up in the shared product list.
    Product pack = *Products::Find("crystals_30");
    // Without a receipt nothing is sent; the single revenue event below comes from the second
    // call.
    Analytics().Purchase(pack);
    pack.receipt = "paid";
    Analytics().Purchase(pack);
    Analytics().UpdateProfile();

    EXPECT_THAT(Sent("events1"), ElementsAre(R"(player_purchase {"product":"a","price":1.5,"source":"shop"})",
                                             R"(player_first_purchase {"product":"a"})",
                                             R"(player_purchase {"product":"b","price":2.5,"source":"shop"})",
                                             R"(revenue {"price":1.5,"currency":"USD"})"));
    EXPECT_THAT(Sent("progression"), ElementsAre(testing::HasSubstr(R"("amount":30,"item_type":"crystals_30")")));

    const std::string player =
        R"(profile {"player_level":1,"cash_count":20000,"crystals_count":5,"cars_count":3,"ads_count":0,)";
    // The sum is 1.5 + 2.5 = 4 from the two entries in the history. The pack is missing from it
    // because it was never added there. The first purchase appears only once there is one.
    EXPECT_THAT(Sent("profile"),
                ElementsAre(player + R"("buyer":false,"ad_network":"organic","pay_sum":0,"pay_count":0})",
                            player + R"("buyer":true,"ad_network":"organic","pay_sum":4,"pay_count":2,)"
                                     R"("player_first_purchase":"a"})"));
}

TEST_F(AnalyticsTest, TheStartOfTheAppIsReportedWithTheConfiguredToken) {
    Frames(1);
    // With no token configured, the start is not reported at all.
    EXPECT_THAT(Sent("attribution"), testing::IsEmpty());
    Configure(R"({"serviceIds": {"StartAppEventId": "abc123", "Playtime_5": "five"}})");
    // The start is reported once per launch, so the new token needs another launch to be seen.
    Restart();
    Frames(1);
    EXPECT_EQ(Sent("attribution").back(), "abc123 {}");
    // The key is written "Playtime_5" in the configuration but looked up in lower case.
    EXPECT_EQ(AttributionIdConstants::AttributionEventTokensForPlaytime().at("playtime_5").Value(), "five");
}

TEST_F(AnalyticsTest, AFullLogIsSetAside) {
    // Ten bytes short of the limit, so the next event no longer fits and the log has to be rolled
    // over.
    const std::string full(AnalyticsLog::kMaxBytes - 10, '\n');
    ASSERT_TRUE(Files::Replace(LogFile(), full));
    Analytics().OnGarageStarted();

    // The old log is moved as a whole, neither cut nor extended, and the new one holds just the
    // new event.
    EXPECT_EQ(std::filesystem::file_size(DataFolder() / "analytics.1.jsonl"), full.size());
    EXPECT_THAT(Sent("events1"), ElementsAre("garage {}"));
}

TEST_F(AnalyticsTest, ALogThatIsNoFileIsRefusedAtOnceWithOneLine) {
    // A pipe without a reader can block whoever opens it for writing, and the device has no end
    // when read, so the log must look at the kind of file before using it.
    const std::pair<std::function<void()>, const char*> specials[] = {
        {[&] { ASSERT_EQ(mkfifo(LogFile().c_str(), 0600), 0); }, "it is a pipe"},
        {[&] { std::filesystem::create_symlink("/dev/zero", LogFile()); }, "it is a device"},
        {[&] { std::filesystem::create_directory(LogFile()); }, "it is a folder"},
    };
    for (const auto& [make, why] : specials) {
        std::filesystem::remove_all(LogFile());
        make();
        // A new log for each case, as an earlier one has already given its warning.
        AnalyticsLog log(DataFolder());
        testing::internal::CaptureStderr();
        log.Deliver(AnalyticsService::events1, "garage", {});
        // The second delivery must fail silently; otherwise every event would add a line to the
        // error output.
        log.Deliver(AnalyticsService::events1, "garage", {});
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, testing::HasSubstr(LogFile().string() + ": " + why));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
    std::filesystem::remove_all(LogFile());
}

}  // namespace
}  // namespace kv
