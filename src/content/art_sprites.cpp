// art_sprites.cpp — turns a sprite name into a painter call and a natural size,
// and paints the loud checker that marks a missing sprite.
#include <charconv>
#include <stdexcept>
#include <string>

#include "content/art.h"

namespace ww::content {
namespace {

using namespace art;

// Turns a sprite's name into a picture. The name is parsed into a kind with up to two numbers, and
// that result picks both the natural size and the painter, so the two cannot disagree about what a
// name means. A whole sprite and a band of its rows go through the same dispatch. A name that does
// not parse is no error: it gets a default size and a checker. Separate arithmetic maps background
// numbers to a wish and a language and back.
enum class Kind {
    Unknown, Card, Hero, HeroB, HeroFull, Path, Glow, Frame, WishBg, WishArt, Kitten,
    ArrowNext, ArrowPrev, SoundOn, SoundOff, Panel, Button, ButtonGold, Overlay, StarField, HouseAd, SliderTrack, ChartBar,
    Solid,
};

// For frames n is a flag instead of an index: 1 for a hero frame, 0 for a card frame. Kinds
// without numbers leave both at 0.
struct Parsed {
    Kind kind = Kind::Unknown;
    int a = 0;  // stars for cards and frames, 0/1 for glows
    int n = 0;  // 1-based index (0-based for paths and backgrounds)
};

// Reads "<prefix><digits>" where the digits must be exactly `width` long and in [lo, hi].
bool number(std::string_view name, std::string_view prefix, int width, int lo, int hi, int& out) {
    // The exact length is tested first, which makes the later pointer arithmetic valid and leading
    // zeros compulsory: "card3_7" is one character short and fails, "card3_07" passes.
    if (name.size() != prefix.size() + static_cast<std::size_t>(width) || name.substr(0, prefix.size()) != prefix) return false;
    const char* b = name.data() + prefix.size();
    const char* e = name.data() + name.size();
    // from_chars accepts a minus sign, so without this check "path_-0" would count as path 0.
    for (const char* p = b; p != e; ++p)
        if (*p < '0' || *p > '9') return false;
    const auto [ptr, ec] = std::from_chars(b, e, out);
    // The range is tested after out has been written, so a refused name such as "card3_22" still
    // leaves 22 there. Use out only when the result is true.
    return ec == std::errc() && ptr == e && out >= lo && out <= hi;
}

// Tries the numbered families first, then the fixed names. The match is exact and case-sensitive,
// and whatever is left over comes back as Unknown. A new sprite needs an entry here as well as in
// preferredSize and paintOn.
Parsed parse(std::string_view name) {
    Parsed p;
    int n = 0;
    if (number(name, "card3_", 2, 1, 21, n)) return {Kind::Card, 3, n};
    if (number(name, "card4_", 2, 1, 21, n)) return {Kind::Card, 4, n};
    if (number(name, "card5_", 2, 1, 10, n)) return {Kind::Card, 5, n};
    if (number(name, "hero4_", 2, 1, 13, n)) return {Kind::Hero, 4, n};
    // Five-star heroes are numbered on from the thirteen four-star ones, so "hero5_01" becomes
    // hero 14 and "hero5_10" hero 23.
    if (number(name, "hero5_", 2, 1, 10, n)) return {Kind::Hero, 5, 13 + n};
    if (number(name, "hero4b_", 2, 1, 13, n)) return {Kind::HeroB, 4, n};
    if (number(name, "hero5b_", 2, 1, 10, n)) return {Kind::HeroB, 5, 13 + n};
    // These names already carry the running number, so the stars are worked out from it: 13 gives
    // 4 and 14 gives 5.
    if (number(name, "herofull_", 2, 1, 23, n)) return {Kind::HeroFull, n <= 13 ? 4 : 5, n};
    if (number(name, "path_", 2, 0, 13, n)) return {Kind::Path, 0, n};
    // The digit goes into a, not n, because paintOn passes a to the glow painter.
    if (number(name, "glow_", 1, 0, 1, n)) return {Kind::Glow, n, 0};
    if (number(name, "wishbg_", 2, 0, 23, n)) return {Kind::WishBg, 0, n};
    if (number(name, "wishart_", 1, 1, 8, n)) return {Kind::WishArt, 0, n};
    if (number(name, "kitten_", 1, 1, 6, n)) return {Kind::Kitten, 0, n};
    if (name == "frame_card3") return {Kind::Frame, 3, 0};
    if (name == "frame_card4") return {Kind::Frame, 4, 0};
    if (name == "frame_card5") return {Kind::Frame, 5, 0};
    if (name == "frame_hero4") return {Kind::Frame, 4, 1};
    if (name == "frame_hero5") return {Kind::Frame, 5, 1};
    if (name == "arrow_next") p.kind = Kind::ArrowNext;
    else if (name == "arrow_prev") p.kind = Kind::ArrowPrev;
    else if (name == "sound_on") p.kind = Kind::SoundOn;
    else if (name == "sound_off") p.kind = Kind::SoundOff;
    else if (name == "panel") p.kind = Kind::Panel;
    else if (name == "button") p.kind = Kind::Button;
    else if (name == "button_gold") p.kind = Kind::ButtonGold;
    else if (name == "overlay_mask") p.kind = Kind::Overlay;
    else if (name == "star_field") p.kind = Kind::StarField;
    else if (name == "house_ad") p.kind = Kind::HouseAd;
    else if (name == "slider_track") p.kind = Kind::SliderTrack;
    else if (name == "chart_bar") p.kind = Kind::ChartBar;
    else if (name == "solid") p.kind = Kind::Solid;
    return p;
}

// Opaque white, for bars and rings that take their colour from the image's tint.
void drawSolid(Canvas& c) {
    // Walks just the rows this canvas holds, which may be a band of the picture. Each pixel is
    // four floats, hence the step of 4.
    for (int y = c.firstRow(); y < c.endRow(); ++y) {
        float* p = c.row(y);
        for (int x = 0; x < c.width(); ++x, p += 4) Canvas::put<Blend::Over>(p, Color{1, 1, 1, 1}, 1);
    }
}

Picture checker(int width, int height) {
    // The factors are widened before multiplying, so a large picture cannot overflow int.
    Picture pic{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)};
    // An eighth of the shorter side, but at least 4: a 64 by 64 picture gets cells of 8. The
    // minimum also keeps tiny pictures from dividing by zero below.
    const int cell = std::max(4, std::min(width, height) / 8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &pic.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
            const bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    return pic;
}

}  // namespace

int wishOfBackground(int index) {
    if (index < 0 || index > 23) throw std::out_of_range("wish background index must be 0..23");
    if (index < 12) return index % 4 + 1;
    if (index < 18) return (index - 12) % 2 + 5;
    return (index - 18) % 2 + 7;
}

// Uses the same blocks, but the quotient gives the language: index 14 is (14 - 12) / 2 + 1 =
// language 2.
int languageOfBackground(int index) {
    if (index < 0 || index > 23) throw std::out_of_range("wish background index must be 0..23");
    if (index < 12) return index / 4 + 1;
    if (index < 18) return (index - 12) / 2 + 1;
    return (index - 18) / 2 + 1;
}

// The inverse of the two functions above, so all three must change together. Wish 5 in language 2
// gives 12 + 2 * 1 + 0 = 14.
int backgroundIndex(int wish, int language) {
    if (wish < 1 || wish > 8 || language < 1 || language > 3) throw std::out_of_range("wish must be 1..8 and language 1..3");
    if (wish <= 4) return 4 * (language - 1) + (wish - 1);
    if (wish <= 6) return 12 + 2 * (language - 1) + (wish - 5);
    return 18 + 2 * (language - 1) + (wish - 7);
}

Size preferredSize(std::string_view spriteName) {
    switch (parse(spriteName).kind) {
        case Kind::Card:
        case Kind::Hero:
        case Kind::HeroB:
        case Kind::Frame: return {512, 768};
        case Kind::HeroFull: return {600, 1200};
        case Kind::Path: return {128, 128};
        case Kind::Glow: return {512, 512};
        case Kind::WishBg:
        case Kind::StarField: return {720, 1280};
        case Kind::WishArt: return {480, 300};  // the selectors' 8:5
        case Kind::Overlay: return {1080, 100};  // a band across the screen
        case Kind::SliderTrack: return {700, 100};
        // Small: drawn larger it is scaled, so bars of every height share one picture.
        case Kind::ChartBar: return {32, 64};
        case Kind::Kitten: return {512, 512};
        case Kind::ArrowNext:
        case Kind::ArrowPrev:
        case Kind::SoundOn:
        case Kind::SoundOff: return {128, 128};
        case Kind::Panel: return {512, 512};
        case Kind::Button:
        case Kind::ButtonGold: return {384, 128};
        case Kind::HouseAd: return {600, 900};
        case Kind::Solid: return {8, 8};  // one colour: any size scales without loss
        case Kind::Unknown: break;
    }
    // Reached for unknown names, so a caller can still size and paint the checker without handling
    // an error.
    return {64, 64};
}

namespace {

// Painters that take a Place get one fitted to their own proportions, such as 1 by 1.5 for cards,
// while the others work out their placement from the canvas.
void paintOn(Canvas& c, const Parsed& p) {
    switch (p.kind) {
        case Kind::Card: drawCard(c, fitPlace(c, 1, 1.5f), p.a, p.n); break;
        case Kind::Hero: drawHeroBust(c, fitPlace(c, 1, 1.5f), p.n, false); break;
        case Kind::HeroB: drawHeroBust(c, fitPlace(c, 1, 1.5f), p.n, true); break;
        case Kind::HeroFull: drawHeroFull(c, fitPlace(c, 1, 2), p.n, true); break;
        case Kind::Path: drawPathIcon(c, fitPlace(c, 1, 1), p.n); break;
        case Kind::Glow: drawGlow(c, p.a); break;
        case Kind::Frame: drawFrame(c, fitPlace(c, 1, 1.5f), 1, 1.5f, p.a, p.n == 1); break;
        // Only the wish reaches the painter. Backgrounds 0, 4 and 8 differ in language alone and
        // so come out the same.
        case Kind::WishBg: drawWishBackground(c, wishOfBackground(p.n)); break;
        case Kind::WishArt: drawWishArt(c, p.n); break;
        case Kind::Kitten: drawKitten(c, fitPlace(c, 1, 1), p.n); break;
        case Kind::ArrowNext: drawArrow(c, true); break;
        case Kind::ArrowPrev: drawArrow(c, false); break;
        case Kind::SoundOn: drawSoundIcon(c, true); break;
        case Kind::SoundOff: drawSoundIcon(c, false); break;
        case Kind::Panel: drawPanel(c); break;
        case Kind::Button: drawButton(c, false); break;
        case Kind::ButtonGold: drawButton(c, true); break;
        case Kind::Overlay: drawOverlayMask(c); break;
        // The fixed seed and zero twinkle give the same stars on every call, which bands painted
        // separately need in order to join up.
        case Kind::StarField: drawStarField(c, hashName("star_field"), 0); break;
        case Kind::HouseAd: drawHouseAd(c); break;
        case Kind::SliderTrack: drawSliderTrack(c); break;
        case Kind::ChartBar: drawChartBar(c); break;
        case Kind::Solid: drawSolid(c); break;
        case Kind::Unknown: break;
    }
}

}  // namespace

Picture paintSprite(std::string_view spriteName, int width, int height) {
    if (width < 1 || height < 1) throw std::invalid_argument("sprite size must be positive");
    const Parsed p = parse(spriteName);
    // Decided before a canvas is made, since the checker writes its bytes directly.
    if (p.kind == Kind::Unknown) return checker(width, height);
    Canvas c(width, height);
    paintOn(c, p);
    return c.toPicture();
}

// Paints rows firstRow up to but not including endRow of a picture whose full size is width by
// height. The caller owns rgba, which receives width * 4 bytes for each of those rows, starting
// with firstRow at its beginning.
void paintSpriteRows(std::string_view spriteName, int width, int height, int firstRow, int endRow,
                     std::uint8_t* rgba) {
    if (width < 1 || height < 1) throw std::invalid_argument("sprite size must be positive");
    // An empty range is refused too, not treated as nothing to do.
    if (firstRow < 0 || endRow > height || firstRow >= endRow) throw std::invalid_argument("no such rows");
    const Parsed p = parse(spriteName);
    if (p.kind == Kind::Unknown) {
        // The cells depend on the full size and on rows counted from the top, so the whole checker
        // is built and the wanted part copied. At width 64, rows 16 to 32 are bytes 4096 to 8192.
        const Picture whole = checker(width, height);
        const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
        std::copy(whole.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(firstRow)),
                  whole.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(endRow)), rgba);
        return;
    }
    // The canvas gets the full size along with the row range, so shapes are placed as in the whole
    // picture and neighbouring bands meet without a shift.
    Canvas c(width, height, firstRow, endRow);
    paintOn(c, p);
    c.toRgba(rgba);
}

}  // namespace ww::content
