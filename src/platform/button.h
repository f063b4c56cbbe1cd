// A pressable control. Click bindings are added and removed one by one; a click runs
// them in the order they were added.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/component.h"

namespace ww {

class Button : public Component {
  public:
    using BindingId = std::uint64_t;

    Button() = default;
    ~Button() override = default;
    // Copies record and put back the bindings themselves, never the lists a click in
    // progress keeps alive (there is none while a scene is checkpointed or restored).
    Button(const Button& other)
        : Component(other),
          bindings_(std::make_unique<std::vector<Binding>>(*other.bindings_)),
          nextId_(other.nextId_),
          interactable_(other.interactable_) {}
    Button& operator=(const Button& other) {
        // A binding never changes once added, so the same ids are the same bindings and
        // the usual case (nothing added or removed) copies no function.
        if (!sameIds(*bindings_, *other.bindings_)) {
            writableBindings() = *other.bindings_;
        }
        nextId_ = other.nextId_;
        interactable_ = other.interactable_;
        return *this;
    }

    [[nodiscard]] bool interactable() const { return interactable_; }
    void setInteractable(bool value) {
        if (value != interactable_) {
            interactable_ = value;
            noteChange();
        }
    }

    BindingId addBinding(std::function<void()> onClick) {
        writableBindings().push_back({nextId_, std::move(onClick)});
        return nextId_++;
    }
    // False when no binding has that id (already removed, or never added).
    bool removeBinding(BindingId id) {
        const auto& list = *bindings_;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].id == id) {
                auto& writable = writableBindings();
                writable.erase(writable.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] std::size_t bindingCount() const { return bindings_->size(); }

    // Runs every binding. Whether the button may be clicked at all (visible, interactable,
    // on top) is the driver's question, not the button's. A binding may add or remove
    // bindings while it runs; the click runs the list as it was when the click began.
    void click() {
        // The running click reads the list in place; a change during a click changes a
        // copy and keeps the list it replaced until the outermost click ends, so a click
        // costs no copy when nothing changes, which is always but for the rare binding that
        // rewires its own button. (A shared pointer held per click did the same with two
        // atomic counts, and every pull begins with a click.)
        ++clicking_;
        const Finish finish{*this};
        for (const auto& binding : *bindings_) {
            binding.run();
        }
    }

  private:
    struct Binding {
        BindingId id;
        std::function<void()> run;
    };
    struct Finish {
        Button& button;
        explicit Finish(Button& b) : button(b) {}
        Finish(const Finish&) = delete;
        Finish& operator=(const Finish&) = delete;
        ~Finish() {
            if (--button.clicking_ == 0) {
                button.replaced_.clear();
            }
        }
    };
    // The list to change: a running click may be reading the current one, so it is copied.
    static bool sameIds(const std::vector<Binding>& a, const std::vector<Binding>& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].id != b[i].id) {
                return false;
            }
        }
        return true;
    }
    std::vector<Binding>& writableBindings() {
        if (clicking_ > 0) {
            auto copy = std::make_unique<std::vector<Binding>>(*bindings_);
            replaced_.push_back(std::move(bindings_));
            bindings_ = std::move(copy);
        }
        return *bindings_;
    }

    std::unique_ptr<std::vector<Binding>> bindings_ = std::make_unique<std::vector<Binding>>();
    // Lists replaced during a click, which a running click may still be reading.
    std::vector<std::unique_ptr<std::vector<Binding>>> replaced_;
    int clicking_ = 0;
    BindingId nextId_ = 1;
    bool interactable_ = true;
};

}  // namespace ww
