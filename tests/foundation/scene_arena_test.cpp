// The scene's arena: what it hands out is aligned as asked, whole and apart from
// everything else it handed out, across many blocks and requests larger than a block.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/scene_arena.h"

namespace ww {
namespace {

struct Request {
    std::size_t size;
    std::size_t alignment;
};

struct Handed {
    unsigned char* bytes;
    std::size_t size;
    unsigned char fill;
};

TEST(SceneArena, HandsOutAlignedRoomThatNoOtherRequestShares) {
    // A first block of 256 bytes: filled nearly full, then a request aligned above the
    // heap's own that has to go to a fresh block; odd sizes that leave the next request
    // misaligned; requests larger than any block so far, one of them over-aligned too.
    const std::vector<Request> requests = {
        {250, 1}, {8, 256},  {1, 1}, {24, 8},     {3, 1},     {16, 16}, {1, 1},        {64, 64},
        {5, 2},   {4096, 8}, {7, 1}, {8, 8},      {100, 256}, {1, 1},   {900, 128},    {32, 32},
        {1, 1},   {8, 4096}, {2, 2}, {20000, 16}, {40, 8},    {3, 1},   {100000, 512}, {12, 4},
    };
    SceneArena arena(256);
    std::vector<Handed> handed;
    unsigned char fill = 1;
    // Three rounds, so that the arena runs through many blocks.
    for (int round = 0; round < 3; ++round) {
        for (const Request& r : requests) {
            auto* p = static_cast<unsigned char*>(arena.allocate(r.size, r.alignment));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % r.alignment, 0U)
                << r.size << " bytes aligned to " << r.alignment;
            // Every byte written: past a block's end the sanitizer build stops here.
            std::memset(p, fill, r.size);
            handed.push_back({p, r.size, fill});
            fill = static_cast<unsigned char>(fill % 250 + 1);
        }
    }
    EXPECT_GT(arena.blockCount(), 3U);
    // A later request that overlapped an earlier one would have overwritten its bytes.
    for (const Handed& h : handed) {
        for (std::size_t i = 0; i < h.size; ++i) {
            ASSERT_EQ(h.bytes[i], h.fill) << "byte " << i << " of " << h.size;
        }
    }
}

}  // namespace
}  // namespace ww
