#include "platform/scheduler.h"

#include <algorithm>
#include <utility>

namespace ww {
namespace {
// Virtual time is built from frame counts; this absorbs the rounding of 1/60 steps so
// that a call due after 0.8 s runs on frame 48, not 49.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Scheduler::TaskId Scheduler::after(double seconds, std::function<void()> fn, const void* owner) {
    const TaskId id = nextId_++;
    tasks_.push_back({clock_.now() + std::max(seconds, 0.0), id, owner, std::move(fn)});
    return id;
}

void Scheduler::cancel(TaskId id) {
    if (running_) {
        cancelledIds_.push_back(id);
    }
    std::erase_if(tasks_, [id](const Task& t) { return t.id == id; });
}

void Scheduler::cancelOwner(const void* owner) {
    if (running_ && owner != nullptr) {
        cancelledOwners_.push_back(owner);
    }
    std::erase_if(tasks_, [owner](const Task& t) { return t.owner == owner; });
}

void Scheduler::runDue(const std::function<void(const std::exception&)>& onError) {
    const double now = clock_.now() + kTimeEpsilon;
    const TaskId firstLater = nextId_;
    // One pass: the due calls move out, the others close up in their order. (Erasing
    // one by one made a frame with thousands of due calls quadratic.) The batch goes into
    // the storage of the previous one, so a frame allocates nothing; a call that runs the
    // scheduler itself simply finds the spare taken and grows its own.
    std::vector<Task> due = std::move(spare_);
    due.clear();
    const bool allDue = std::all_of(tasks_.begin(), tasks_.end(), [&](const Task& t) {
        return t.due <= now && t.id < firstLater;
    });
    if (allDue) {
        // The usual batch: everything pending is due, so the lists trade places.
        due.swap(tasks_);
    } else {
        due.reserve(tasks_.size());
        auto kept = tasks_.begin();
        for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
            if (it->due <= now && it->id < firstLater) {
                due.push_back(std::move(*it));
            } else {
                if (kept != it) {
                    *kept = std::move(*it);
                }
                ++kept;
            }
        }
        tasks_.erase(kept, tasks_.end());
    }
    auto earlier = [](const Task& a, const Task& b) {
        return a.due < b.due || (a.due == b.due && a.id < b.id);
    };
    // Calls made at rising clock times with one delay are in order already.
    if (!std::is_sorted(due.begin(), due.end(), earlier)) {
        std::stable_sort(due.begin(), due.end(), earlier);
    }
    running_ = true;
    for (auto& task : due) {
        const bool cancelled =
            std::find(cancelledIds_.begin(), cancelledIds_.end(), task.id) != cancelledIds_.end() ||
            (task.owner != nullptr && std::find(cancelledOwners_.begin(), cancelledOwners_.end(),
                                                task.owner) != cancelledOwners_.end());
        if (cancelled) {
            continue;
        }
        try {
            task.fn();
        } catch (const std::exception& e) {
            onError(e);
        }
    }
    running_ = false;
    cancelledIds_.clear();
    cancelledOwners_.clear();
    due.clear();
    if (due.capacity() > spare_.capacity()) {
        spare_ = std::move(due);
    }
}

double Scheduler::nextDue() const {
    double best = -1.0;
    for (const auto& t : tasks_) {
        if (best < 0.0 || t.due < best) {
            best = t.due;
        }
    }
    return best;
}

}  // namespace ww
