/*
 * Steers glibc's allocator so that freed memory goes back to the system at chosen moments; without
 * glibc the settings and the trim do nothing. Two process-wide counts of live guard objects decide
 * which mmap threshold holds and whether freed bytes are added up towards a trim.
 */
#include "engine/base/heap.h"

#include <algorithm>
#include <atomic>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kv {
namespace {

constexpr std::size_t kBigBlock = 128 * 1024;
constexpr std::size_t kFreedBetweenHandbacks = 4 << 20;

// The heap's settings belong to the process, not to one run of the application.
std::atomic<std::size_t> keptUnder{0};
std::atomic<int> bigBlocksFromSystem{0};
std::atomic<int> handingBack{0};
std::atomic<std::size_t> freedSinceHandback{0};

void SetThreshold(std::size_t bytes) {
#ifdef __GLIBC__
    // Setting it by hand also stops glibc from moving the threshold by itself.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
#else
    static_cast<void>(bytes);
#endif
}

}  // namespace

void HandBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void OneHeapForEveryThread() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

bool FreeMemoryGrowth::WorthHandingBack(std::size_t freeBytes) {
    // The first call passes. With a margin of 10 and 50 free at the last hand-back, 55 is refused,
    // 30 is refused and lowers the mark to 30, and 40 then passes.
    if (handedBack && freeBytes < least + margin) {
        least = std::min(least, freeBytes);
        return false;
    }
    HandedBack(freeBytes);
    return true;
}

void FreeMemoryGrowth::HandedBack(std::size_t freeBytes) {
    handedBack = true;
    least = freeBytes;
}

std::size_t FreeMemoryGrowth::HeapFreeBytes() {
#ifdef __GLIBC__
    return mallinfo2().fordblks;
#else
    return 0;
#endif
}

void KeepFreedBlocksUnder(std::size_t bytes) {
    keptUnder = bytes;
    // While a BigBlocksFromSystem is alive the size is only stored; the destructor of the last one
    // applies it if it is above kBigBlock.
    if (bytes > 0 && bigBlocksFromSystem == 0) SetThreshold(bytes);
}

BigBlocksFromSystem::BigBlocksFromSystem() {
    // Only the first of several nested guards acts, and only to lower a larger threshold.
    if (bigBlocksFromSystem++ == 0 && keptUnder > kBigBlock) SetThreshold(kBigBlock);
}

BigBlocksFromSystem::~BigBlocksFromSystem() {
    if (--bigBlocksFromSystem == 0 && keptUnder > kBigBlock) SetThreshold(keptUnder);
}

HandingBack::HandingBack() {
    if (handingBack++ == 0) freedSinceHandback = 0;
}

HandingBack::~HandingBack() {
    --handingBack;
}

void HandingBack::Freed(std::size_t bytes) {
    // With no guard alive the test stops early and nothing is added.
    if (handingBack == 0 || (freedSinceHandback += bytes) < kFreedBetweenHandbacks) return;
    freedSinceHandback = 0;
    HandBackFreedMemory();
}

}  // namespace kv
