#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "playtest/commands.h"
#include "playtest/playthrough.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

Reply Send(Playthrough& game, std::string_view line) {
    Reply reply = RunCommand(game, line);
    EXPECT_TRUE(reply.value("ok", false)) << line << ": " << reply.dump();
    return reply;
}

// A driver that steers by the reports needs the road to start under the car, and the heading to turn the way the car
// goes: clockwise from above, as a key to the right turns it.
TEST(PlaytestReportsTest, TheRoadRunsFromTheGridAndTheHeadingFollowsTheTurn) {
    const TempFolder folder;
    Playthrough game({.dataFolder = folder.Path()});
    for (const std::string_view line : {"until garage", "race Harbour.quay Drift Stroud Drift", "until prepare",
                                        "tap RacePrepareScreen.Play", "until racing"}) {
        Send(game, line);
    }
    const Reply road = Send(game, "road 2");
    EXPECT_TRUE(road["loop"].get<bool>());
    const Reply& points = road["points"];
    ASSERT_GT(points.size(), 100u);
    for (size_t i = 1; i < points.size(); ++i) {
        const float gap = std::hypot(points[i][0].get<float>() - points[i - 1][0].get<float>(),
                                     points[i][1].get<float>() - points[i - 1][1].get<float>());
        ASSERT_NEAR(gap, 2.0f, 0.1f) << "at point " << i;
        ASSERT_GT(points[i][2].get<float>(), 0.0f);
    }

    const Reply start = Send(game, "state")["race"];
    const auto nearest = [&](float x, float z) {
        float best = INFINITY;
        for (const Reply& point : points)
            best = std::min(best, std::hypot(point[0].get<float>() - x, point[1].get<float>() - z));
        return best;
    };
    EXPECT_LT(nearest(start["position"][0].get<float>(), start["position"][2].get<float>()), 1.0f);
    EXPECT_NEAR(start["heading"].get<float>(), 0.0f, 1.0f);

    Send(game, "key W down");
    Send(game, "wait 3");
    Send(game, "key D down");
    Send(game, "wait 0.3");
    const Reply turned = Send(game, "state")["race"];
    const float heading = turned["heading"].get<float>();
    EXPECT_GT(heading, 3.0f);
    EXPECT_LT(heading, 90.0f);
    Send(game, "wait 0.5");
    // Heading towards +x, clockwise from +z, the car moves that way.
    EXPECT_GT(Send(game, "state")["race"]["position"][0].get<float>(), turned["position"][0].get<float>());
}

}  // namespace
}  // namespace kv
