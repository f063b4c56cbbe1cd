// The game's application icon, painted at any square size by the game's own art kit.
#pragma once

#include "content/picture.h"

namespace ww::tools {

// A gold wish star on a night-blue tile. Throws std::invalid_argument if size < 1.
[[nodiscard]] content::Picture paintAppIcon(int size);

}  // namespace ww::tools
