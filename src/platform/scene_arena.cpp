#include "platform/scene_arena.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

namespace ww {

// Each block starts with this header, which links it to the block made before it.
struct SceneArena::Block {
    Block* previous;
};

namespace {

// Where the free room starts is rounded up to what the heap itself guarantees, so that a
// request aligned no more than that never needs room for padding.
constexpr std::size_t kHeaderRoom = (sizeof(void*) + __STDCPP_DEFAULT_NEW_ALIGNMENT__ - 1) &
                                    ~(__STDCPP_DEFAULT_NEW_ALIGNMENT__ - 1);

}  // namespace

SceneArena::SceneArena(std::size_t firstBlock)
    : nextBlockSize_(std::max<std::size_t>(firstBlock, 64)) {}

SceneArena::~SceneArena() {
    while (newest_ != nullptr) {
        Block* previous = newest_->previous;
        ::operator delete(newest_);
        newest_ = previous;
    }
}

void* SceneArena::allocate(std::size_t size, std::size_t alignment) {
    const auto misalignment = reinterpret_cast<std::uintptr_t>(next_) & (alignment - 1);
    std::size_t padding = misalignment == 0 ? 0 : alignment - misalignment;
    if (next_ == nullptr || static_cast<std::size_t>(end_ - next_) < padding + size) {
        // A fresh block's room starts aligned to the heap's alignment; anything stricter
        // may need up to `alignment` bytes of padding on top of the request.
        const std::size_t slack = alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__ ? alignment : 0;
        if (size > std::numeric_limits<std::size_t>::max() - slack - kHeaderRoom) {
            throw std::bad_alloc();
        }
        addBlock(size + slack);
        const auto fresh = reinterpret_cast<std::uintptr_t>(next_) & (alignment - 1);
        padding = fresh == 0 ? 0 : alignment - fresh;
    }
    std::byte* out = next_ + padding;
    next_ = out + size;
    return out;
}

void SceneArena::addBlock(std::size_t atLeast) {
    const std::size_t room = std::max(nextBlockSize_, atLeast);
    auto* raw = static_cast<std::byte*>(::operator new(kHeaderRoom + room));
    auto* block = new (raw) Block{newest_};
    newest_ = block;
    next_ = raw + kHeaderRoom;
    end_ = next_ + room;
    nextBlockSize_ = room * 2;
    ++blockCount_;
}

}  // namespace ww
