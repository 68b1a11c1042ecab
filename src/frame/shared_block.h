// Private blocks shared by the objects that copy them.
//
// An object class keeps its resources in one heap block reached through a
// pointer member. Copying or assigning an object makes the target share the
// source's block; the block counts its owners and is destroyed (with its
// resources) exactly once, by the last owner to let go of it.
#pragma once

#include <atomic>

namespace pictorel::frame {

// Base of a shared block: the count of the objects that hold it.
struct SharedBlock {
    std::atomic<int> owners{1};
};

// Adds an owner to `block` (which may be null).
template <class Block>
Block* shareBlock(Block* block) noexcept
{
    if (block != nullptr) block->owners.fetch_add(1, std::memory_order_relaxed);
    return block;
}

// Drops one owner of `block` and destroys it when that was the last one;
// the caller's pointer becomes null.
template <class Block>
void releaseBlock(Block*& block) noexcept
{
    Block* b = block;
    block = nullptr;
    if (b != nullptr && b->owners.fetch_sub(1, std::memory_order_acq_rel) == 1) delete b;
}

// Assignment: `target` shares `source` from now on; self-assignment (or two
// objects that already share one block) changes nothing.
template <class Block>
void assignBlock(Block*& target, Block* source) noexcept
{
    if (target == source) return;
    shareBlock(source);
    releaseBlock(target);
    target = source;
}

}  // namespace pictorel::frame
