// The start-up's own work on two threads (and the painters under them) while the window opens.
#include "desktop/startup_work.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

#include "desktop/font_choice_cache.h"
#include "desktop/kept_pictures.h"
#include "desktop/kept_screen.h"

namespace ww {
namespace {

// The first frame's pictures are most of the start-up's work and the window waits for the
// biggest of them (painted in bands): enough painters that they are done by the time the
// window is, on a machine with cores to spare (paintAhead takes no more than it has).
constexpr unsigned kPainters = 8;

class PhaseClock {
  public:
    PhaseClock(std::chrono::steady_clock::time_point origin, std::vector<StartupPhase>& into)
        : origin_(origin), into_(into) {}
    template <typename F>
    void time(const char* name, F&& work) {
        const double start = now();
        work();
        into_.push_back({name, start, now()});
    }

  private:
    double now() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - origin_)
            .count();
    }
    std::chrono::steady_clock::time_point origin_;
    std::vector<StartupPhase>& into_;
};

// The chain the game keeps, of the cached choice if its faces open, else of fontconfig's.
std::unique_ptr<FontChain> openFonts(FontChoiceSource& source) {
    auto choice = source.choose();
    if (source.fromCache()) {
        try {
            return std::make_unique<FontChain>(choice);
        } catch (const std::runtime_error&) {
            choice = source.lookUp();  // a file it names would not open after all
        }
    }
    return std::make_unique<FontChain>(choice);
}

}  // namespace

StartupWork::StartupWork(const SessionOptions& options,
                         std::chrono::steady_clock::time_point startedAt, FirstFrame firstFrame,
                         StartupCaches caches)
    : startedAt_(startedAt),
      options_(options),
      firstFrame_(std::move(firstFrame)),
      pictureCache_(std::move(caches.pictures)),
      screenCache_(std::move(caches.screen)),
      // Read once SDL's video has loaded the libraries of its driver (the game starts the
      // video first), so that every start on the same display reads the same set.
      code_(codeIdentity()) {
    // What the last start kept of its first frame's pictures, read while the window opens
    // and the store is restored: only which of them this frame shows waits for the scene.
    if (pictureCache_) {
        keptPictures_ = std::async(std::launch::async, [this, file = *pictureCache_] {
            KeptRead out;
            PhaseClock clock(startedAt_, out.phases);
            clock.time("readkept", [&] { out.kept = readKeptPictures(file, code_); });
            return out;
        });
    }
    // The whole first screen the last start kept, read on a thread of its own: the window
    // may show it before the rest of the work is done.
    if (screenCache_) {
        keptScreenRead_ = std::async(std::launch::async, [this, file = *screenCache_] {
            return readKeptPictures(file, code_);
        });
    }
    // The fonts' side: the font choice (cached, or fontconfig's look-up) and the faces, then
    // the first frame's texts. Only this thread uses the fonts (and FreeType) until finish()
    // hands them over.
    fonts_ = std::async(std::launch::async, [startedAt, code = code_, list = forTexts_.get_future(),
                                             digest = std::move(fontsDigestPromise_),
                                             cache = std::move(caches.fonts),
                                             textCache = std::move(caches.texts)]() mutable {
        // Owned here, as the scene's side owns its promises: should this thread fail, the
        // kept screen is not waited for.
        std::promise<std::string> fontsDigestOut = std::move(digest);
        FontSide out;
        PhaseClock clock(startedAt, out.phases);
        FontChoiceSource source(std::move(cache));
        clock.time("fonts", [&] { out.fonts = openFonts(source); });
        if (source.fromCache()) {
            out.phases.back().name = "fontcache";
        }
        const std::string faces = fontFacesIdentity(*source.chosen());
        fontsDigestOut.set_value(fontsDigest(faces));
        // Texts are kept for this build and these font files; what the last start kept is
        // read while the scene is being built.
        const std::string identity = textCache ? code + faces : std::string();
        KeptPictures kept;
        if (textCache) {
            kept = readKeptPictures(*textCache, identity);
        }
        const ForTexts f = list.get();  // throws if the scene's side failed or never began
        Renderer::Ahead ahead;
        ahead.width = f.output.width;
        ahead.height = f.output.height;
        if (f.output.width > 0 && f.output.height > 0) {
            bool allKept = false;
            clock.time("texts", [&] {
                allKept = Renderer::rasteriseAhead(ahead, f.list, *out.fonts, kept);
            });
            if (allKept) {
                out.phases.back().name = "kepttexts";
            } else if (textCache) {
                clock.time("keeptexts", [&] {
                    writeKeptPictures(*textCache, identity, Renderer::keptTextsFrom(ahead));
                });
            }
        }
        out.texts = std::move(ahead.texts);
        // The window is opening (the scene's side got that far): worth a look-up kept.
        source.remember();
        return out;
    });
}

StartupCaches StartupCaches::usual() {
    StartupCaches out;
    out.fonts = fontCacheFile();
    out.pictures = keptPicturesFile("first-frame");
    out.texts = keptPicturesFile("first-texts");
    out.screen = keptPicturesFile("first-screen");
    return out;
}

