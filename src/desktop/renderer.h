// Turns a draw list into SDL calls on any SDL renderer (the window's, or the software one
// behind screenshots). Pictures, clip frames and texts are painted once and kept as
// textures: a sprite per (Sprite, painted size), a text per (text, style, rectangle, scale).
// Everything is drawn in output pixels, and a picture at rest is painted at the very size
// it covers on screen, so SDL copies it pixel for pixel instead of scaling it every frame.
#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/picture.h"

#include "desktop/clip_painter.h"
#include "desktop/kept_pictures.h"
#include "desktop/text_layout.h"
#include "view/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace ww {

class FontChain;

struct RenderStats {
    int textsRasterised = 0;  // in the last frame
    int spritesPainted = 0;
    int clipFramesPainted = 0;
    int missingGlyphs = 0;  // characters drawn in the last frame that no face had
    int itemsDrawn = 0;
    int blended = 0;    // pictures drawn with alpha blending (the rest are copied)
    int fromLayer = 0;  // items that came from the kept picture of the unchanged layers
    int fromAhead = 0;  // pictures and texts of this frame that were painted ahead
    bool layerRebuilt = false;
};

// True when every pixel of the picture is fully opaque: such a picture is copied, not
// blended, and hides whatever lies under it.
[[nodiscard]] bool isOpaque(const content::Picture& picture);

