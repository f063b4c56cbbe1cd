// SDL's events in the driver's own terms: pointer and key events in reference pixels,
// and the window-level requests the loop handles itself.
#pragma once

#include <optional>

#include "view/input_mapper.h"

union SDL_Event;
struct SDL_Renderer;

namespace ww {

enum class WindowRequest { None, Quit, ToggleFullscreen, Pause, Resume, Redraw };

struct TranslatedEvent {
    std::optional<DriverEvent> input;
    WindowRequest request = WindowRequest::None;
};

// Mouse coordinates arrive in the renderer's logical (reference) pixels already; touch
// comes through SDL's mouse events made from touches, so it taps the same way.
[[nodiscard]] TranslatedEvent translate(const SDL_Event& event);

}  // namespace ww
