#include "desktop/desktop_game.h"
#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/audio_output.h"
#include "desktop/font_chain.h"
#include "desktop/game_window.h"
#include "desktop/renderer.h"
#include "desktop/renderer_textures.h"
#include "desktop/sdl_events.h"
#include "desktop/sdl_system.h"
#include "desktop/startup_work.h"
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
        SdlSystem sdl(0);
        // SDL's video first, on its own: started beside the work's threads it took half as
        // long again in an X server (10 ms alone, 15 with them), while the work itself is
        // over in a few milliseconds of the window's forty.
        timed("video", [&] { sdl.start(SDL_INIT_VIDEO | SDL_INIT_EVENTS); });
        // The game's own work (fonts, store, scene, the first frame's pictures and texts)
        // goes on while the window and renderer are made: on a display the renderer alone
        // takes longer than all of it.
        StartupWork work(
            options_.session, options_.startedAt,
            [this](DesktopSession& s) {
                // On the session's thread, before the main thread touches any of this: the first
                // frame's logic, so that what is painted ahead is what that frame draws.
                mapper_ = std::make_unique<InputMapper>(s.scene(), s.engine());
                firstAt_ = elapsed();
                firstFrame_ = runWindowFrame(s.engine(), s.scene(), pacer_, *mapper_, pending_,
                                             firstAt_, dirty_);
                return firstFrame_.list;
            },
            StartupCaches::usual());
        const PixelSize size = preferredWindowSize();
        work.paintFor(expectedOutput(size), composesAhead());
        timed("window", [&] { window_ = std::make_unique<GameWindow>(size, options_.fullscreen); });
        taps_ = std::make_unique<ScriptedTaps>(options_.taps, options_.startedAt);
        // A returning player's start on SDL's software renderer, whose window is up long
        // before the work is done: the screen the last start kept, uploaded while this start's
        // first frame is still being worked out and shown at once if it is that very frame,
        // before the rest of the work is handed over. (Elsewhere making the renderer takes
        // longer than all of the work, and the frame is composed ahead meanwhile.)
        const auto screen = window_->drawsInSoftware() ? work.keptScreen(window_->outputSize())
                                                       : std::optional<KeptPicture>();
        if (screen) {
            timed("screen", [&] {
                SDL_Texture* whole = wholeOutputTexture(window_->renderer(), screen->bgra,
                                                        screen->width, screen->height);
                if (whole != nullptr && work.firstFrameIs(*screen)) {
                    drawWholeOutput(window_->renderer(), whole);
                    window_->present();
                    screenShown_ = true;
                    firstShownMs_ = elapsed() * 1000.0;
                } else if (whole != nullptr) {
                    SDL_DestroyTexture(whole);
                }
            });
        }
        StartupWork::Ready ready;
        timed("wait", [&] { ready = work.finish(); });
        fonts_ = std::move(ready.fonts);
        session_ = std::move(ready.session);
        draw_ = std::make_unique<Renderer>(window_->renderer(), *fonts_);
        draw_->takeAhead(std::move(ready.ahead));
        composed_ = std::move(ready.composed);
        phases_.insert(phases_.end(), ready.phases.begin(), ready.phases.end());

        work_ = &work;
        loop();
        work_ = nullptr;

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
    // Whether the first frame is drawn whole ahead (StartupWork::paintFor). Where SDL's own
    // software renderer is the window's (its dummy and offscreen drivers) the window is up in
    // a millisecond and the work is what it waits for: drawing the frame ahead would only
    // add a copy of it. Everywhere else making the renderer takes longer than all the work.
    static bool composesAhead() {
        const char* driver = SDL_GetCurrentVideoDriver();
        return driver != nullptr && std::strcmp(driver, "dummy") != 0 &&
               std::strcmp(driver, "offscreen") != 0;
    }

    // The first frame as it is about to be shown on SDL's software renderer, kept for the
    // next start (kept_screen.h): the frame composed ahead, or read back (a copy). Not when
    // something on it moves: the next start's first frame would hardly be the same.
    void keepFirstScreen(const DrawList& list, bool composed) {
        if (work_ == nullptr || list.moving || !window_->drawsInSoftware()) {
            return;
        }
        if (composed) {
            work_->keepScreen(std::move(composed_->bgra), {composed_->width, composed_->height});
        } else {
            FramePixels shown = window_->readOutputBgra();
            work_->keepScreen(std::move(shown.rgba), {shown.width, shown.height});
        }
    }

    // The renderer's output for a window of that size: full screen, the desktop's size.
    PixelSize expectedOutput(PixelSize window) const {
        SDL_DisplayMode mode;
        if (options_.fullscreen && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            return {mode.w, mode.h};
        }
        return window;
    }

    // Runs a step of the main thread's start-up, noting its time for --measure-startup.
    template <typename F>
    void timed(const char* name, F&& step) {
        const double start = elapsed() * 1000.0;
        step();
        phases_.push_back({name, start, elapsed() * 1000.0});
    }

    void printPhases() {
        std::sort(phases_.begin(), phases_.end(), [](const StartupPhase& a, const StartupPhase& b) {
            return a.startMs < b.startMs;
        });
        for (const StartupPhase& p : phases_) {
            std::printf("phase %-9s %6.1f .. %6.1f ms\n", p.name.c_str(), p.startMs, p.endMs);
        }
        if (screenShown_) {
            std::printf("first screen: the one the last start kept\n");
        } else {
            std::printf("painted ahead: %d of %d pictures and texts\n", aheadUsed_, firstMade_);
        }
    }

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
            if (!first && !pacer_.frameWanted(now, session_->scheduler().nextDue(),
                                              !pending_.empty(), dirty_)) {
                continue;
            }
            if (first) {
                // Its logic ran with the start-up's work: this draws and presents it.
                timed("draw", [&] { show(std::move(firstFrame_), firstAt_, true); });
                aheadUsed_ = draw_->stats().fromAhead;
                firstMade_ = draw_->stats().spritesPainted + draw_->stats().textsRasterised;
            } else {
                frame(now, false);
            }
            first = false;
            if (options_.measureStartup) {
                printPhases();
                std::printf("first frame: %.1f ms\n", firstShownMs_);
                std::fflush(stdout);
                quit_ = true;
            }
        }
    }

    void frame(double now, bool first) {
        show(runWindowFrame(session_->engine(), session_->scene(), pacer_, *mapper_, pending_, now,
                            dirty_),
             now, first);
    }

    // What follows a frame's logic: the music follows the scene, the frame is drawn and
    // presented if it is to be, and after the first picture the sound starts.
    void show(WindowFrame f, double now, bool first) {
        const MenuScript& menu = session_->menu();
        if (audio_) {
            audio_->follow(menu.MenuMusic, menu.BgSummon);
        }
        if (f.present && !(first && screenShown_)) {  // the kept screen is this first frame
            // The first frame drawn ahead is that same list, if it was made for this output.
            const bool composed = first && composed_ && draw_->drawComposed(*composed_);
            if (!composed) {
                draw_->draw(f.list);
            }
            if (first) {
                keepFirstScreen(f.list, composed);
            }
            window_->present();
            if (first) {
                firstShownMs_ = elapsed() * 1000.0;
            }
        }
        composed_.reset();
        if (f.present) {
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
    std::vector<StartupPhase> phases_;
    WindowFrame firstFrame_;  // made on the session's thread, drawn by the main thread
    std::optional<Renderer::Composed> composed_;  // that frame drawn whole, if it was
    StartupWork* work_ = nullptr;                 // while the loop runs
    bool screenShown_ = false;                    // the first frame was the kept screen
    double firstShownMs_ = 0.0;                   // when the first frame was presented
    double firstAt_ = 0.0;
    int aheadUsed_ = 0;
    int firstMade_ = 0;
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
