// Paints the app icon from the game's own art (a star field, the gold glow and a five-star
// card) at the sizes asked for, as raw RGBA files that make_icons.mjs turns into PNGs.
// Usage: icon_painter OUT_DIR SIZE...   writes OUT_DIR/icon-SIZE.rgba and maskable-SIZE.rgba
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/picture.h"

namespace {

// `top` over `base` at (x, y), straight alpha.
void over(ww::content::Picture& base, const ww::content::Picture& top, int x, int y) {
    for (int j = 0; j < top.height; ++j) {
        for (int i = 0; i < top.width; ++i) {
            const int bx = x + i;
            const int by = y + j;
            if (bx < 0 || by < 0 || bx >= base.width || by >= base.height) {
                continue;
            }
            const std::size_t t = (static_cast<std::size_t>(j) * top.width + i) * 4;
            const std::size_t b = (static_cast<std::size_t>(by) * base.width + bx) * 4;
            const int a = top.rgba[t + 3];
            for (int c = 0; c < 3; ++c) {
                base.rgba[b + c] = static_cast<std::uint8_t>(
                    (top.rgba[t + c] * a + base.rgba[b + c] * (255 - a) + 127) / 255);
            }
            base.rgba[b + 3] = 255;
        }
    }
}

ww::content::Picture icon(int size, double cardShare) {
    ww::content::Picture out = ww::content::paintSprite("star_field", size, size);
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) {
        out.rgba[i] = 255;  // icons are opaque: launchers put them on any colour
    }
    const int glow = static_cast<int>(size * (cardShare + 0.25));
    over(out, ww::content::paintSprite("glow_1", glow, glow), (size - glow) / 2, (size - glow) / 2);
    const int h = static_cast<int>(size * cardShare);
    const int w = h * 3 / 4;
    over(out, ww::content::paintSprite("card5_01", w, h), (size - w) / 2, (size - h) / 2);
    return out;
}

bool write(const std::string& path, const ww::content::Picture& p) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const bool ok = std::fwrite(p.rgba.data(), 1, p.rgba.size(), f) == p.rgba.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_painter OUT_DIR SIZE...\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "icon_painter: bad size %s\n", argv[i]);
            return 2;
        }
        // A maskable icon keeps its motif inside the middle 80 %, which launchers never cut.
        if (!write(dir + "/icon-" + std::to_string(size) + ".rgba", icon(size, 0.7)) ||
            !write(dir + "/maskable-" + std::to_string(size) + ".rgba", icon(size, 0.5))) {
            std::fprintf(stderr, "icon_painter: cannot write in %s\n", dir.c_str());
            return 1;
        }
    }
    return 0;
}
