// The driver's clock (virtual in tests and headless runs) and the delayed calls that run
// against it on the main thread, between frames, oldest due time first.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

namespace ww {

class Clock {
  public:
    [[nodiscard]] double now() const { return now_; }
    void advanceTo(double seconds) {
        if (seconds > now_) {
            now_ = seconds;
        }
    }

  private:
    double now_ = 0.0;
};

class Scheduler {
  public:
    using TaskId = std::uint64_t;

    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    // Runs fn once, at the first frame whose clock is at least `seconds` from now. A call
    // scheduled while delayed calls are running waits for the next frame, even with no
    // delay, so a callback never runs inside the call that asked for it. `owner` lets a
    // controller cancel what it scheduled when it goes away.
    TaskId after(double seconds, std::function<void()> fn, const void* owner = nullptr);
    void cancel(TaskId id);
    void cancelOwner(const void* owner);
    void clear() { tasks_.clear(); }

    // Runs every call that is due, in order of due time, then of scheduling. An exception
    // from a call goes to onError and the other calls still run.
    void runDue(const std::function<void(const std::exception&)>& onError);

    [[nodiscard]] std::size_t pending() const { return tasks_.size(); }
    // The earliest due time, or a negative number when nothing is pending.
    [[nodiscard]] double nextDue() const;

  private:
    struct Task {
        double due;
        TaskId id;
        const void* owner;
        std::function<void()> fn;
    };
    const Clock& clock_;
    std::vector<Task> tasks_;
    // The storage of the last batch of due calls, kept for the next.
    std::vector<Task> spare_;
    TaskId nextId_ = 1;
    // Calls cancelled while a batch of due calls is running must not run either.
    bool running_ = false;
    std::vector<TaskId> cancelledIds_;
    std::vector<const void*> cancelledOwners_;
};

}  // namespace ww