StartupWork::~StartupWork() {
    // Abandons the list the fonts' thread may still wait for, if the scene's side never
    // took it over (the window's side failed first); the futures then wait for both ends.
    forTexts_ = std::promise<ForTexts>();
}

void StartupWork::paintFor(PixelSize output, bool compose) {
    // Once: its futures are taken (by finish(), or the composing thread) and no longer valid.
    if (sceneStarted_) {
        return;
    }
    sceneStarted_ = true;
    paintedFor_ = output;
    // The scene's side: the store restored, the scene built and started, its first frame's
    // logic run, then that frame's pictures painted. Nothing else touches the session until
    // finish() hands it over.
    scene_ = std::async(std::launch::async, [this, output, forTexts = std::move(forTexts_),
                                             digest = std::move(listDigestPromise_)]() mutable {
        // Owned here, not by the lambda that async keeps until it is itself destroyed:
        // should this thread fail, the promises go with it and the fonts' thread stops
        // waiting for the list (and nobody for the kept screen).
        std::promise<ForTexts> texts = std::move(forTexts);
        std::promise<std::string> listDigest = std::move(digest);
        SceneSide out;
        PhaseClock clock(startedAt_, out.phases);
        clock.time("session", [&] { out.session = std::make_unique<DesktopSession>(options_); });
        DrawList& list = out.list;
        clock.time("frame", [&] { list = firstFrame_(*out.session); });
        texts.set_value({list, output});
        listDigest.set_value(drawListDigest(list, output));
        out.ahead.width = output.width;
        out.ahead.height = output.height;
        if (output.width > 0 && output.height > 0) {
            bool allKept = false;
            KeptRead kept;
            if (keptPictures_.valid()) {
                kept = keptPictures_.get();
                out.phases.insert(out.phases.end(), kept.phases.begin(), kept.phases.end());
            }
            clock.time("pictures", [&] {
                allKept = Renderer::paintAhead(out.ahead, list, kPainters, kept.kept);
            });
            if (allKept) {
                out.phases.back().name = "kept";
            } else if (pictureCache_) {
                // For the next start, which will most likely show this screen at this size.
                clock.time("keep", [&] {
                    writeKeptPictures(*pictureCache_, code_, Renderer::keptFrom(out.ahead));
                });
            }
        }
        return out;
    });
    if (compose && output.width > 0 && output.height > 0) {
        composed_ = std::async(std::launch::async, [this] {
            Ready ready = join();
            PhaseClock clock(startedAt_, ready.phases);
            clock.time("compose", [&] {
                ready.composed = Renderer::composeAhead(ready.ahead, ready.list, *ready.fonts);
            });
            return ready;
        });
    }
}

StartupWork::Ready StartupWork::finish() {
    paintFor({});  // never told: the session is built, nothing is painted ahead
    return composed_.valid() ? composed_.get() : join();
}

StartupWork::Ready StartupWork::join() {
    SceneSide scene = scene_.get();
    FontSide fonts = fonts_.get();
    Ready ready;
    ready.session = std::move(scene.session);
    ready.fonts = std::move(fonts.fonts);
    ready.list = std::move(scene.list);
    ready.ahead = std::move(scene.ahead);
    ready.ahead.texts = std::move(fonts.texts);
    ready.phases = std::move(scene.phases);
    ready.phases.insert(ready.phases.end(), fonts.phases.begin(), fonts.phases.end());
    std::sort(ready.phases.begin(), ready.phases.end(),
              [](const StartupPhase& a, const StartupPhase& b) { return a.startMs < b.startMs; });
    return ready;
}

std::optional<KeptPicture> StartupWork::keptScreen(PixelSize output) {
    if (!keptScreenRead_.valid() || !sceneStarted_ || output != paintedFor_) {
        return std::nullopt;
    }
    keptScreen_ = keptScreenRead_.get();
    if (keptScreen_.pictures.size() != 1 || keptScreen_.pictures.front().width != output.width ||
        keptScreen_.pictures.front().height != output.height) {
        return std::nullopt;
    }
    return keptScreen_.pictures.front();
}

bool StartupWork::firstFrameIs(const KeptPicture& screen) {
    if (!sceneStarted_) {
        return false;
    }
    try {
        return screen.sprite == keptScreenName(listDigest_.get(), fontsDigest_.get());
    } catch (const std::future_error&) {
        return false;  // a side failed before it got that far
    }
}

void StartupWork::keepScreen(std::vector<std::uint8_t> bgra, PixelSize output) {
    if (!screenCache_ || !sceneStarted_ || output != paintedFor_ || keepingScreen_.valid() ||
        output.width < 1 || output.height < 1 ||
        bgra.size() != static_cast<std::size_t>(output.width) * output.height * 4U) {
        return;
    }
    keepingScreen_ = std::async(std::launch::async, [this, bgra = std::move(bgra), output] {
        try {
            const std::string name = keptScreenName(listDigest_.get(), fontsDigest_.get());
            writeKeptPictures(*screenCache_, code_,
                              {KeptPicture{name, output.width, output.height, true, bgra.data()}});
        } catch (const std::future_error&) {
            // a side failed: nothing to name the screen by
        }
    });
}

}  // namespace ww
