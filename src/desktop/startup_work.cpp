// The start-up's own work on two threads (and the painters under them) while the window opens.
#include "desktop/startup_work.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace ww {
namespace {

// The first frame's pictures are most of the start-up's work and the window waits for the
// biggest of them: enough painters that the rest are done by then.
constexpr unsigned kPainters = 4;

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

}  // namespace

StartupWork::StartupWork(const SessionOptions& options,
                         std::chrono::steady_clock::time_point startedAt, FirstFrame firstFrame)
    : startedAt_(startedAt) {
    std::promise<ForTexts> first;
    std::future<ForTexts> firstReady = first.get_future();
    std::future<PixelSize> output = output_.get_future();
    // The scene's side: the store restored, the scene built and started, then (once the
    // window's size is known) the first frame's pictures. Nothing else touches the session
    // until finish() hands it over.
    scene_ = std::async(
        std::launch::async, [options, startedAt, firstFrame = std::move(firstFrame),
                             output = std::move(output), first = std::move(first)]() mutable {
            // Owned here, not by the lambda that async keeps until it is itself destroyed:
            // should this thread fail, the promise goes with it and the fonts' thread
            // stops waiting for the list.
            std::promise<ForTexts> forTexts = std::move(first);
            SceneSide out;
            PhaseClock clock(startedAt, out.phases);
            clock.time("session", [&] { out.session = std::make_unique<DesktopSession>(options); });
            DrawList list;
            clock.time("frame", [&] { list = firstFrame(*out.session); });
            const PixelSize size = output.get();  // throws once the window's side gave up
            forTexts.set_value({list, size});
            out.ahead.width = size.width;
            out.ahead.height = size.height;
            if (size.width > 0 && size.height > 0) {
                clock.time("pictures", [&] { Renderer::paintAhead(out.ahead, list, kPainters); });
            }
            return out;
        });
    // The fonts' side: fontconfig's look-up and the faces, then the first frame's texts.
    // Only this thread uses the fonts (and FreeType) until finish() hands them over.
    fonts_ =
        std::async(std::launch::async, [startedAt, firstReady = std::move(firstReady)]() mutable {
            FontSide out;
            PhaseClock clock(startedAt, out.phases);
            clock.time("fonts", [&] { out.fonts = std::make_unique<FontChain>(); });
            const ForTexts f = firstReady.get();
            Renderer::Ahead ahead;
            ahead.width = f.output.width;
            ahead.height = f.output.height;
            if (f.output.width > 0 && f.output.height > 0) {
                clock.time("texts", [&] { Renderer::rasteriseAhead(ahead, f.list, *out.fonts); });
            }
            out.texts = std::move(ahead.texts);
            return out;
        });
}

StartupWork::~StartupWork() {
    if (!outputSet_) {
        output_ = std::promise<PixelSize>();  // abandons the old one: its waiter throws
    }
}

void StartupWork::paintFor(PixelSize output) {
    if (!outputSet_) {
        outputSet_ = true;
        output_.set_value(output);
    }
}

StartupWork::Ready StartupWork::finish() {
    paintFor({});  // never told: nothing will be painted for an output of no size
    SceneSide scene = scene_.get();
    FontSide fonts = fonts_.get();
    Ready ready;
    ready.session = std::move(scene.session);
    ready.fonts = std::move(fonts.fonts);
    ready.ahead = std::move(scene.ahead);
    ready.ahead.texts = std::move(fonts.texts);
    ready.phases = std::move(scene.phases);
    ready.phases.insert(ready.phases.end(), fonts.phases.begin(), fonts.phases.end());
    std::sort(ready.phases.begin(), ready.phases.end(),
              [](const StartupPhase& a, const StartupPhase& b) { return a.startMs < b.startMs; });
    return ready;
}

}  // namespace ww
