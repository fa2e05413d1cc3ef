/*
 * Serves scratch blocks from one pool per thread, so a block must go back on the thread that took
 * it, with the same size.
 */
#include "engine/base/scratch_vector.h"

#include <memory_resource>

namespace kv::ScratchMemory {
namespace {

constexpr std::size_t kLargestBlock = 64 * 1024;

thread_local std::pmr::unsynchronized_pool_resource pool({.largest_required_pool_block = kLargestBlock});

}  // namespace

void* Take(std::size_t bytes) {
    return pool.allocate(bytes);
}

void GiveBack(void* block, std::size_t bytes) {
    pool.deallocate(block, bytes);
}

}  // namespace kv::ScratchMemory
