// A looping sound (the menu music): volume 0..1 and a mute flag. The sound itself is
// named and synthesised by the content module.
#pragma once

#include <string>
#include <utility>

#include "platform/component.h"

namespace ww {

class AudioSource : public Component {
  public:
    explicit AudioSource(std::string soundName = {}) : soundName_(std::move(soundName)) {}

    [[nodiscard]] const std::string& soundName() const { return soundName_; }
    [[nodiscard]] float volume() const { return volume_; }
    void setVolume(float volume) { volume_ = volume; }
    [[nodiscard]] bool mute() const { return mute_; }
    void setMute(bool mute) { mute_ = mute; }

  private:
    std::string soundName_;
    float volume_ = 1.0F;
    bool mute_ = false;
};

}  // namespace ww
