// A procedural clip: a name (the content module paints its frames), a frame count and a
// frame rate.
#pragma once

#include <string>
#include <utility>

namespace ww {

class VideoClip {
  public:
    VideoClip(std::string name, long frameCount, double fps)
        : name_(std::move(name)), frameCount_(frameCount), fps_(fps) {}
    VideoClip(const VideoClip&) = delete;
    VideoClip& operator=(const VideoClip&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] long frameCount() const { return frameCount_; }
    [[nodiscard]] double fps() const { return fps_; }
    [[nodiscard]] double duration() const { return static_cast<double>(frameCount_) / fps_; }

  private:
    std::string name_;
    long frameCount_;
    double fps_;
};

}  // namespace ww
