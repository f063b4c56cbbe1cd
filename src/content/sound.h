// sound.h — synthesized audio: the menu music loop and the sound of each pull clip.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ww::content {

// Mono 16-bit menu music, 16 seconds that loop seamlessly (the last sample
// flows into the first). Throws std::invalid_argument for sampleRate < 8000.
std::vector<std::int16_t> synthMenuMusic(int sampleRate);

// Mono 16-bit sound for a pull clip, exactly as long as the clip: a whoosh that
// rises with the falling meteor and a chime on the burst, grander for higher
// rarity. Throws std::invalid_argument for an unknown clip or sampleRate < 8000.
std::vector<std::int16_t> synthClipSound(std::string_view clipName, int sampleRate);

}  // namespace ww::content
