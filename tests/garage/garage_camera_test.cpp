/*
 * Checks where the showroom camera's yaw resets to, how its roof view switches on and off, and
 * which drags turn it.
 */
#include "garage/garage_camera.h"

#include "garage/garage.h"
#include "support/garage_test.h"

namespace kv {
namespace {

class ShowroomCamera : public GarageTest {
protected:
    static GarageCamera& Rig() { return *Router().garage->garageCamera; }
};

TEST_F(ShowroomCamera, ViewsStayWithinTheCurrentTurn) {
    // The reset yaw is 155 within the turn the camera is already in: 400 gives 360 + 155 = 515,
    // and -30 gives 155 - 360 = -205.
    for (const auto& [yaw, reset] : {std::pair(400.0f, 515.0f), std::pair(-30.0f, -205.0f), std::pair(10.0f, 155.0f)}) {
        Rig().dif.x = yaw;
        Rig().resetView();
        EXPECT_EQ(Rig().dif.x, reset);
    }

    Rig().WatchAtRoof(true);
    EXPECT_EQ(Rig().camPositionTarget, Rig().RoofPos);
    // The same call again leaves the roof and goes back to the centre.
    Rig().WatchAtRoof(true);
    EXPECT_TRUE(Rig().Focused);
    EXPECT_EQ(Rig().camPositionTarget, Rig().CenterPosition);
}

TEST_F(ShowroomCamera, OnlyADragBesideThePanelsOrbits) {
    Tap("HomeNew.OpenMyVehicles");
    game->Drag({100.0f, 500.0f}, {200.0f, 500.0f});
    EXPECT_EQ(Rig().dif.x, 155.0f);

    game->Drag({600.0f, 300.0f}, {800.0f, 600.0f});
    // 200 pixels across add 20 degrees to the 155.
    EXPECT_NEAR(Rig().dif.x, 175.0f, 0.5f);
    EXPECT_EQ(Rig().dif.y, 1.0f);
}

}  // namespace
}  // namespace kv
