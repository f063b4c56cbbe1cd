// The game's own start-up work, done on threads of its own while the main thread opens the
// window and its renderer (SDL's window and renderer calls stay on the main thread): the
// fonts chosen (from the font cache when it holds) and opened, the session built (the store
// restored, the scene built and started), and the first frame's pictures and texts painted
// for the window's output.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/desktop_session.h"
#include "desktop/font_chain.h"
#include "desktop/game_window.h"
#include "desktop/kept_pictures.h"
#include "desktop/renderer.h"

namespace ww {

// A stretch of the start-up, in milliseconds since the process started.
struct StartupPhase {
    std::string name;
    double startMs = 0.0;
    double endMs = 0.0;
};

// The files a start-up reads what earlier starts left for it from (nullopt: none, every
// start does all of the work).
struct StartupCaches {
    std::optional<std::filesystem::path> fonts;     // font_choice_cache.h
    std::optional<std::filesystem::path> pictures;  // kept_pictures.h
    std::optional<std::filesystem::path> texts;     // the same, for the first frame's texts
    // The user's own cache folder's.
    [[nodiscard]] static StartupCaches usual();
};

class StartupWork {
  public:
    struct Ready {
        std::unique_ptr<FontChain> fonts;
        std::unique_ptr<DesktopSession> session;
        DrawList list;          // the first frame's, as the session's thread ran it
        Renderer::Ahead ahead;  // its pictures and texts, for the output paintFor() named
        // The same frame drawn whole, if paintFor() was asked to compose it.
        std::optional<Renderer::Composed> composed;
        std::vector<StartupPhase> phases;
    };

    // Runs the first frame's logic on a session just built, on the session's thread, and
    // gives the list that frame draws.
    using FirstFrame = std::function<DrawList(DesktopSession&)>;

    // Starts the fonts' thread at once. SDL_ttf must be up and SdlSystem made (it fills
    // SDL's lazily made tables before any thread uses a surface).
    StartupWork(const SessionOptions& options, std::chrono::steady_clock::time_point startedAt,
                FirstFrame firstFrame, StartupCaches caches);
    StartupWork(const StartupWork&) = delete;
    StartupWork& operator=(const StartupWork&) = delete;
    // Waits for the threads; texts still waiting for a scene that never began give up.
    ~StartupWork();

    // Starts the session's thread (once SDL's video is up: a game that cannot show a window
    // never touches the store), with the size the renderer's output will have: the first
    // frame is painted for it once the scene is built. Another size in the end only wastes
    // that painting. `firstFrame` runs on that thread. With `compose`, the first frame is
    // then also drawn whole (Renderer::composeAhead), once its texts are ready too: worth it
    // where the window's renderer takes longer to make than all of the work.
    void paintFor(PixelSize output, bool compose = false);
    // Waits for all of it and hands it over; rethrows what failed on a thread (the session's
    // failure before the fonts').
    [[nodiscard]] Ready finish();

  private:
    struct ForTexts {  // what the texts need from the scene's side
        DrawList list;
        PixelSize output;
    };
    struct SceneSide {
        std::unique_ptr<DesktopSession> session;
        DrawList list;  // the first frame's
        Renderer::Ahead ahead;
        std::vector<StartupPhase> phases;
    };
    struct KeptRead {
        KeptPictures kept;
        std::vector<StartupPhase> phases;
    };
    struct FontSide {
        std::unique_ptr<FontChain> fonts;
        std::unordered_map<std::string, RasterText> texts;
        std::vector<StartupPhase> phases;
    };

    std::chrono::steady_clock::time_point startedAt_;
    SessionOptions options_;
    FirstFrame firstFrame_;
    std::optional<std::filesystem::path> pictureCache_;
    std::string code_;           // codeIdentity(), what kept pictures and texts are valid for
    bool sceneStarted_ = false;  // paintFor() ran
    std::future<KeptRead> keptPictures_;
    std::promise<ForTexts> forTexts_;
    std::future<SceneSide> scene_;
    std::future<FontSide> fonts_;
    // Both sides joined, and the first frame composed: when it runs, only it takes the two
    // futures above. Last, so that it is waited for first.
    std::future<Ready> composed_;

    // Waits for both sides and puts their work together.
    Ready join();
};

}  // namespace ww
