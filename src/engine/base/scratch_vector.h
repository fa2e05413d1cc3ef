#pragma once

#include <cstddef>
#include <vector>

namespace kv {

/// Blocks that are reused instead of being handed back to the heap. Each thread has its own.
namespace ScratchMemory {

void* Take(std::size_t bytes);
void GiveBack(void* block, std::size_t bytes);

}  // namespace ScratchMemory

template <class T>
struct ScratchAllocator {
    using value_type = T;

    ScratchAllocator() = default;
    template <class Other>
    ScratchAllocator(const ScratchAllocator<Other>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(ScratchMemory::Take(Bytes(count))); }
    void deallocate(T* items, std::size_t count) { ScratchMemory::GiveBack(items, Bytes(count)); }
    bool operator==(const ScratchAllocator&) const = default;

private:
    // T is often a pointer, whose size is the one meant here.
    static std::size_t Bytes(std::size_t count) { return count * sizeof(T); }  // NOLINT(bugprone-sizeof-expression)
};

/// For a list that is made and dropped within every frame: once warm, it costs no allocation.
template <class T>
using ScratchVector = std::vector<T, ScratchAllocator<T>>;

}  // namespace kv
