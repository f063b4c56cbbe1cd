// The frame pacing of the windows: run, present, sleep.
#include "view/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace ww {

bool FramePacer::frameWanted(double now, double nextDue, bool inputPending, bool redraw) const {
    if (first_) {
        return true;
    }
    const bool dueNow = nextDue >= 0.0 && nextDue <= now;
    if (!(awake() || dueNow || redraw || inputPending)) {
        return false;
    }
    // Input and redraws are served at once; moving things wait for their frame step.
    return inputPending || redraw || now >= nextFrameAt_;
}

int FramePacer::sleepMs(double now, double nextDue) const {
    if (awake()) {
        return std::max(0, static_cast<int>(std::ceil((nextFrameAt_ - now) * 1000.0)));
    }
    if (nextDue < 0.0) {
        return kLongestSleepMs;
    }
    return std::clamp(static_cast<int>(std::ceil((nextDue - now) * 1000.0)), 0, kLongestSleepMs);
}

double FramePacer::mediaStep(double now) const {
    if (first_ || !awake()) {
        return 0.0;
    }
    return std::clamp(now - lastFrameAt_, 0.0, kLongestMediaStep);
}

bool FramePacer::frameRan(double now, const FrameOutcome& outcome, bool redraw) {
    const bool present = first_ || outcome.changed || outcome.moving || redraw || redrawAlways_;
    first_ = false;
    // A change can make the controllers write again on the next frame, so one more frame
    // follows every change before the loop may sleep.
    needFrame_ = outcome.changed || outcome.moving || outcome.holding;
    nextFrameAt_ = now + kFrameSeconds;
    lastFrameAt_ = now;
    return present;
}

}  // namespace ww
