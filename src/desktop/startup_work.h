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
    std::optional<std::filesystem::path> screen;    // the first frame whole (kept_screen.h)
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

    // The screen the last start kept (kept_screen.h) for an output of this size (the one
    // paintFor() was told), as soon as it is read; its bytes live as long as this does.
    // Whether it is this start's first frame, firstFrameIs() says.
    [[nodiscard]] std::optional<KeptPicture> keptScreen(PixelSize output);
    // Whether `screen` is this start's first frame: waits for that frame's logic and the
    // choice of fonts, not for the rest of the work. False when either failed (finish()
    // then says why).
    [[nodiscard]] bool firstFrameIs(const KeptPicture& screen);
    // Keeps the first frame as it was shown (`bgra`, the whole output) for the next start,
    // written on a thread of its own, waited for when this goes. Only for the size
    // paintFor() was told; once.
    void keepScreen(std::vector<std::uint8_t> bgra, PixelSize output);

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
    std::optional<std::filesystem::path> screenCache_;
    std::string code_;           // codeIdentity(), what kept pictures and texts are valid for
    bool sceneStarted_ = false;  // paintFor() ran
    PixelSize paintedFor_;       // what it was told
    std::future<KeptRead> keptPictures_;
    std::future<KeptPictures> keptScreenRead_;
    KeptPictures keptScreen_;  // what keptScreen() read
    // What the kept screen is named by, as the two sides have it: the first frame's list
    // (set once its logic ran) and the fonts (once chosen).
    std::promise<std::string> listDigestPromise_;
    std::shared_future<std::string> listDigest_ = listDigestPromise_.get_future().share();
    std::promise<std::string> fontsDigestPromise_;
    std::shared_future<std::string> fontsDigest_ = fontsDigestPromise_.get_future().share();
    std::promise<ForTexts> forTexts_;
    std::future<SceneSide> scene_;
    std::future<FontSide> fonts_;
    // Both sides joined, and the first frame composed: when it runs, only it takes the two
    // futures above. It and the screen being written come last, so that they are waited for
    // first, while everything they use still stands.
    std::future<Ready> composed_;
    std::future<void> keepingScreen_;

    // Waits for both sides and puts their work together.
    Ready join();
};

}  // namespace ww
