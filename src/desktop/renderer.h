// Turns a draw list into SDL calls on any SDL renderer (the window's, or the software one
// behind screenshots). Pictures, clip frames and texts are painted once and kept as
// textures: a sprite per Sprite, a text per (text, style, rectangle, scale).
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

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

    SpriteEntry* spriteFor(const Sprite& sprite);
    TextEntry* textFor(const DrawItem& item, float scale);
    SDL_Texture* clipFor(const std::string& name, long frame);
    void drawPicture(const DrawItem& item);
    void drawClip(const DrawItem& item);
    void drawSlider(const DrawItem& item);
    void drawText(const DrawItem& item, float scale);
    void trimCaches();

    SDL_Renderer* renderer_;
    FontChain& fonts_;
    std::unordered_map<const Sprite*, SpriteEntry> sprites_;
    std::size_t spriteBytes_ = 0;
    std::unordered_map<std::string, TextEntry> texts_;
    std::unordered_map<std::string, ClipEntry> clips_;
    SDL_Texture* knob_ = nullptr;
    std::uint64_t frame_ = 0;
    RenderStats stats_;
};

}  // namespace ww
