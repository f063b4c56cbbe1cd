/*
 * Sorts an SDL event into at most one of two answers: input for the driver, or a request about the
 * window. translate() keeps no state between calls and gives an empty result for whatever it does
 * not recognise, so a caller can pass it any event. A key press is tried against the quit and
 * fullscreen shortcuts first, then confirm and back, and goes to focusKey() last.
 */
#include "desktop/sdl_events.h"

#include <SDL.h>

namespace ww {
namespace {

// Shift matters for Tab alone: Shift with an arrow still gives that arrow. An empty answer leaves
// translate()'s result empty too.
std::optional<DriverKey> focusKey(SDL_Keycode key, bool shift) {
    switch (key) {
        case SDLK_TAB:
            return shift ? DriverKey::Previous : DriverKey::Next;
        case SDLK_UP:
            return DriverKey::Up;
        case SDLK_DOWN:
            return DriverKey::Down;
        case SDLK_LEFT:
            return DriverKey::Left;
        case SDLK_RIGHT:
            return DriverKey::Right;
        default:
            return std::nullopt;
    }
}

}  // namespace

TranslatedEvent translate(const SDL_Event& e) {
    TranslatedEvent out;
    switch (e.type) {
        case SDL_QUIT:
            out.request = WindowRequest::Quit;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            out.request = WindowRequest::Pause;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED:
                    out.request = WindowRequest::Pause;
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                    out.request = WindowRequest::Resume;
                    break;
                // SDL sends SIZE_CHANGED for every change of size, whether the user or the program
                // made it, so RESIZED needs no case of its own.
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    out.request = WindowRequest::Redraw;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                DriverEvent d;
                d.type = e.type == SDL_MOUSEBUTTONDOWN ? DriverEvent::Type::PointerDown
                                                       : DriverEvent::Type::PointerUp;
                d.x = static_cast<float>(e.button.x);
                d.y = static_cast<float>(e.button.y);
                out.input = d;
            }
            break;
        case SDL_MOUSEMOTION:
            // The state is a mask of the buttons held during the move, unlike the single button
            // number of a press. Hovering therefore gives no input, while a drag does, even with
            // another button down as well.
            if ((e.motion.state & SDL_BUTTON_LMASK) != 0) {
                DriverEvent d;
                d.type = DriverEvent::Type::PointerMove;
                d.x = static_cast<float>(e.motion.x);
                d.y = static_cast<float>(e.motion.y);
                out.input = d;
            }
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = e.key.keysym.sym;
            const bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
            // Q without Ctrl gives nothing. Held down, F11, Space, Enter and Escape act once:
            // their repeats fail the tests here and reach focusKey(), which answers none of them.
            // Without that, a held F11 would keep flipping the window.
            if (key == SDLK_q && ctrl) {
                out.request = WindowRequest::Quit;
            } else if (key == SDLK_F11 && e.key.repeat == 0) {
                out.request = WindowRequest::ToggleFullscreen;
            } else if ((key == SDLK_SPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER) &&
                       e.key.repeat == 0) {
                DriverEvent d;
                d.type = DriverEvent::Type::Key;
                d.key = DriverKey::Confirm;
                out.input = d;
            } else if (key == SDLK_ESCAPE && e.key.repeat == 0) {
                DriverEvent d;
                d.type = DriverEvent::Type::Key;
                d.key = DriverKey::Back;
                out.input = d;
            } else if (const auto move = focusKey(key, (e.key.keysym.mod & KMOD_SHIFT) != 0)) {
                // Held down, these repeat, as focus keys do everywhere.
                DriverEvent d;
                d.type = DriverEvent::Type::Key;
                d.key = *move;
                out.input = d;
            }
            break;
        }
        default:
            break;
    }
    return out;
}

}  // namespace ww
