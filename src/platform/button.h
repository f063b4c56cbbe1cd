// A pressable control. Click bindings are added and removed one by one; a click runs
// them in the order they were added.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/component.h"

namespace ww {

class Button : public Component {
  public:
    using BindingId = std::uint64_t;

    [[nodiscard]] bool interactable() const { return interactable_; }
    void setInteractable(bool value) {
        if (value != interactable_) {
            interactable_ = value;
            noteChange();
        }
    }

    BindingId addBinding(std::function<void()> onClick) {
        bindings_.push_back({nextId_, std::move(onClick)});
        return nextId_++;
    }
    // False when no binding has that id (already removed, or never added).
    bool removeBinding(BindingId id) {
        for (auto it = bindings_.begin(); it != bindings_.end(); ++it) {
            if (it->id == id) {
                bindings_.erase(it);
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] std::size_t bindingCount() const { return bindings_.size(); }

    // Runs every binding. Whether the button may be clicked at all (visible, interactable,
    // on top) is the driver's question, not the button's. A binding may add or remove
    // bindings while it runs; the click runs the list as it was when the click began.
    void click() {
        auto snapshot = bindings_;
        for (auto& binding : snapshot) {
            binding.run();
        }
    }

  private:
    struct Binding {
        BindingId id;
        std::function<void()> run;
    };
    std::vector<Binding> bindings_;
    BindingId nextId_ = 1;
    bool interactable_ = true;
};

}  // namespace ww
