// The callable a delayed call keeps: a small, trivially copyable one (a lambda that
// captures a pointer or two) is held in place and moved as bytes, anything else in a
// std::function of its own, so the calls a pull schedules cost no allocation and no
// wrapper to move or destroy.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace ww {

class DelayedCall {
  public:
    template <class Fn>
    requires(!std::is_same_v<std::decay_t<Fn>, DelayedCall> &&
             std::is_invocable_v<Fn&>) explicit DelayedCall(Fn&& fn) {
        using F = std::decay_t<Fn>;
        if constexpr (std::is_trivially_copyable_v<F> && sizeof(F) <= kInline &&
                      alignof(F) <= alignof(std::max_align_t)) {
            ::new (static_cast<void*>(bytes_)) F(std::forward<Fn>(fn));
            invoke_ = [](unsigned char* b) { (*std::launder(reinterpret_cast<F*>(b)))(); };
        } else {
            // A std::function (or a capture that owns something): kept on the heap, and
            // run through a std::function so an empty one throws as it always did.
            auto* held = new std::function<void()>(std::forward<Fn>(fn));
            std::memcpy(bytes_, &held, sizeof held);
            invoke_ = [](unsigned char* b) { (*heldIn(b))(); };
            drop_ = [](unsigned char* b) { delete heldIn(b); };
        }
    }

    DelayedCall(DelayedCall&& other) noexcept { take(other); }
    DelayedCall& operator=(DelayedCall&& other) noexcept {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    DelayedCall(const DelayedCall&) = delete;
    DelayedCall& operator=(const DelayedCall&) = delete;
    ~DelayedCall() { release(); }

    void operator()() { invoke_(bytes_); }

  private:
    static constexpr std::size_t kInline = 16;
    using Step = void (*)(unsigned char*);

    static std::function<void()>* heldIn(unsigned char* b) {
        std::function<void()>* held = nullptr;
        std::memcpy(&held, b, sizeof held);
        return held;
    }
    // Both kinds are a few plain bytes: moving is copying them and leaving the other empty.
    void take(DelayedCall& other) noexcept {
        std::memcpy(bytes_, other.bytes_, kInline);
        invoke_ = other.invoke_;
        drop_ = other.drop_;
        other.drop_ = nullptr;
    }
    void release() noexcept {
        if (drop_ != nullptr) {
            drop_(bytes_);
            drop_ = nullptr;
        }
    }

    alignas(std::max_align_t) unsigned char bytes_[kInline];
    Step invoke_ = nullptr;
    Step drop_ = nullptr;
};

}  // namespace ww
