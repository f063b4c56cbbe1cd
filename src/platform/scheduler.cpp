// The queue of delayed calls: kept in due order as calls are scheduled, so a frame takes
// its batch from the front without sorting, and runs it.
#include "platform/scheduler.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace ww {
namespace {
// Virtual time is built from frame counts; this absorbs the rounding of 1/60 steps so
// that a call due after 0.8 s runs on frame 48, not 49.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

std::vector<Scheduler::Task>::iterator Scheduler::placeFor(double due) {
    // Usually that is the end of the queue.
    auto at = tasks_.end();
    const auto first = tasks_.begin() + static_cast<std::ptrdiff_t>(head_);
    while (at != first && std::prev(at)->due > due) {
        --at;
    }
    return at;
}

Scheduler::TaskId Scheduler::schedule(double seconds, DelayedCall fn, const void* owner) {
    const TaskId id = nextId_++;
    const double due = clock_.now() + std::max(seconds, 0.0);
    const auto at = placeFor(due);
    if (at == tasks_.end()) {
        tasks_.push_back(Task{due, id, owner, std::move(fn)});
    } else {
        tasks_.insert(at, Task{due, id, owner, std::move(fn)});
    }
    return id;
}

void Scheduler::move(std::vector<Task>::iterator task, double due) {
    Task moved = std::move(*task);
    tasks_.erase(task);
    moved.due = due;
    const auto at = placeFor(due);
    if (at == tasks_.end()) {
        tasks_.push_back(std::move(moved));
    } else {
        tasks_.insert(at, std::move(moved));
    }
}

void Scheduler::compact() {
    if (head_ > 0 && head_ * 2 >= tasks_.size()) {
        tasks_.erase(tasks_.begin(), tasks_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
}

void Scheduler::cancel(TaskId id) {
    if (running_) {
        cancelledIds_.push_back(id);
    }
    const auto first = tasks_.begin() + static_cast<std::ptrdiff_t>(head_);
    tasks_.erase(std::remove_if(first, tasks_.end(), [id](const Task& t) { return t.id == id; }),
                 tasks_.end());
}

void Scheduler::cancelOwner(const void* owner) {
    if (running_ && owner != nullptr) {
        cancelledOwners_.push_back(owner);
    }
    const auto first = tasks_.begin() + static_cast<std::ptrdiff_t>(head_);
    tasks_.erase(
        std::remove_if(first, tasks_.end(), [owner](const Task& t) { return t.owner == owner; }),
        tasks_.end());
}

void Scheduler::clear() {
    tasks_.clear();
    head_ = 0;
}

void Scheduler::runDue(const std::function<void(const std::exception&)>& onError) {
    const double now = clock_.now() + kTimeEpsilon;
    // The batch is the front of the queue; what it schedules goes into the queue and waits
    // for the next frame. It moves into the storage of the previous batch, so a frame
    // allocates nothing; a call that runs the scheduler itself simply finds the spare taken
    // and grows its own.
    const std::size_t size = tasks_.size();
    if (head_ == size || tasks_[head_].due > now) {
        return;
    }
    if (head_ + 1 == size || tasks_[head_ + 1].due > now) {
        runOne(onError);
        return;
    }
    std::size_t end = head_ + 2;
    while (end < size && tasks_[end].due <= now) {
        ++end;
    }
    std::vector<Task> due = std::move(spare_);
    due.clear();
    const auto first = tasks_.begin() + static_cast<std::ptrdiff_t>(head_);
    const auto last = tasks_.begin() + static_cast<std::ptrdiff_t>(end);
    if (head_ == 0 && end == tasks_.size()) {
        // The usual batch: everything pending is due, so the lists trade places.
        due.swap(tasks_);
    } else {
        due.insert(due.end(), std::make_move_iterator(first), std::make_move_iterator(last));
        head_ = end;
        compact();
    }
    whileRunning([&] {
        for (auto& task : due) {
            const bool cancelled =
                (!cancelledIds_.empty() && std::find(cancelledIds_.begin(), cancelledIds_.end(),
                                                     task.id) != cancelledIds_.end()) ||
                (task.owner != nullptr && !cancelledOwners_.empty() &&
                 std::find(cancelledOwners_.begin(), cancelledOwners_.end(), task.owner) !=
                     cancelledOwners_.end());
            if (!cancelled) {
                runGuarded(task.fn, onError);
            }
        }
    });
    due.clear();
    if (due.capacity() > spare_.capacity()) {
        spare_ = std::move(due);
    }
}

void Scheduler::runOne(const std::function<void(const std::exception&)>& onError) {
    // A batch of one call (a pull's cover, its end): nothing else in it can be cancelled
    // while it runs, so it is taken off the front and run without the batch's storage.
    DelayedCall call = std::move(tasks_[head_].fn);
    if (head_ + 1 == tasks_.size()) {
        tasks_.clear();
        head_ = 0;
    } else {
        ++head_;
        compact();
    }
    whileRunning([&] { runGuarded(call, onError); });
}

void Scheduler::runGuarded(DelayedCall& call,
                           const std::function<void(const std::exception&)>& onError) {
    try {
        call();
    } catch (const std::exception& e) {
        onError(e);
    }
}

}  // namespace ww
