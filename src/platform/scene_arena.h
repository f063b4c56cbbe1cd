// Room for what lives exactly as long as the scene: its objects and their components.
// Nothing made here is ever freed on its own; the blocks all go with the arena, so a
// request costs a bump of a pointer instead of a call into the heap. The arena runs no
// destructors: whoever placed an object here ends its life before the arena goes.
#pragma once

#include <cstddef>

namespace ww {

class SceneArena {
  public:
    // The first block holds `firstBlock` bytes; each further block is twice the last, or
    // larger if one request needs it.
    explicit SceneArena(std::size_t firstBlock);
    SceneArena(const SceneArena&) = delete;
    SceneArena& operator=(const SceneArena&) = delete;
    ~SceneArena();

    // `size` bytes aligned to `alignment` (a power of two), valid until the arena goes.
    [[nodiscard]] void* allocate(std::size_t size, std::size_t alignment);

    [[nodiscard]] std::size_t blockCount() const { return blockCount_; }

  private:
    struct Block;
    void addBlock(std::size_t atLeast);

    Block* newest_ = nullptr;
    // The free room of the newest block.
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::size_t nextBlockSize_;
    std::size_t blockCount_ = 0;
};

}  // namespace ww
