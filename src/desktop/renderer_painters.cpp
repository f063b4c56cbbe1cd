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

void Renderer::prepaint(const DrawList& list, std::size_t first) {
    struct Job {
        SpriteKey key;
        std::string name;
        int w, h;
        content::Picture picture;
    };
    std::vector<Job> jobs;
    for (std::size_t i = first; i < list.items.size(); ++i) {
        const DrawItem& it = list.items[i];
        if (it.kind != DrawKind::Picture || channel(it.tint.a) == 0 ||
            !onScreen(toOutput(it.rect))) {
            continue;
        }
        const SpriteKey key = keyFor(it);
        const auto cached = sprites_.find(key);
        if ((cached != sprites_.end() && cached->second.name == it.sprite->name()) ||
            prepainted_.contains(key)) {
            continue;
        }
        const bool queued =
            std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == key; });
        if (!queued) {
            jobs.push_back({key, it.sprite->name(), key.width, key.height, {}});
        }
    }
    if (jobs.size() < 2 || painterThreads_ < 2) {
        return;  // painted where they are drawn
    }
    std::atomic<std::size_t> next{0};
    std::mutex bigOne;
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1U, painterThreads_);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::min<std::size_t>(workers, jobs.size()); ++t) {
        pool.emplace_back([&] {
            for (std::size_t j = next++; j < jobs.size(); j = next++) {
                Job& job = jobs[j];
                std::unique_lock<std::mutex> big(bigOne, std::defer_lock);
                if (static_cast<long>(job.w) * job.h > kBigPicturePixels) {
                    big.lock();
                }
                job.picture = content::paintSprite(job.name, job.w, job.h);
            }
        });
    }
    for (std::thread& t : pool) {
        t.join();
    }
    for (Job& j : jobs) {
        prepainted_[j.key] = std::move(j.picture);
    }
}

}  // namespace ww
