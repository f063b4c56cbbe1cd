// The game in a window: SDL2 video, input, sound and the frame loop around a
// DesktopSession. The loop presents a frame only when something on screen changed or
// moves, and otherwise sleeps in SDL until the next event or delayed call.
#pragma once

#include <chrono>
#include <vector>

#include "desktop/desktop_session.h"
#include "desktop/scripted_taps.h"

namespace ww {

struct DesktopOptions {
    SessionOptions session;
    bool fullscreen = false;
    bool redrawAlways = false;    // present every frame at 60 a second, changed or not
    bool measureStartup = false;  // present one frame, print the time it took, quit
    // For tests on SDL's dummy video driver: clicks made at these times, and a line on
    // stdout for every presented frame: its time, and the pull clip's frame, length and
    // rate while it plays.
    std::vector<TimedTap> taps;
    bool traceFrames = false;
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

// Runs until the player quits; returns the process exit code.
int runDesktop(const DesktopOptions& options);

}  // namespace ww
