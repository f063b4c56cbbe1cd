// The calendar time the game stamps its history with: the system's clock in a real run,
// a virtual one that follows the driver's clock in tests and headless runs.
#pragma once

#include <cstdint>

namespace ww {

class Clock;

class WallClock {
  public:
    virtual ~WallClock() = default;
    // Seconds since 1970-01-01 00:00 UTC.
    [[nodiscard]] virtual std::int64_t unixSeconds() const = 0;
};

class SystemWallClock final : public WallClock {
  public:
    [[nodiscard]] std::int64_t unixSeconds() const override;
};

// `start` plus the whole seconds the driver's clock has run: virtual time gives virtual
// dates, so a test sees the same stamps on every run.
class VirtualWallClock final : public WallClock {
  public:
    VirtualWallClock(const Clock& clock, std::int64_t start) : clock_(clock), start_(start) {}
    [[nodiscard]] std::int64_t unixSeconds() const override;

  private:
    const Clock& clock_;
    std::int64_t start_;
};

}  // namespace ww
