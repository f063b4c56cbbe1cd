// Taps made at set times after the start and put into SDL's event queue, where a player's
// clicks arrive: the one way to press the window on SDL's dummy video driver, which takes
// no input from outside. Tests drive the real binary with it (--tap), so what they try goes
// through the same loop, the same sleep and the same event handling as a click.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

union SDL_Event;

namespace ww {

class GameWindow;

struct TimedTap {
    double at = 0.0;  // seconds after the start
    float x = 0.0F;   // reference pixels of the layout
    float y = 0.0F;
};

class ScriptedTaps {
  public:
    // Sets an SDL timer per tap; each wakes the loop with an event of its own when due.
    ScriptedTaps(std::vector<TimedTap> taps, std::chrono::steady_clock::time_point start);
    ScriptedTaps(const ScriptedTaps&) = delete;
    ScriptedTaps& operator=(const ScriptedTaps&) = delete;
    ~ScriptedTaps();

    // When `event` is a due tap's wake-up, queues the press and the release SDL delivers
    // for a click at the tap's point of the layout (the renderer maps them back to
    // reference pixels, as it does a click's) and returns true.
    bool handle(const SDL_Event& event, const GameWindow& window);

    // What a timer hands its callback.
    struct TimerCall {
        std::uint32_t eventType;
        std::size_t index;
    };

  private:
    std::vector<TimedTap> taps_;
    std::vector<TimerCall> calls_;
    std::vector<int> timers_;
    std::uint32_t eventType_ = 0;
};

}  // namespace ww
