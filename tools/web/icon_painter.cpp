// Paints the web app's icons: the game's application icon (the one the desktop package
// installs), and a maskable one (the icon inside the middle 80 % on a full-bleed night
// tile, which launchers may cut to any shape), as raw RGBA files for make_icons.mjs.
// Usage: icon_painter OUT_DIR SIZE...   writes OUT_DIR/icon-SIZE.rgba and maskable-SIZE.rgba
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/picture.h"
#include "tools/icon_painter/app_icon.h"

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

ww::content::Picture maskable(int size) {
    ww::content::Picture out{size, size,
                             std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        out.rgba[i] = 0x0b;  // the page's theme colour
        out.rgba[i + 1] = 0x08;
        out.rgba[i + 2] = 0x20;
        out.rgba[i + 3] = 255;
    }
    const int inner = size * 4 / 5;
    over(out, ww::tools::paintAppIcon(inner), (size - inner) / 2, (size - inner) / 2);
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
        if (!write(dir + "/icon-" + std::to_string(size) + ".rgba",
                   ww::tools::paintAppIcon(size)) ||
            !write(dir + "/maskable-" + std::to_string(size) + ".rgba", maskable(size))) {
            std::fprintf(stderr, "icon_painter: cannot write in %s\n", dir.c_str());
            return 1;
        }
    }
    return 0;
}
