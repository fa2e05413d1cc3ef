#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "content/kit/kit.h"
#include "content/scenes/warm_up.h"
#include "content/screens/menus/menu_screens.h"
#include "content/tracks/track_picture.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"
#include "world/all_levels.h"

namespace kv {
namespace {

/// Behind a canvas of its own, in drawn frames, as behind the logo.
class WarmUpTest : public EngineTest {
protected:
    explicit WarmUpTest(double budget) {
        Screen::SetSize({64, 36});
        App().SetDrawing(true);
        RectTransform::Create(kit::NewCanvas(nullptr, "Logo"), "Warm-up").Owner().Add<WarmUp>(0.0f, budget);
        for (const LevelTargetResults& level : AllLevels::Shared().levels) {
            const bool onPoster =
                std::find(kPosterTracks.begin(), kPosterTracks.end(), level.levelID) != kPosterTracks.end();
            (onPoster ? posters : others).push_back(level.levelID);
        }
    }

    /// Tidying between frames lets go of pictures that nothing drew, to be made again from their files.
    static bool AllMade(const std::vector<std::string>& tracks) {
        return std::all_of(tracks.begin(), tracks.end(),
                           [](const std::string& id) { return TrackPicture(id)->WasPainted(); });
    }

    /// The pictures are worked out on threads of their own, which the frames do not wait for.
    void FramesUntilMade(const std::vector<std::string>& tracks) {
        for (int frame = 0; frame < 20'000 && !AllMade(tracks); ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::vector<std::string> posters;
    std::vector<std::string> others;
};

class WarmUpWithoutBudget : public WarmUpTest {
protected:
    WarmUpWithoutBudget() : WarmUpTest(0.0) {}
};

class WarmUpWithTime : public WarmUpTest {
protected:
    WarmUpWithTime() : WarmUpTest(kInfinity) {}
};

TEST_F(WarmUpWithoutBudget, MakesThePicturesOfTheFirstScreensAndLeavesTheOthersForWhenTheyAreShown) {
    ASSERT_EQ(posters.size(), kPosterTracks.size());
    FramesUntilMade(posters);
    EXPECT_TRUE(AllMade(posters));
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (const std::string& id : others) EXPECT_FALSE(TrackPicture(id)->WasPainted()) << id;
}

TEST_F(WarmUpWithTime, MakesEveryTracksPicture) {
    std::vector<std::string> all = posters;
    all.insert(all.end(), others.begin(), others.end());
    FramesUntilMade(all);
    EXPECT_TRUE(AllMade(all));
}

}  // namespace
}  // namespace kv
