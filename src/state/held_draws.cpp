// The held draws' slow path: reading ahead, spending and dropping them.
#include "state/held_draws.h"

namespace ww {

int HeldDraws::fromHeld(Random& random, int minInclusive, int maxExclusive) {
    const int value = heldOrDrawn(random, minInclusive, maxExclusive);
    straight_ = held_.empty() && !ahead_;
    return value;
}

void HeldDraws::dropAll() {
    held_.clear();
    straight_ = !ahead_;
}

int HeldDraws::heldOrDrawn(Random& random, int minInclusive, int maxExclusive) {
    auto sameRange = [&](const Draw& d) {
        return d.minInclusive == minInclusive && d.maxExclusive == maxExclusive;
    };
    if (ahead_) {
        if (cursor_ < held_.size() && !sameRange(held_[cursor_])) {
            held_.resize(cursor_);
        }
        if (cursor_ == held_.size()) {
            held_.push_back({minInclusive, maxExclusive, random.range(minInclusive, maxExclusive)});
        }
        return held_[cursor_++].value;
    }
    // Nothing held here only after a draw that threw left the flag behind.
    if (held_.empty() || !sameRange(held_.front())) {
        held_.clear();
        return random.range(minInclusive, maxExclusive);
    }
    const int value = held_.front().value;
    held_.pop_front();
    return value;
}

}  // namespace ww
