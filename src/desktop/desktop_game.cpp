#include "desktop/desktop_game.h"
#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/audio_output.h"
#include "desktop/font_chain.h"
#include "desktop/game_window.h"
#include "desktop/renderer.h"
#include "desktop/sdl_events.h"
#include "desktop/sdl_system.h"
#include "platform/audio_source.h"
#include "platform/video_player.h"
#include "state/menu_script.h"
#include "view/draw_list.h"
#include "view/frame_pacer.h"
#include "view/window_frame.h"

namespace ww {
namespace {

std::vector<std::string> clipNames(const MenuScript& menu) {
    std::vector<std::string> names;
    for (const VideoClip* c : menu.SumVideo) {
        names.push_back(c->name());
    }
    return names;
}

class Window {
  public:
    explicit Window(const DesktopOptions& options) : options_(options) {}

    int run() {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        SdlSystem sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // fontconfig's look-up takes as long as opening the window: do both at once.
        auto fonts = std::async(std::launch::async, [] { return std::make_unique<FontChain>(); });
        window_ = std::make_unique<GameWindow>(preferredWindowSize(), options_.fullscreen);
        fonts_ = fonts.get();
        draw_ = std::make_unique<Renderer>(window_->renderer(), *fonts_);
        taps_ = std::make_unique<ScriptedTaps>(options_.taps, options_.startedAt);
        session_ = std::make_unique<DesktopSession>(options_.session);
        mapper_ = std::make_unique<InputMapper>(session_->scene(), session_->engine());

        loop();

        // Quitting: the app pause (the save), then the controllers go, then the store.
        session_->quit();
        const bool kept = session_->keepingProgress();
        taps_.reset();
        mapper_.reset();
        session_.reset();
        audio_.reset();
        draw_.reset();
        fonts_.reset();
        window_.reset();
        return kept ? 0 : kExitProgressNotKept;
    }

  private:
    double elapsed() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - options_.startedAt)
            .count();
    }

    void handle(const SDL_Event& e) {
        if (taps_->handle(e, *window_)) {
            return;
        }
        const TranslatedEvent t = translate(e);
        if (t.input) {
            pending_.push_back(*t.input);
        }
        switch (t.request) {
            case WindowRequest::Quit:
                quit_ = true;
                break;
            case WindowRequest::ToggleFullscreen:
                window_->toggleFullscreen();
                dirty_ = true;
                break;
            case WindowRequest::Pause:
                // Hidden or minimised: the game saves, once per disappearance.
                if (!hidden_) {
                    hidden_ = true;
                    session_->pause();
                }
                break;
            case WindowRequest::Resume:
                hidden_ = false;
                dirty_ = true;
                break;
            case WindowRequest::Redraw:
                dirty_ = true;
                break;
            case WindowRequest::None:
                break;
        }
    }

    void loop() {
        bool first = true;
        while (!quit_) {
            if (!first) {
                SDL_Event e;
                const int sleep = pacer_.sleepMs(elapsed(), session_->scheduler().nextDue());
                if (SDL_WaitEventTimeout(&e, sleep) != 0) {
                    handle(e);
                    while (SDL_PollEvent(&e) != 0) {
                        handle(e);
                    }
                }
                if (quit_) {
                    break;
                }
            }
            const double now = elapsed();
            if (!pacer_.frameWanted(now, session_->scheduler().nextDue(), !pending_.empty(),
                                    dirty_)) {
                continue;
            }
            frame(now, first);
            first = false;
            if (options_.measureStartup) {
                const double ms = std::chrono::duration<double, std::milli>(
                                      std::chrono::steady_clock::now() - options_.startedAt)
                                      .count();
                std::cout << "first frame: " << static_cast<long>(std::lround(ms)) << " ms"
                          << std::endl;
                quit_ = true;
            }
        }
    }

    void frame(double now, bool first) {
        WindowFrame f = runWindowFrame(session_->engine(), session_->scene(), pacer_, *mapper_,
                                       pending_, now, dirty_);
        const MenuScript& menu = session_->menu();
        if (audio_) {
            audio_->follow(menu.MenuMusic, menu.BgSummon);
        }
        if (f.present) {
            draw_->draw(f.list);
            window_->present();
            dirty_ = false;
            if (options_.traceFrames) {
                const VideoPlayer& clip = *menu.BgSummon;
                if (clip.isPlaying()) {
                    std::printf("frame %.3f clip %ld of %ld at %g\n", now, clip.frame(),
                                clip.frameCount(), clip.clip()->fps());
                } else {
                    std::printf("frame %.3f clip -1\n", now);
                }
                std::fflush(stdout);
            }
        }
        if (first && !options_.measureStartup) {
            // Sound starts after the first picture: opening the device and synthesising
            // the music must not hold up the window.
            audio_ = std::make_unique<AudioOutput>(clipNames(menu));
            audio_->follow(menu.MenuMusic, menu.BgSummon);
        }
    }

    const DesktopOptions& options_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<FontChain> fonts_;
    std::unique_ptr<Renderer> draw_;
    std::unique_ptr<DesktopSession> session_;
    std::unique_ptr<InputMapper> mapper_;
    std::unique_ptr<ScriptedTaps> taps_;
    std::unique_ptr<AudioOutput> audio_;
    std::vector<DriverEvent> pending_;
    bool quit_ = false;
    bool hidden_ = false;
    bool dirty_ = false;
    FramePacer pacer_{options_.redrawAlways};
};

}  // namespace

int runDesktop(const DesktopOptions& options) {
    try {
        Window window(options);
        return window.run();
    } catch (const std::exception& e) {
        std::cerr << "wishwell: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace ww
