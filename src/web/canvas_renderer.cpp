// The draw list on the canvas: letterbox, picture cache, clip frames, slider and texts.
#include "web/canvas_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/clips.h"
#include "content/picture.h"
#include "platform/sprite.h"
#include "view/utf8.h"
#include "web/host.h"

namespace ww::web {
namespace {

// Plays a list of items in layout units onto a canvas of any size, back to front, through the
// page's drawing calls. Each frame first works out the scale and offset, then searches from the
// top of the list for an opaque item that covers the layout, and draws from there on. Painted
// pictures, fitted texts and the last clip frame are kept between frames. Cache entries are
// stamped with the frame number when used, and stale ones are dropped after the frame has ended.
constexpr float kReferenceWidth = 1080.0F;
constexpr float kReferenceHeight = 1920.0F;
// The clip is painted at a quarter of the layout's area and scaled up, as on the desktop:
// painting is the costly part and the clip moves too fast to show more.
constexpr int kClipWidth = 270;
// Both sides are a quarter of the layout's, which keeps its proportions: 129,600 pixels a frame
// instead of 2,073,600.
constexpr int kClipHeight = 480;
// The pictures the page keeps, in bytes of RGBA; the least recently drawn go first.
constexpr std::size_t kImageBudget = 48U * 1024U * 1024U;
// Counted in entries, while the picture budget is in bytes.
constexpr std::size_t kTextBudget = 2000;

// A rectangle that only touches an edge counts as outside: x = -100 with w = 100 ends at 0 and is
// skipped.
bool onCanvas(const CanvasView& v, float x, float y, float w, float h) {
    return w > 0.0F && h > 0.0F && x < static_cast<float>(v.width) &&
           y < static_cast<float>(v.height) && x + w > 0.0F && y + h > 0.0F;
}

}  // namespace

// The smaller of the two ratios wins, so the whole layout fits and the spare space is split
// evenly. A 1920 x 1080 canvas gives min(1.78, 0.5625) = 0.5625, a layout 607.5 wide and x =
// 656.25, y = 0. Sizes below 1 are raised to 1, so the scale stays above zero and toReference can
// divide by it.
CanvasView CanvasView::fit(int width, int height) {
    CanvasView v;
    v.width = std::max(1, width);
    v.height = std::max(1, height);
    v.scale = std::min(static_cast<float>(v.width) / kReferenceWidth,
                       static_cast<float>(v.height) / kReferenceHeight);
    v.x = (static_cast<float>(v.width) - kReferenceWidth * v.scale) / 2.0F;
    v.y = (static_cast<float>(v.height) - kReferenceHeight * v.scale) / 2.0F;
    return v;
}

CanvasRenderer::CanvasRenderer() = default;

// Rounded up, so a run is not reported narrower than the page measured it.
int CanvasRenderer::PageMeasure::width(std::u32string_view text, bool bold, int pixels) {
    if (text.empty()) {
        return 0;
    }
    const std::string utf8 = encodeUtf8(text);
    return static_cast<int>(std::ceil(ww_host_measure_text(
        utf8.data(), static_cast<int>(utf8.size()), static_cast<float>(pixels), bold ? 1 : 0)));
}

int CanvasRenderer::PageMeasure::ascent(bool bold, int pixels) {
    return static_cast<int>(
        std::lround(ww_host_font_ascent(static_cast<float>(pixels), bold ? 1 : 0)));
}

// Ascent and descent are added before rounding up: 18.6 + 4.7 gives 24, where rounding each one up
// would give 24 or more.
int CanvasRenderer::PageMeasure::lineSkip(bool bold, int pixels) {
    const float px = static_cast<float>(pixels);
    return static_cast<int>(
        std::ceil(ww_host_font_ascent(px, bold ? 1 : 0) + ww_host_font_descent(px, bold ? 1 : 0)));
}

void CanvasRenderer::draw(const DrawList& list, int width, int height) {
    ++frame_;
    const CanvasView next = CanvasView::fit(width, height);
    // The text key holds the rounded box but not the scale, while the starting font size and the
    // offsets depend on it. Pictures can stay, because their key holds the painted size.
    if (next.scale != view_.scale) {
        texts_.clear();  // fitted at the old size
    }
    view_ = next;
    stats_.itemsDrawn = 0;
    stats_.picturesPainted = 0;
    stats_.clipFramesPainted = 0;
    stats_.textsFitted = 0;
    ww_host_begin(view_.width, view_.height);
    // Needs the new view, frame number and cleared counters: looking for the cover can already
    // paint a picture at the current scale and count it.
    const std::size_t first = firstShown(list);
    stats_.itemsHidden = static_cast<int>(first);
    for (std::size_t i = first; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        switch (item.kind) {
            case DrawKind::Picture:
                drawPicture(item);
                break;
            case DrawKind::ClipFrame:
                drawClip(item);
                break;
            case DrawKind::Slider:
                drawSlider(item);
                break;
            case DrawKind::Text:
                drawText(item);
                break;
        }
    }
    ww_host_end();
    // Runs after the draw calls, when the pictures this frame needs all carry its number and are
    // spared.
    trim();
}

// Walks from the topmost item down, so the first cover found hides the most. The tint must be
// fully opaque too, or the items below would shine through.
std::size_t CanvasRenderer::firstShown(const DrawList& list) {
    for (std::size_t i = list.items.size(); i-- > 0;) {
        const DrawItem& item = list.items[i];
        const Rect& r = item.rect;
        const bool covers = r.x <= 0.0F && r.y <= 0.0F && r.x + r.w >= kReferenceWidth &&
                            r.y + r.h >= kReferenceHeight && item.tint.a >= 1.0F;
        if (!covers) {
            continue;
        }
        // Clip frames are painted opaque; a picture is known once painted (it is drawn
        // anyway).
        if (item.kind == DrawKind::ClipFrame ||
            (item.kind == DrawKind::Picture && item.sprite != nullptr && pictureFor(item).opaque)) {
            // The cover itself is still drawn; only the items before it are left out.
            return i;
        }
    }
    return 0;
}

// Finds or paints the picture for this sprite and size, and stamps it as used. The item must have
// a sprite; both callers check that first.
CanvasRenderer::Picture& CanvasRenderer::pictureFor(const DrawItem& item) {
    // A picture at rest is painted at the size it covers (never above its natural size),
    // so the browser copies it pixel for pixel; a moving one at its natural size.
    const content::Size natural = content::preferredSize(item.sprite->name());
    int pw = natural.width;
    int ph = natural.height;
    // At scale 0.5 a settled rect 600 wide asks for 300 pixels; with a natural width of 250 it is
    // painted at 250 and the page stretches it.
    if (item.settled) {
        pw = std::clamp(static_cast<int>(std::lround(item.rect.w * view_.scale)), 1, natural.width);
        ph =
            std::clamp(static_cast<int>(std::lround(item.rect.h * view_.scale)), 1, natural.height);
    }
    std::string key = item.sprite->name();
    key += '@';
    key += std::to_string(pw);
    key += 'x';
    key += std::to_string(ph);
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
        const content::Picture pic = content::paintSprite(item.sprite->name(), pw, ph);
        Picture p{nextId_++, pic.width, pic.height, true, frame_};
        // Looks at the alpha byte of each pixel, the fourth of four, and stops at the first one
        // below 255.
        for (std::size_t a = 3; a < pic.rgba.size(); a += 4) {
            if (pic.rgba[a] != 255) {
                p.opaque = false;
                break;
            }
        }
        ww_host_define_image(p.id, pic.rgba.data(), pic.width, pic.height);
        // trim() subtracts the same product from the stored size, so the total stays true only if
        // both use the same formula.
        stats_.imageBytes +=
            static_cast<std::size_t>(pic.width) * static_cast<std::size_t>(pic.height) * 4U;
        ++stats_.picturesPainted;
        it = pictures_.emplace(std::move(key), p).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void CanvasRenderer::drawPicture(const DrawItem& item) {
    if (item.sprite == nullptr || item.tint.a <= 0.0F) {
        return;
    }
    const Rect& r = item.rect;
    const float x = view_.x + r.x * view_.scale;
    const float y = view_.y + r.y * view_.scale;
    const float w = r.w * view_.scale;
    const float h = r.h * view_.scale;
    // Tested before pictureFor, so drawing an item outside the canvas does not paint its picture.
    if (!onCanvas(view_, x, y, w, h)) {
        return;
    }
    const Picture& p = pictureFor(item);
    ww_host_draw_image(p.id, x, y, w, h, item.tint.r, item.tint.g, item.tint.b, item.tint.a);
    ++stats_.itemsDrawn;
}

void CanvasRenderer::drawClip(const DrawItem& item) {
    const Rect& r = item.rect;
    const float x = view_.x + r.x * view_.scale;
    const float y = view_.y + r.y * view_.scale;
    const float w = r.w * view_.scale;
    const float h = r.h * view_.scale;
    if (!onCanvas(view_, x, y, w, h) || item.tint.a <= 0.0F) {
        return;
    }
    // The page holds a single clip image, so one name and frame number are enough to tell whether
    // it is current. A paused clip is drawn again without painting.
    if (item.clipName != clipShown_ || item.clipFrame != clipFrameShown_) {
        const content::Picture pic = content::paintClipFrame(
            item.clipName, static_cast<int>(item.clipFrame), kClipWidth, kClipHeight);
        ww_host_set_clip_frame(pic.rgba.data(), pic.width, pic.height);
        clipShown_ = item.clipName;
        clipFrameShown_ = item.clipFrame;
        ++stats_.clipFramesPainted;
    }
    ww_host_draw_clip(x, y, w, h, item.tint.a);
    ++stats_.itemsDrawn;
}

void CanvasRenderer::drawSlider(const DrawItem& item) {
    const Rect& r = item.rect;
    const float v = std::clamp(item.value, 0.0F, 1.0F);
    const float knob = r.h;
    // The filled part of the track runs from the left end to the knob's centre.
    const float trackX = r.x + knob / 2.0F;
    // The knob is as wide as the slider is high, so its centre travels the width less one knob.
    // With w = 500, h = 100 and value 0.5 the track is 400 long, 200 of it filled, and the knob
    // spans 200 to 300 from the left end.
    const float trackW = r.w - knob;
    const float s = view_.scale;
    // The bar takes 0.24 of the height with 0.38 above it, which leaves 0.38 below and centres it.
    ww_host_fill_rect(view_.x + trackX * s, view_.y + (r.y + r.h * 0.38F) * s, trackW * v * s,
                      r.h * 0.24F * s, 1.0F, 200.0F / 255.0F, 90.0F / 255.0F, item.tint.a);
    ww_host_draw_knob(view_.x + (trackX + trackW * v - knob / 2.0F) * s, view_.y + r.y * s,
                      knob * s, item.tint.a);
    ++stats_.itemsDrawn;
}

// Fits the text to the label's resting box, not its animated rect, so an animation keeps hitting
// the same entry.
const CanvasRenderer::Text& CanvasRenderer::textFor(const DrawItem& item) {
    const TextStyle& st = item.style;
    const float boxW = item.layoutRect.w * view_.scale;
    const float boxH = item.layoutRect.h * view_.scale;
    std::string key = item.text;
    key += '\x1f';
    key += std::to_string(st.size) + (st.bold ? "b" : "r") + (st.wrap ? "w" : "n") +
           std::to_string(static_cast<int>(st.align)) + ':' +
           std::to_string(static_cast<int>(std::lround(boxW))) + 'x' +
           std::to_string(static_cast<int>(std::lround(boxH)));
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Text t;
        const int start = static_cast<int>(std::lround(st.size * view_.scale));
        t.fitted =
            fitText(measure_, decodeUtf8(item.text), st, start, static_cast<int>(std::lround(boxW)),
                    static_cast<int>(std::lround(boxH)));
        // Starts at 1, so a text without measurable width still gets a block of one pixel.
        int widest = 1;
        for (int w : t.fitted.widths) {
            widest = std::max(widest, w);
        }
        for (const std::u32string& line : t.fitted.lines) {
            t.utf8.push_back(encodeUtf8(line));
        }
        t.blockWidth = static_cast<float>(widest);
        // Places the block by its widest line: 200 in a box of 300 starts at 50 when centred and
        // at 100 when right-aligned.
        t.x = st.align == TextAlign::Left    ? 0.0F
              : st.align == TextAlign::Right ? boxW - t.blockWidth
                                             : (boxW - t.blockWidth) / 2.0F;
        // A block taller than the box gets a negative y and sticks out equally above and below.
        t.y = (boxH - static_cast<float>(std::max(1, t.fitted.height))) / 2.0F;
        ++stats_.textsFitted;
        it = texts_.emplace(std::move(key), std::move(t)).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void CanvasRenderer::drawText(const DrawItem& item) {
    // The width check also protects the division by layoutRect.w below.
    if (item.text.empty() || item.layoutRect.w <= 0.0F || item.layoutRect.h <= 0.0F) {
        return;
    }
    const float alpha = item.style.color.a * item.tint.a;
    if (alpha <= 0.0F) {
        return;
    }
    const Text& t = textFor(item);
    const TextLines& f = t.fitted;
    // The text was laid out in the label's own box; an animation only moves and scales it.
    const float k = item.rect.w / item.layoutRect.w;
    // The factor k comes from the widths alone and scales offsets and font size alike, so a rect
    // stretched in one direction does not distort the letters.
    const float boxX = view_.x + item.rect.x * view_.scale;
    const float boxY = view_.y + item.rect.y * view_.scale;
    const Color& c = item.style.color;
    const float ascent = static_cast<float>(measure_.ascent(item.style.bold, f.pixels));
    for (std::size_t i = 0; i < t.utf8.size(); ++i) {
        // Shorter lines are shifted inside the block: with the block at 50 and 200 wide, a centred
        // line of 120 starts at 90.
        float lx = t.x;
        const auto w = static_cast<float>(f.widths[i]);
        if (item.style.align == TextAlign::Center) {
            lx += (t.blockWidth - w) / 2.0F;
        } else if (item.style.align == TextAlign::Right) {
            lx += t.blockWidth - w;
        }
        const float baseline =
            t.y + static_cast<float>(i) * static_cast<float>(f.lineSkip) + ascent;
        const std::string& line = t.utf8[i];
        ww_host_draw_text(line.data(), static_cast<int>(line.size()), boxX + lx * k,
                          boxY + baseline * k, static_cast<float>(f.pixels) * k,
                          item.style.bold ? 1 : 0, c.r, c.g, c.b, alpha);
    }
    ++stats_.itemsDrawn;
}

void CanvasRenderer::trim() {
    if (stats_.imageBytes > kImageBudget) {
        std::vector<std::pair<std::uint64_t, std::string>> order;
        for (const auto& [key, p] : pictures_) {
            // Pictures used in this frame are never candidates, so the total can stay above the
            // budget when one frame needs that much.
            if (p.lastUsed != frame_) {
                order.emplace_back(p.lastUsed, key);
            }
        }
        std::sort(order.begin(), order.end());
        for (const auto& [used, key] : order) {
            // Goes on down to 36 MiB rather than stopping just under 48, so the next new picture
            // does not start another round at once.
            if (stats_.imageBytes <= kImageBudget * 3 / 4) {
                break;
            }
            // The id and size are read before the erase, which ends the life of p.
            const Picture& p = pictures_.at(key);
            ww_host_forget_image(p.id);
            stats_.imageBytes -=
                static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4U;
            pictures_.erase(key);
        }
    }
    if (texts_.size() > kTextBudget) {
        // At frame 1000 a text last used in frame 399 goes and one from frame 400 stays.
        std::erase_if(texts_, [this](const auto& e) { return e.second.lastUsed + 600 < frame_; });
    }
}

}  // namespace ww::web
