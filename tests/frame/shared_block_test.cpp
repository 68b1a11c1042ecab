/*
 * One test moves three pointers through sharing, assignment and release, and a count of destructor
 * runs shows that a block dies with its last owner.
 */
#include <gtest/gtest.h>

#include "frame/shared_block.h"

namespace {

int g_destroyed = 0;

struct Block : pictorel::frame::SharedBlock {
    ~Block() { ++g_destroyed; }
};

using pictorel::frame::assignBlock;
using pictorel::frame::releaseBlock;
using pictorel::frame::shareBlock;

TEST(SharedBlock, LastOwnerDestroysOnce)
{
    g_destroyed = 0;
    Block* a = new Block;
    Block* b = shareBlock(a);
    Block* c = new Block;
    assignBlock(c, a);  // c's own block goes, c shares a's
    EXPECT_EQ(g_destroyed, 1);
    assignBlock(c, c);  // self-assignment
    assignBlock(b, a);  // already shared
    // Still a, b and c: the two assignments above leave the count as it was.
    EXPECT_EQ(a->owners.load(), 3);
    releaseBlock(a);
    releaseBlock(c);
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(a, nullptr);
    releaseBlock(b);
    EXPECT_EQ(g_destroyed, 2);
    releaseBlock(b);  // null: nothing
    EXPECT_EQ(g_destroyed, 2);
}

}  // namespace
