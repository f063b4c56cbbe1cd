// Taps pushed into SDL's event queue from its timer thread, turned into clicks on the main one.
#include "desktop/scripted_taps.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "desktop/game_window.h"

namespace ww {
namespace {

Uint32 wake(Uint32 /*interval*/, void* param) {
    // SDL_PushEvent is safe from any thread; the click itself is made on the main thread,
    // between frames, where the renderer's mapping of window to layout holds still.
    const auto* call = static_cast<const ScriptedTaps::TimerCall*>(param);
    SDL_Event e{};
    e.type = call->eventType;
    e.user.code = static_cast<Sint32>(call->index);
    SDL_PushEvent(&e);
    return 0;  // once
}

}  // namespace

ScriptedTaps::ScriptedTaps(std::vector<TimedTap> taps, std::chrono::steady_clock::time_point start)
    : taps_(std::move(taps)) {
    if (taps_.empty()) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_TIMER) != 0) {
        throw std::runtime_error(std::string("SDL's timers could not start: ") + SDL_GetError());
    }
    eventType_ = SDL_RegisterEvents(1);
    for (std::size_t i = 0; i < taps_.size(); ++i) {
        calls_.push_back({eventType_, i});
    }
    const double sinceStart =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (std::size_t i = 0; i < taps_.size(); ++i) {
        const double ms = std::max(1.0, (taps_[i].at - sinceStart) * 1000.0);
        timers_.push_back(SDL_AddTimer(static_cast<Uint32>(std::lround(ms)), wake, &calls_[i]));
    }
}

ScriptedTaps::~ScriptedTaps() {
    if (taps_.empty()) {
        return;
    }
    for (int id : timers_) {
        SDL_RemoveTimer(id);
    }
    // Stops the timer thread before the calls it reads go.
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}

bool ScriptedTaps::handle(const SDL_Event& event, const GameWindow& window) {
    if (eventType_ == 0 || event.type != eventType_) {
        return false;
    }
    const auto index = static_cast<std::size_t>(event.user.code);
    if (index >= taps_.size()) {
        return true;
    }
    int x = 0;
    int y = 0;
    SDL_RenderLogicalToWindow(window.renderer(), taps_[index].x, taps_[index].y, &x, &y);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event click{};
        click.type = type;
        click.button.windowID = SDL_GetWindowID(window.window());
        click.button.button = SDL_BUTTON_LEFT;
        click.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        click.button.clicks = 1;
        click.button.x = x;
        click.button.y = y;
        SDL_PushEvent(&click);
    }
    return true;
}

}  // namespace ww
