// The driver's clock (virtual in tests and headless runs) and the delayed calls that run
// against it on the main thread, between frames, oldest due time first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/delayed_call.h"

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
    template <class Fn>
    TaskId after(double seconds, Fn&& fn, const void* owner = nullptr) {
        return schedule(seconds, DelayedCall(std::forward<Fn>(fn)), owner);
    }
    // Moves a pending call to `seconds` from now, where a call scheduled now would go
    // (after every call due then or earlier). Nearly always it stays where it is and only
    // its due time changes. False when `id` is not pending: never scheduled (0), run,
    // cancelled, or in the batch running now.
    // Inline: a pull moves its cover so, and the call sought is at or near the newest end.
    bool delay(TaskId id, double seconds) {
        const auto first = tasks_.begin() + static_cast<std::ptrdiff_t>(head_);
        auto it = tasks_.end();
        while (it != first && std::prev(it)->id != id) {
            --it;
        }
        if (id == 0 || it == first) {
            return false;
        }
        --it;
        const double due = clock_.now() + (seconds > 0.0 ? seconds : 0.0);
        const auto next = std::next(it);
        if ((it == first || std::prev(it)->due <= due) &&
            (next == tasks_.end() || next->due > due)) {
            it->due = due;
        } else {
            move(it, due);
        }
        return true;
    }
    void cancel(TaskId id);
    void cancelOwner(const void* owner);
    void clear();

    // Runs every call that is due, in order of due time, then of scheduling. An exception
    // from a call goes to onError and the other calls still run.
    void runDue(const std::function<void(const std::exception&)>& onError);

    [[nodiscard]] std::size_t pending() const { return tasks_.size() - head_; }
    // The earliest due time, or a negative number when nothing is pending.
    [[nodiscard]] double nextDue() const { return pending() > 0 ? tasks_[head_].due : -1.0; }

  private:
    struct Task {
        double due;
        TaskId id;
        const void* owner;
        DelayedCall fn;
    };
    TaskId schedule(double seconds, DelayedCall fn, const void* owner);
    // Takes the call out and puts it back where a call due at `due` goes.
    void move(std::vector<Task>::iterator task, double due);
    // The queue's place for a call due at `due`: after every call due then or earlier.
    [[nodiscard]] std::vector<Task>::iterator placeFor(double due);
    // Runs the one due call at the front.
    void runOne(const std::function<void(const std::exception&)>& onError);
    static void runGuarded(DelayedCall& call,
                           const std::function<void(const std::exception&)>& onError);
    // Runs `calls` as the scheduler's running calls: cancellations made meanwhile are kept
    // until the outermost run ends (a call may run the scheduler itself).
    template <typename Calls>
    void whileRunning(Calls&& calls) {
        const bool nested = running_;
        running_ = true;
        calls();
        running_ = nested;
        if (!nested) {
            cancelledIds_.clear();
            cancelledOwners_.clear();
        }
    }
    // Drops the tasks before head_ once they are a good part of the storage.
    void compact();

    const Clock& clock_;
    // Pending calls from head_ on, kept in order of due time, then of scheduling: nearly
    // every call is due after the one before it, so it goes at the end, and a batch is
    // the front of the queue.
    std::vector<Task> tasks_;
    std::size_t head_ = 0;
    // The storage of the last batch of due calls, kept for the next.
    std::vector<Task> spare_;
    TaskId nextId_ = 1;
    // Calls cancelled while a batch of due calls is running must not run either.
    bool running_ = false;
    std::vector<TaskId> cancelledIds_;
    std::vector<const void*> cancelledOwners_;
};

}  // namespace ww
