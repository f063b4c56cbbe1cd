// Draws taken before the reveal that shows them. A pause during a ten-pull's reveal draws
// the results still to come, so that the saved record holds them; the reveal then shows
// exactly those draws in the same order, so a seed plays the same with or without the
// pause and no result is drawn twice.
#pragma once

#include <cstddef>
#include <deque>

#include "platform/random.h"

namespace ww {

class HeldDraws {
  public:
    // One draw, minInclusive <= n < maxExclusive. Looking ahead, the held draws are read in
    // order without being spent, then new ones are drawn and held. Otherwise the oldest held
    // draw is spent when it was drawn for the same range; a draw for another range means
    // the state has moved since the look-ahead, and every held draw is dropped.
    int range(Random& random, int minInclusive, int maxExclusive) {
        if (held_.empty() && !ahead_) {
            return random.draw(minInclusive, maxExclusive);
        }
        return fromHeld(random, minInclusive, maxExclusive);
    }

    void beginLookAhead() {
        ahead_ = true;
        cursor_ = 0;
    }
    void endLookAhead() { ahead_ = false; }
    // Every pull's close asks; nearly always nothing is held.
    void clear() {
        if (!held_.empty()) {
            held_.clear();
        }
    }
    [[nodiscard]] std::size_t held() const { return held_.size(); }

  private:
    struct Draw {
        int minInclusive;
        int maxExclusive;
        int value;
    };
    int fromHeld(Random& random, int minInclusive, int maxExclusive);

    std::deque<Draw> held_;
    std::size_t cursor_ = 0;
    bool ahead_ = false;
};

}  // namespace ww
