// When a window runs a frame, presents it and may sleep: frames come at the display's pace
// while something changes or moves, and stop while the screen stands still, so an idle game
// costs almost nothing. Times are seconds on the driver's own clock; no real clock here.
#pragma once

namespace ww {

// What the frame that just ran left behind.
struct FrameOutcome {
    bool changed = false;  // the scene's revision moved during the frame
    bool moving = false;   // something plays by itself (a clip, an animation)
    bool holding = false;  // the player holds something (a slider drag)
};

class FramePacer {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // Even with nothing scheduled the loop looks up once a second; it costs nothing.
    static constexpr int kLongestSleepMs = 1000;
    static constexpr double kLongestMediaStep = 0.1;

    // `redrawAlways`: a frame and a present every frame step, whatever happens.
    explicit FramePacer(bool redrawAlways = false) : redrawAlways_(redrawAlways) {}

    // Whether a frame runs at `now`: the first one, while things move (at most once a frame
    // step), when a delayed call is due (`nextDue` < 0: none), when input waits or when the
    // window asks for a redraw.
    [[nodiscard]] bool frameWanted(double now, double nextDue, bool inputPending,
                                   bool redraw) const;
    // How long the loop may wait for events: until the next frame step while things move,
    // else until the next delayed call.
    [[nodiscard]] int sleepMs(double now, double nextDue) const;
    // Records the frame that ran at `now`; true when it must be presented (the first one,
    // or something on screen changed or moves, or the window asked for a redraw).
    bool frameRan(double now, const FrameOutcome& outcome, bool redraw);

    // How far clips and animations move in the frame at `now`. While the window is awake,
    // the time since the last frame (at most kLongestMediaStep, so one slow frame cannot
    // eat a clip). In the frame that ends a sleep, nothing: nothing moved while the window
    // slept, so whatever moves now starts in this frame, and starts at its first frame
    // however long the sleep was. Delayed calls are not affected; they keep to the clock.
    [[nodiscard]] double mediaStep(double now) const;

    // Whether the loop keeps running frames (it may not sleep).
    [[nodiscard]] bool awake() const { return needFrame_ || redrawAlways_; }

  private:
    bool redrawAlways_;
    bool first_ = true;
    bool needFrame_ = true;
    double nextFrameAt_ = 0.0;
    double lastFrameAt_ = 0.0;
};

}  // namespace ww
