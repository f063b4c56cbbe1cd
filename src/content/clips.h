// clips.h — the pull clips: a meteor falls and bursts in the colour of the
// best rarity pulled (blue, purple, or gold with a bigger burst).
#pragma once

#include <cstdint>
#include <string_view>

#include "content/picture.h"

namespace ww::content {

struct ClipInfo {
    int frameCount;
    double fps;
};

// Clips are "clip_3star", "clip_4star" and "clip_5star".
// Throws std::invalid_argument for any other name.
ClipInfo clipInfo(std::string_view clipName);

// Frame `frame` (0-based) of a clip, opaque. Deterministic. Throws
// std::invalid_argument for an unknown clip or a size below 1, and
// std::out_of_range for a frame outside [0, frameCount).
Picture paintClipFrame(std::string_view clipName, int frame, int width, int height);

// The same frame written into `out` (width * height * 4 bytes, rows packed) in B, G, R, A
// byte order, the order SDL's software renderer keeps its pixels in, so a player of the
// clip hands it over as it is. Throws as paintClipFrame does.
void paintClipFrameBgra(std::string_view clipName, int frame, int width, int height, std::uint8_t* out);

}  // namespace ww::content
