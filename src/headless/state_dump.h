// One line of JSON that shows everything a test or a player's script may want to check:
// the main controller's fields, every scene object, label, image, button, slider, player,
// sound and animation, the sprite and clip arrays, the raw store and the new log lines.
#pragma once

#include <string>

namespace ww {

class HeadlessGame;

// Takes the log lines written since the previous dump.
[[nodiscard]] std::string dumpState(HeadlessGame& game);

}  // namespace ww