class Renderer {
  public:
    // The renderer's logical size is set to the reference layout, letterboxed. With
    // `keepStaticLayers`, the items at the bottom of the list that did not change since the
    // last frame are kept drawn in one picture of the output's size (what a window wants:
    // most frames change a button or a label over a screen that stands still); a renderer
    // that draws each frame once (screenshots) saves the memory.
    Renderer(SDL_Renderer* renderer, FontChain& fonts, bool keepStaticLayers = true);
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
    [[nodiscard]] std::size_t textBytes() const { return textBytes_; }
    // How many threads paint the pictures a new screen needs (2 unless told). With 2 or more,
    // a playing clip is painted at the size it is shown, its next frame ahead on a worker.
    // With 1, everything is painted one after the other on the drawing thread, so only one
    // painter's scratch buffer exists at a time, and clip frames at a quarter of the layout's
    // size, scaled up (what a renderer that draws every frame of a headless run wants).
    void setPainterThreads(unsigned threads);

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
        int width;
        int height;
        friend bool operator==(const SpriteKey&, const SpriteKey&) = default;
    };
    struct SpriteKeyHash {
        std::size_t operator()(const SpriteKey& k) const {
            return std::hash<const void*>()(k.sprite) ^ (static_cast<std::size_t>(k.width) << 20U) ^
                   static_cast<std::size_t>(k.height);
        }
    };
    // A picture painted on a worker, already in the byte order it is uploaded in and with
    // its opacity known, so that the drawing thread only uploads it.
    struct ReadyPicture {
        content::Picture bgra;  // painted here; of a kept one only its size
        bool opaque = false;
        // Or kept from an earlier start: its bytes, in the file read back for it.
        const std::uint8_t* kept = nullptr;
        std::shared_ptr<const LoadedFile> keptFile;
        [[nodiscard]] const std::uint8_t* bytes() const {
            return kept != nullptr ? kept : bgra.rgba.data();
        }
    };
    using PaintedPictures = std::unordered_map<SpriteKey, ReadyPicture, SpriteKeyHash>;

  public:
    // A first frame's pictures and texts, painted ahead for an output of a given size, on
    // threads that need no SDL renderer (it may not exist yet); a renderer whose output has
    // that size takes them over for its next frame, any other drops them. Painting ahead
    // changes nothing that is drawn: a picture or text is the same for the same key.
    struct Ahead {
        int width = 0;  // the output they were painted for
        int height = 0;
        PaintedPictures pictures;
        std::unordered_map<std::string, RasterText> texts;
    };
    // The pictures `list` shows on such an output: those `kept` from an earlier start has
    // (the same sprite at the same size) taken from it, the rest painted on up to `threads`
    // threads. True when every one was kept.
    static bool paintAhead(Ahead& ahead, const DrawList& list, unsigned threads,
                           const KeptPictures& kept);
    // The pictures painted ahead, as they can be kept for the next start (pointing into
    // `ahead`).
    [[nodiscard]] static std::vector<KeptPicture> keptFrom(const Ahead& ahead);
    // The texts it shows: those `kept` from an earlier start has (the same text, style, box
    // and scale, made with the same fonts) taken from it, the rest rasterised with `fonts`
    // (which no other thread may use meanwhile). True when every one was kept.
    static bool rasteriseAhead(Ahead& ahead, const DrawList& list, FontChain& fonts,
                               const KeptPictures& kept);
    // The texts rasterised ahead, as they can be kept for the next start (pointing into
    // `ahead`).
    [[nodiscard]] static std::vector<KeptPicture> keptTextsFrom(const Ahead& ahead);
    // Keeps what was painted ahead for the next frame if it was painted for this output.
    void takeAhead(Ahead&& ahead);

    // A first frame drawn whole ahead, into one picture of the output's size: SDL's software
    // renderer draws the list with its own copy of what was painted ahead, on a thread of the
    // start-up, while the window's renderer is still being made. The window then shows that
    // picture (one upload and one copy) where its own first drawing would upload every
    // picture and text and draw every item; the frames after it are drawn as usual, from
    // what was painted ahead.
    struct Composed {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> bgra;  // rows of width * 4 bytes, the upload's byte order
        RenderStats stats;               // of the drawing ahead
    };
    // Nothing when there is nothing to draw it for, or SDL cannot draw it.
    [[nodiscard]] static std::optional<Composed> composeAhead(const Ahead& ahead,
                                                              const DrawList& list,
                                                              FontChain& fonts);
    // Shows the composed frame if it was made for this output (false, and nothing drawn,
    // if not); the caller presents it.
    bool drawComposed(const Composed& frame);

  private:
    // Where the reference layout lands in the output: a uniform scale and the letterbox.
    struct View {
        float scale = 1.0F;
        float x = 0.0F;
        float y = 0.0F;
        int width = 0;
        int height = 0;
    };
    [[nodiscard]] static View viewFor(int outputWidth, int outputHeight);
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, w = 0, h = 0;  // in output pixels, relative to the box
        int missing = 0;
        std::uint64_t lastUsed = 0;
    };
    struct ClipEntry {
        SDL_Texture* texture = nullptr;
        long frame = -1;
        int width = 0;
        int height = 0;
    };

    // The sprite painted at `key`'s size.
    SpriteEntry* spriteFor(const SpriteKey& key);
    using TextMap = std::unordered_map<std::string, TextEntry>;
    TextEntry* textFor(const DrawItem& item, float scale);
    [[nodiscard]] static std::size_t textureBytes(const TextEntry& e);
    // A text's cache key, and the text rasterised for its box at that scale.
    [[nodiscard]] static std::string textKey(const DrawItem& item, float scale);
    [[nodiscard]] static RasterText rasterise(FontChain& fonts, const DrawItem& item, float scale);
    // The clip's frame as a texture to be drawn into `shown` (output pixels).
    SDL_Texture* clipFor(const std::string& name, long frame, const SDL_Rect& shown);
    using SpriteMap = std::unordered_map<SpriteKey, SpriteEntry, SpriteKeyHash>;
    // A picture at rest is painted at the size it covers (never above its natural size);
    // a moving one at its natural size, or at a half, quarter or eighth of it when drawn
    // that small, and scaled: painting is the costly part, and its size changes every frame.
    [[nodiscard]] static SpriteKey keyFor(const View& view, const DrawItem& item);
    [[nodiscard]] SpriteKey keyFor(const DrawItem& item) const { return keyFor(view_, item); }
    // The item's rectangle in output pixels, edges rounded so neighbours still meet.
    [[nodiscard]] static SDL_Rect toOutput(const View& view, const Rect& r);
    [[nodiscard]] SDL_Rect toOutput(const Rect& r) const;
    [[nodiscard]] static bool onScreen(const View& view, const SDL_Rect& r);
    [[nodiscard]] bool onScreen(const SDL_Rect& r) const;
    // The pictures of the list's items from `first` on that `view` shows, each key once.
    [[nodiscard]] static std::vector<SpriteKey> picturesShown(const View& view,
                                                              const DrawList& list,
                                                              std::size_t first);
    // Paints the pictures on up to `threads` threads, the biggest first.
    static void paintPictures(const std::vector<SpriteKey>& keys, unsigned threads,
                              PaintedPictures& into);
    // Paints on worker threads every picture of the list from `first` on that is not
    // cached yet (a first frame or a new screen needs many at once).
    void prepaint(const DrawList& list, std::size_t first);
    void forget(SpriteMap::iterator it);
    TextMap::iterator forgetText(TextMap::iterator it);
    void drawPicture(const DrawItem& item);
    void drawClip(const DrawItem& item);
    void drawSlider(const DrawItem& item);
    void drawText(const DrawItem& item, float scale);
    void drawItems(const DrawList& list, std::size_t from, std::size_t to, float scale);
    // Draws items [first, end) through the kept layer where it can; returns the first item
    // still to be drawn directly.
    std::size_t drawLayer(const DrawList& list, std::size_t first, float scale);
    // Whether `item` is the same as `kept` was (a sprite is compared by address and name:
    // a kept address may belong to a sprite that is gone).
    [[nodiscard]] static bool sameItem(const DrawItem& item, const DrawItem& kept,
                                       const std::string& keptSprite);
    void trimCaches();
    // Cuts what is drawn from now on at the layout's edge in the output.
    void clipToLayout();

    SDL_Renderer* renderer_;
    FontChain& fonts_;
    SpriteMap sprites_;
    PaintedPictures prepainted_;
    std::vector<SpriteKey> picturesAhead_;  // which of prepainted_ were painted ahead
    std::unordered_map<std::string, RasterText> textsAhead_;  // for the next frame only
    std::size_t spriteBytes_ = 0;
    TextMap texts_;
    std::size_t textBytes_ = 0;  // of the textures in texts_
    std::unordered_map<std::string, ClipEntry> clips_;
    SDL_Texture* knob_ = nullptr;
    std::uint64_t frame_ = 0;
    bool keepLayers_;
    unsigned painterThreads_ = 2;
    std::unique_ptr<ClipPainter> clipPainter_;  // while painterThreads_ > 1
    std::vector<std::uint8_t> clipScratch_;     // a clip frame painted here
    // The previous frame's items (from its first visible one) with their sprites' names,
    // and the layer: a picture of `layerItems_` items of it, drawn at `layerSize_`.
    std::vector<DrawItem> previous_;
    std::vector<std::string> previousSprites_;
    SDL_Texture* layer_ = nullptr;
    std::size_t layerItems_ = 0;
    int layerWidth_ = 0;
    int layerHeight_ = 0;
    View view_;
    RenderStats stats_;
};

}  // namespace ww
