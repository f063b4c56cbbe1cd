// The pull clip's frames painted at the size they are shown and in the software renderer's
// own byte order, the next one painted ahead on a worker thread: a clip frame at full size
// takes longer to paint than a display frame may last, but which one comes next is known
// and a clip frame is on screen for two display frames.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ww {

class ClipPainter {
  public:
    ClipPainter();
    ClipPainter(const ClipPainter&) = delete;
    ClipPainter& operator=(const ClipPainter&) = delete;
    // Waits for the frame being painted ahead, if any, and stops the worker.
    ~ClipPainter();

    // The pixels of `frame` of `clip` at width x height, B, G, R, A, rows packed; valid until
    // the next call. The frame after it is then painted ahead. A frame that was not painted
    // ahead is painted here, unless `canWait` (the caller still shows an earlier frame):
    // then it is left to the worker and nullptr comes back, so a late frame delays the
    // clip's picture, never the game's frame.
    const std::vector<std::uint8_t>* frame(const std::string& clip, long frame, int width,
                                           int height, bool canWait);

  private:
    struct Key {
        std::string clip;
        long frame = -1;
        int width = 0;
        int height = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    Key wanted_;    // the worker's next job; frame -1: none
    Key painting_;  // what it paints now; frame -1: nothing
    Key aheadKey_;  // what `ahead_` holds; frame -1: nothing
    std::vector<std::uint8_t> ahead_;
    std::vector<std::uint8_t> current_;
    bool stop_ = false;
    std::thread worker_;  // last: it starts once everything it uses is there
};

}  // namespace ww
