// The renderer's painter pool: the pictures a new screen needs, painted on worker threads
// before they are drawn.
#include "desktop/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "content/picture.h"
#include "desktop/renderer_textures.h"
#include "platform/sprite.h"

namespace ww {
namespace {

// The painters work in a buffer four times the size of the picture; above this many pixels
// only one such picture is painted at a time, so two big buffers never coexist.
constexpr long kBigPicturePixels = 512L * 512L;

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
    std::vector<Job> jobs;
    for (const SpriteKey& k : keys) {
        jobs.push_back({k, k.sprite->name(), {}});
    }
    // The biggest first: a big one started last would keep every other thread waiting.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        return static_cast<long>(a.key.width) * a.key.height >
               static_cast<long>(b.key.width) * b.key.height;
    });
    std::atomic<std::size_t> next{0};
    std::mutex bigOne;
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1U, threads);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::min<std::size_t>(workers, jobs.size()); ++t) {
        pool.emplace_back([&] {
            for (std::size_t j = next++; j < jobs.size(); j = next++) {
                Job& job = jobs[j];
                std::unique_lock<std::mutex> big(bigOne, std::defer_lock);
                if (static_cast<long>(job.key.width) * job.key.height > kBigPicturePixels) {
                    big.lock();
                }
                job.picture = content::paintSprite(job.name, job.key.width, job.key.height);
            }
        });
    }
    for (std::thread& t : pool) {
        t.join();
    }
    for (Job& j : jobs) {
        into[j.key] = std::move(j.picture);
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
