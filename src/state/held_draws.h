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
        if (straight_) [[likely]] {
            return random.draw(minInclusive, maxExclusive);
        }
        return fromHeld(random, minInclusive, maxExclusive);
    }

    void beginLookAhead() {
        ahead_ = true;
        cursor_ = 0;
        straight_ = false;
    }
    void endLookAhead() {
        ahead_ = false;
        straight_ = held_.empty();
    }
    // Every pull's close asks; nearly always nothing is held.
    void clear() {
        if (!straight_) {
            dropAll();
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
    int heldOrDrawn(Random& random, int minInclusive, int maxExclusive);
    // Out of line, so that a close's test of the flag stays a few instructions.
    void dropAll();

    std::deque<Draw> held_;
    std::size_t cursor_ = 0;
    bool ahead_ = false;
    // Nothing held and no look-ahead: a draw goes straight to the source. One flag for
    // the two, as every draw of a pull asks.
    bool straight_ = true;
};

}  // namespace ww
