// Turns the shared draw list into canvas calls through the page (web/host.h). Pictures are
// painted once by the content module and kept by the page as browser images, one per
// (sprite, painted size); the clip's frame is painted when it changes; texts are fitted
// once per (text, style, box) by the shared rules and drawn in the page's own fonts.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "view/draw_list.h"
#include "view/text_fit.h"

namespace ww::web {

struct CanvasStats {
    int itemsDrawn = 0;       // in the last frame
    int picturesPainted = 0;  // in the last frame
    int clipFramesPainted = 0;
    int textsFitted = 0;
    int itemsHidden = 0;         // under an opaque cover, not drawn
    std::size_t imageBytes = 0;  // pictures the page keeps
};

// Where the 1080 x 1920 layout lands on the canvas: a uniform scale, letterboxed.
struct CanvasView {
    float scale = 1.0F;
    float x = 0.0F;
    float y = 0.0F;
    int width = 0;
    int height = 0;

    static CanvasView fit(int width, int height);
    // A canvas pixel back to the reference layout.
    void toReference(float px, float py, float& rx, float& ry) const {
        rx = (px - x) / scale;
        ry = (py - y) / scale;
    }
};

class CanvasRenderer {
  public:
    CanvasRenderer();

    // Clears the canvas of that size and draws the whole list.
    void draw(const DrawList& list, int width, int height);

    [[nodiscard]] const CanvasView& view() const { return view_; }
    [[nodiscard]] const CanvasStats& stats() const { return stats_; }

  private:
    struct Picture {
        int id = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;  // every pixel fully opaque: it hides what lies under it
        std::uint64_t lastUsed = 0;
    };
    struct Text {
        TextLines fitted;
        std::vector<std::string> utf8;  // the lines, as the page draws them
        float x = 0.0F;                 // where the block sits in the box, in canvas pixels
        float y = 0.0F;
        float blockWidth = 0.0F;
        std::uint64_t lastUsed = 0;
    };

    // The first item worth drawing: nothing under an opaque picture or clip frame that
    // covers the whole layout shows.
    std::size_t firstShown(const DrawList& list);
    Picture& pictureFor(const DrawItem& item);
    void drawPicture(const DrawItem& item);
    void drawClip(const DrawItem& item);
    void drawSlider(const DrawItem& item);
    void drawText(const DrawItem& item);
    const Text& textFor(const DrawItem& item);
    void trim();

    // The page's fonts measured through the canvas, for the shared fitting rules.
    class PageMeasure final : public TextMeasure {
      public:
        int width(std::u32string_view text, bool bold, int pixels) override;
        int ascent(bool bold, int pixels) override;
        int lineSkip(bool bold, int pixels) override;
    };
    PageMeasure measure_;
    CanvasView view_;
    CanvasStats stats_;
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<std::string, Text> texts_;
    std::string clipShown_;
    long clipFrameShown_ = -1;
    int nextId_ = 1;
    std::uint64_t frame_ = 0;
};

}  // namespace ww::web
