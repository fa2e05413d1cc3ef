#pragma once

#include <cstddef>

namespace kv {

/// Returns to the system the pages of freed memory that the heap holds, between the blocks still in use as well as at
/// its end. It takes a millisecond or two.
void HandBackFreedMemory();

/// Every thread allocates from the one heap that `HandBackFreedMemory` and the settings below govern, rather than
/// from heaps of their own, each of which keeps what its thread freed and grows its own holes. Call it before the
/// threads start: one that has allocated keeps its heap.
void OneHeapForEveryThread();

/// Tells when the heap's free memory is worth handing back: when clearly more of it is free than after the last hand
/// back. What work that runs again and again frees and then takes again (the rasteriser's from one frame to the
/// next) would only be faulted in anew, a page at a time.
class FreeMemoryGrowth {
public:
    explicit FreeMemoryGrowth(std::size_t margin) : margin(margin) {}

    /// Given the bytes that the heap holds free now; when it says so, they are to be handed back.
    bool WorthHandingBack(std::size_t freeBytes);
    /// They were handed back anyway.
    void HandedBack(std::size_t freeBytes);

    /// What the heap holds free, in all of its arenas, which it walks to count.
    static std::size_t HeapFreeBytes();

private:
    std::size_t margin;
    std::size_t least = 0;  ///< Free since the last hand-back, at the least.
    bool handedBack = false;
};

/// The heap keeps what it frees, for work that allocates and frees much in every frame (see the renderer), and hands
/// blocks of at least this many bytes straight back to the system. 0 leaves the C library's own rules.
void KeepFreedBlocksUnder(std::size_t bytes);

/// While one is alive, blocks of at least 128 KB come from the system and go back to it when freed. Big buffers that
/// are made and let go of in turns, each a little larger than the last (a mesh joined, sorted and then sent to the
/// graphics card), would otherwise leave holes that only smaller blocks can fill, and grow the heap by their sum.
class BigBlocksFromSystem {
public:
    BigBlocksFromSystem();
    ~BigBlocksFromSystem();
    BigBlocksFromSystem(const BigBlocksFromSystem&) = delete;
    BigBlocksFromSystem& operator=(const BigBlocksFromSystem&) = delete;
};

/// While one is alive, memory is handed back each time a few megabytes more have been freed (see `Freed`): for a scene
/// that builds much and lets it go in the same frame, such as scenery that is sent to the graphics card, whose freed
/// pages would otherwise stay resident beside the new ones until the frame is over.
class HandingBack {
public:
    HandingBack();
    ~HandingBack();
    HandingBack(const HandingBack&) = delete;
    HandingBack& operator=(const HandingBack&) = delete;

    /// Counts memory that was just freed.
    static void Freed(std::size_t bytes);
};

}  // namespace kv
