// Marks the object on which a video player's current frame is drawn (the player itself
// may sit on another object, as the pull video's does on "Main Camera").
#pragma once

#include "platform/component.h"
#include "platform/video_player.h"

namespace ww {

class VideoSurface : public Component {
  public:
    explicit VideoSurface(VideoPlayer* player) : player_(player) {}
    [[nodiscard]] VideoPlayer* player() const { return player_; }

  private:
    VideoPlayer* player_;
};

}  // namespace ww
