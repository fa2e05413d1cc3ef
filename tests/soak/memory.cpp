#include <malloc.h>

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/render/passes/renderer.h"
#include "playtest/race_driving.h"
#include "playtest/race_start.h"
#include "soak/screen_checks.h"
#include "soak/trial.h"
#include "world/all_levels.h"

/// Defined only under the address sanitizer, which replaces the C library's heap.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace kv::Soak {
namespace {

constexpr int kFrameRate = 30;
constexpr glm::ivec2 kScreenSize{640, 360};
/// The races go round the same tracks at least this often. The first rounds fill the caches.
constexpr int kFewestRounds = 4;
constexpr int kWarmUpRounds = 2;
/// Prizes, tasks and glyphs add a little; a scene that stayed behind would add megabytes.
constexpr int kMostGrowthKb = 1024;

int HeapKb() {
    const auto heap = mallinfo2();
    const bool sanitized = __sanitizer_get_current_allocated_bytes != nullptr;
    return static_cast<int>((sanitized ? __sanitizer_get_current_allocated_bytes() : heap.uordblks + heap.hblkhd) /
                            1024);
}

/// From the garage and back, with a frame of each drawn so that the graphics driver's share counts too.
void Race(Playthrough& game, const LevelTargetResults& level, GameModes mode) {
    StartSandboxRace(level.levelID, mode, StarterCar(SetupFor(level, mode)));
    DriveRace(game);
    game.Until(Phase::finish);
    Graphics::Screenshot();
    FindWayHome(game);
    Graphics::Screenshot();
}

}  // namespace

void RunRaces(Trial& trial) {
    const auto& levels = AllLevels::Shared().levels;
    const int round = std::clamp(trial.count / kFewestRounds, 1, Count(levels));
    const int firstLevel = trial.random.Range(0, Count(levels));

    Playthrough game({.dataFolder = trial.folder, .seed = trial.seed, .fps = kFrameRate});
    Screen::SetSize(kScreenSize);
    game.Until(Phase::garage);
    // A software rasteriser keeps memory for as many parts of a frame as ever waited for it at once, and how many did
    // depends on how busy the machine was. Whole frames keep what it holds the same from race to race.
    Renderer::Get();
    Gpu::HandOverEvery(0);

    std::vector<int> heap;
    for (int race = 0; race < trial.count; ++race) {
        const LevelTargetResults& level = levels[(firstLevel + race % round) % Count(levels)];
        Race(game, level, level.Targets[race % round % Count(level.Targets)].Mode);
        heap.push_back(HeapKb());
        Log::Info("race {}, {}: {} kB", race + 1, level.levelID, heap.back());
    }

    // The same place in a round is compared with itself, since what is cached depends on the last track.
    const int last = trial.count - 1;
    const int warm = std::min(last, (kWarmUpRounds - 1) * round + last % round);
    Require(heap[last] - heap[warm] <= kMostGrowthKb, "the heap grew from {} to {} kB", heap[warm], heap[last]);
    trial.tally[fmt::format("kB of heap after race {:>3}", warm + 1)] = heap[warm];
    trial.tally[fmt::format("kB of heap after race {:>3}", last + 1)] = heap[last];
}

}  // namespace kv::Soak
