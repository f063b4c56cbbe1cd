/*
 * Tracks a clip's position both as seconds and as a frame number. play() rewinds and starts,
 * advance() adds elapsed time and derives the frame from it, and reaching the frame count stops
 * playback until play() is called again.
 */
#include "platform/video_player.h"

#include <cmath>

namespace ww {

void VideoPlayer::setClip(VideoClip* clip) {
    if (clip == clip_) {
        return;
    }
    clip_ = clip;
    playing_ = false;
    time_ = 0.0;
    frame_ = 0;
    noteChange();
}

void VideoPlayer::play() {
    time_ = 0.0;
    frame_ = 0;
    playing_ = clip_ != nullptr;
    noteChange();
}

bool VideoPlayer::isPlaying() const {
    return playing_ && clip_ != nullptr && frame_ < clip_->frameCount();
}

void VideoPlayer::setFrame(long frame) {
    if (clip_ == nullptr) {
        return;
    }
    frame_ = frame < 0 ? 0 : frame;
    // Time follows the frame, so the next advance() carries on from here.
    time_ = static_cast<double>(frame_) / clip_->fps();
    if (frame_ >= clip_->frameCount()) {
        playing_ = false;
    }
    noteChange();
}

void VideoPlayer::setTrackVolume(int track, float volume) {
    if (track >= 0 && track < kTracks) {
        volumes_[static_cast<std::size_t>(track)] = volume;
    }
}

float VideoPlayer::trackVolume(int track) const {
    return track >= 0 && track < kTracks ? volumes_[static_cast<std::size_t>(track)] : 0.0F;
}

void VideoPlayer::advance(double seconds) {
    if (!isPlaying()) {
        return;
    }
    time_ += seconds;
    // The small margin absorbs rounding: ten steps of 0.1 s at 10 fps sum to just under 1.0, which
    // would otherwise floor to frame 9 instead of 10.
    const long frame = static_cast<long>(std::floor(time_ * clip_->fps() + 1e-9));
    if (frame != frame_) {
        frame_ = frame < clip_->frameCount() ? frame : clip_->frameCount();
        noteChange();
    }
    if (frame_ >= clip_->frameCount()) {
        playing_ = false;
    }
}

}  // namespace ww
