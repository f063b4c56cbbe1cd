// The clip frames: painted ahead on one worker, handed over by swapping buffers.
#include "desktop/clip_painter.h"

#include <utility>

#include "content/clips.h"

namespace ww {

ClipPainter::ClipPainter() : worker_([this] { run(); }) {}

ClipPainter::~ClipPainter() {
    {
        // Set under the mutex so the worker can't miss it between testing its wait condition and
        // going to sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

const std::vector<std::uint8_t>* ClipPainter::frame(const std::string& clip, long frame, int width,
                                                    int height, bool canWait) {
    const Key key{clip, frame, width, height};
    std::unique_lock<std::mutex> lock(mutex_);
    if (aheadKey_ == key) {
        // Swapping moves no pixels, and the buffer shown until now becomes the worker's next
        // spare.
        std::swap(current_, ahead_);
        aheadKey_ = {};
    } else if (canWait) {
        // A frame already being painted is not queued again, or it would be painted twice. The
        // caller collects it by asking again.
        if (!(painting_ == key)) {
            wanted_ = key;
            lock.unlock();
            changed_.notify_all();
        }
        return nullptr;
    } else {
        // Painting needs no lock, since the worker never touches current_.
        lock.unlock();
        current_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
        content::paintClipFrameBgra(clip, static_cast<int>(frame), width, height, current_.data());
        lock.lock();
    }
    // The last frame has no successor: with 60 frames, frame 59 gives 60 < 60 and queues nothing.
    if (frame + 1 < content::clipInfo(clip).frameCount) {
        wanted_ = {clip, frame + 1, width, height};
        lock.unlock();
        changed_.notify_all();
    }
    return &current_;
}

void ClipPainter::run() {
    std::vector<std::uint8_t> buffer;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stop_ || wanted_.frame >= 0; });
        if (stop_) {
            return;
        }
        // Emptying wanted_ lets the next wait sleep; a newer request may fill it during painting.
        painting_ = std::exchange(wanted_, Key{});
        const Key job = painting_;
        lock.unlock();
        buffer.resize(static_cast<std::size_t>(job.width) * static_cast<std::size_t>(job.height) *
                      4U);
        content::paintClipFrameBgra(job.clip, static_cast<int>(job.frame), job.width, job.height,
                                    buffer.data());
        lock.lock();
        // A frame painted ahead but never collected is replaced here.
        std::swap(ahead_, buffer);
        aheadKey_ = job;
        painting_ = {};
        changed_.notify_all();
    }
}

}  // namespace ww
