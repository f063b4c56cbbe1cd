// The renderer's first frame painted ahead: its pictures and texts made before the SDL
// renderer exists, and taken over by a renderer whose output has the size they were made for.
#include "desktop/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <utility>

#include "desktop/font_chain.h"

namespace ww {

void Renderer::paintAhead(Ahead& ahead, const DrawList& list, unsigned threads) {
    const std::vector<SpriteKey> keys = picturesShown(viewFor(ahead.width, ahead.height), list, 0);
    paintPictures(keys, threads, ahead.pictures);
}

void Renderer::rasteriseAhead(Ahead& ahead, const DrawList& list,
                              const std::vector<FontChain*>& fonts) {
    const float scale = viewFor(ahead.width, ahead.height).scale;
    struct Job {
        const DrawItem* item;
        std::string key;
        RasterText text;
    };
    std::vector<Job> jobs;
    for (const DrawItem& item : list.items) {
        if (item.kind != DrawKind::Text) {
            continue;
        }
        std::string key = textKey(item, scale);
        if (std::none_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == key; })) {
            jobs.push_back({&item, std::move(key), {}});
        }
    }
    std::atomic<std::size_t> next{0};
    const auto work = [&](FontChain& chain) {
        for (std::size_t j = next++; j < jobs.size(); j = next++) {
            jobs[j].text = rasterise(chain, *jobs[j].item, scale);
        }
    };
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < fonts.size() && i < jobs.size(); ++i) {
        helpers.emplace_back(work, std::ref(*fonts[i]));
    }
    if (!fonts.empty()) {
        work(*fonts.front());
    }
    for (std::thread& t : helpers) {
        t.join();
    }
    for (Job& j : jobs) {
        ahead.texts.emplace(std::move(j.key), std::move(j.text));
    }
}

void Renderer::takeAhead(Ahead&& ahead) {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w != ahead.width ||
        h != ahead.height) {
        return;  // painted for another size: the keys would not match anyway
    }
    for (auto& [key, picture] : ahead.pictures) {
        picturesAhead_.push_back(key);
        prepainted_[key] = std::move(picture);
    }
    for (auto& [key, text] : ahead.texts) {
        textsAhead_[key] = std::move(text);
    }
}

}  // namespace ww
