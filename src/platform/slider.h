// A horizontal slider with a value from 0 to 1.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/component.h"

namespace ww {

class Slider : public Component {
  public:
    [[nodiscard]] float value() const { return value_; }
    // Values outside 0..1 are clamped; a value that is not a number is refused, so the
    // volume taken from the slider is always a real volume.
    void setValue(float value) {
        if (std::isnan(value)) {
            return;
        }
        value = std::clamp(value, 0.0F, 1.0F);
        if (value != value_) {
            value_ = value;
            noteChange();
        }
    }

  private:
    float value_ = 1.0F;
};

}  // namespace ww
