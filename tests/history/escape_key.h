// Escape as the window delivers it: through the input mapper, inside a frame's input step.
#pragma once

#include "headless/headless_game.h"
#include "view/input_mapper.h"

namespace ww::testing {

inline void pressEscape(HeadlessGame& game) {
    InputMapper mapper(game.scene(), game.engine());
    game.engine().frame(game.now() + 0.01, [&] {
        DriverEvent e;
        e.type = DriverEvent::Type::Key;
        e.key = DriverKey::Back;
        mapper.handle(e);
    });
    game.frames(1);
}

}  // namespace ww::testing
