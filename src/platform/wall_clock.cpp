// The system's calendar clock and the virtual one of tests and headless runs.
#include "platform/wall_clock.h"

#include <chrono>
#include <cmath>

#include "platform/scheduler.h"

namespace ww {

std::int64_t SystemWallClock::unixSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t VirtualWallClock::unixSeconds() const {
    return start_ + static_cast<std::int64_t>(std::floor(clock_.now()));
}

}  // namespace ww
