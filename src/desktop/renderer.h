// Turns a draw list into SDL calls on any SDL renderer (the window's, or the software one
// behind screenshots). Pictures, clip frames and texts are painted once and kept as
// textures: a sprite per Sprite, a text per (text, style, rectangle, scale).
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/picture.h"

#include "desktop/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ww {

class FontChain;

struct RenderStats {
    int textsRasterised = 0;  // in the last frame
    int spritesPainted = 0;
    int clipFramesPainted = 0;
    int missingGlyphs = 0;  // characters drawn in the last frame that no face had
    int itemsDrawn = 0;
};

class Renderer {
  public:
    // The renderer's logical size is set to the reference layout, letterboxed.
    Renderer(SDL_Renderer* renderer, FontChain& fonts);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // Clears and draws the whole list; the caller presents or reads the pixels back.
    void draw(const DrawList& list);

    [[nodiscard]] const RenderStats& stats() const { return stats_; }
    // Output pixels per reference pixel: text is rasterised at this scale, so it stays
    // sharp on a high-DPI screen.
    [[nodiscard]] float outputScale() const;
    [[nodiscard]] std::size_t cachedTexts() const { return texts_.size(); }
    [[nodiscard]] std::size_t spriteBytes() const { return spriteBytes_; }

  private:
    struct SpriteEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;
        std::uint64_t lastUsed = 0;
        std::string name;  // a sprite of a later scene can reuse a freed address
    };
    struct SpriteKey {
        const Sprite* sprite;
        int level;
        friend bool operator==(const SpriteKey&, const SpriteKey&) = default;
    };
    struct SpriteKeyHash {
        std::size_t operator()(const SpriteKey& k) const {
            return std::hash<const void*>()(k.sprite) ^ static_cast<std::size_t>(k.level);
        }
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, w = 0, h = 0;  // in output pixels, relative to the box
        int missing = 0;
        std::uint64_t lastUsed = 0;
    };
    struct ClipEntry {
        SDL_Texture* texture = nullptr;
        long frame = -1;
    };

    // The sprite painted at its natural size, or at a half, quarter or eighth of it when it
    // is drawn that small (the selector thumbnails): painting is the costly part.
    SpriteEntry* spriteFor(const Sprite& sprite, const Rect& drawn, float scale);
    TextEntry* textFor(const DrawItem& item, float scale);
    SDL_Texture* clipFor(const std::string& name, long frame);
    using SpriteMap = std::unordered_map<SpriteKey, SpriteEntry, SpriteKeyHash>;
    [[nodiscard]] static int levelFor(const Sprite& sprite, const Rect& drawn, float scale);
    // Paints on worker threads every picture of the list from `first` on that is not
    // cached yet (a first frame or a new screen needs many at once).
    void prepaint(const DrawList& list, std::size_t first, float scale);
    void forget(SpriteMap::iterator it);
    void drawPicture(const DrawItem& item, float scale);
    void drawClip(const DrawItem& item);
    void drawSlider(const DrawItem& item);
    void drawText(const DrawItem& item, float scale);
    void trimCaches();

    SDL_Renderer* renderer_;
    FontChain& fonts_;
    SpriteMap sprites_;
    std::unordered_map<SpriteKey, content::Picture, SpriteKeyHash> prepainted_;
    std::size_t spriteBytes_ = 0;
    std::unordered_map<std::string, TextEntry> texts_;
    std::unordered_map<std::string, ClipEntry> clips_;
    SDL_Texture* knob_ = nullptr;
    std::uint64_t frame_ = 0;
    RenderStats stats_;
};

}  // namespace ww
