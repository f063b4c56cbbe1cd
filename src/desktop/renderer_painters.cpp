// The renderer's painter pool: the pictures a new screen needs, painted on worker threads
// before they are drawn.
#include "desktop/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "content/picture.h"
#include "desktop/renderer_textures.h"
#include "platform/sprite.h"

namespace ww {
namespace {

// The painters work in a buffer four times the size of what they paint: a picture above
// this many pixels is painted in bands of about this many, several at once, so no buffer is
// ever big and a full-screen picture is not left to one thread while the rest wait.
constexpr long kBandPixels = 64L * 1024L;

}  // namespace

std::vector<Renderer::SpriteKey> Renderer::picturesShown(const View& view, const DrawList& list,
                                                         std::size_t first) {
    std::vector<SpriteKey> keys;
    for (std::size_t i = first; i < list.items.size(); ++i) {
        const DrawItem& it = list.items[i];
        if (it.kind != DrawKind::Picture || channel(it.tint.a) == 0 ||
            !onScreen(view, toOutput(view, it.rect))) {
            continue;
        }
        const SpriteKey key = keyFor(view, it);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            keys.push_back(key);
        }
    }
    return keys;
}

void Renderer::paintPictures(const std::vector<SpriteKey>& keys, unsigned threads,
                             PaintedPictures& into) {
    struct Job {
        SpriteKey key;
        std::string name;
        content::Picture picture;
    };
    struct Band {
        std::size_t job;
        int firstRow;
        int endRow;
        bool opaque = false;  // its rows, once painted
    };
    std::vector<Job> jobs;
    for (const SpriteKey& k : keys) {
        jobs.push_back({k, k.sprite->name(), {}});
    }
    // The biggest first: a big one started last would keep every other thread waiting.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        return static_cast<long>(a.key.width) * a.key.height >
               static_cast<long>(b.key.width) * b.key.height;
    });
    std::vector<Band> bands;
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        Job& job = jobs[j];
        const long pixels = static_cast<long>(job.key.width) * job.key.height;
        if (pixels <= kBandPixels) {
            bands.push_back({j, 0, job.key.height, false});
            continue;
        }
        job.picture.width = job.key.width;
        job.picture.height = job.key.height;
        job.picture.rgba.resize(static_cast<std::size_t>(pixels) * 4U);
        const int rows = std::max(1, static_cast<int>(kBandPixels / job.key.width));
        for (int y = 0; y < job.key.height; y += rows) {
            bands.push_back({j, y, std::min(job.key.height, y + rows), false});
        }
    }
    std::atomic<std::size_t> next{0};
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1U, threads);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::min<std::size_t>(workers, bands.size()); ++t) {
        pool.emplace_back([&] {
            for (std::size_t b = next++; b < bands.size(); b = next++) {
                Band& band = bands[b];
                Job& job = jobs[band.job];
                const std::size_t rowBytes = static_cast<std::size_t>(job.key.width) * 4U;
                const std::size_t bytes =
                    static_cast<std::size_t>(band.endRow - band.firstRow) * rowBytes;
                std::uint8_t* rows = nullptr;
                if (job.picture.rgba.empty()) {
                    job.picture = content::paintSprite(job.name, job.key.width, job.key.height);
                    rows = job.picture.rgba.data();
                } else {
                    // Each band writes its own rows of the one picture.
                    rows = job.picture.rgba.data() +
                           static_cast<std::size_t>(band.firstRow) * rowBytes;
                    content::paintSpriteRows(job.name, job.key.width, job.key.height, band.firstRow,
                                             band.endRow, rows);
                }
                // Made ready for the upload here, while the rows are still in this core's
                // cache, and not on the drawing thread.
                band.opaque = allOpaque(rows, bytes);
                swapRedBlue(rows, bytes);
            }
        });
    }
    for (std::thread& t : pool) {
        t.join();
    }
    std::vector<bool> opaque(jobs.size(), true);
    for (const Band& band : bands) {
        opaque[band.job] = opaque[band.job] && band.opaque;
    }
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        const bool painted = !jobs[j].picture.rgba.empty();
        ReadyPicture& ready = into[jobs[j].key];
        ready = ReadyPicture{};
        ready.bgra = std::move(jobs[j].picture);
        ready.opaque = painted && opaque[j];
    }
}

void Renderer::prepaint(const DrawList& list, std::size_t first) {
    std::vector<SpriteKey> keys = picturesShown(view_, list, first);
    std::erase_if(keys, [&](const SpriteKey& key) {
        const auto cached = sprites_.find(key);
        return (cached != sprites_.end() && cached->second.name == key.sprite->name()) ||
               prepainted_.contains(key);
    });
    if (keys.size() < 2 || painterThreads_ < 2) {
        return;  // painted where they are drawn
    }
    paintPictures(keys, painterThreads_, prepainted_);
}

}  // namespace ww
