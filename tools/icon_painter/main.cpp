// wishwell_paint_icon SIZE FILE: the build's painter of the application icon.
#include <charconv>
#include <exception>
#include <iostream>
#include <string>

#include "tools/icon_painter/app_icon.h"
#include "tools/icon_painter/png_file.h"

// Checks the size in full before painting starts, then hands the painted picture straight to the
// PNG writer. Bad arguments exit with 2, an exception from painting or writing with 1.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: wishwell_paint_icon SIZE FILE.png\n";
        return 2;
    }
    const std::string sizeText = argv[1];
    int size = 0;
    const auto [end, ec] =
        std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    // from_chars stops at the first character that is no digit, so "64px" parses as 64 and only
    // the end check rejects it.
    if (ec != std::errc() || end != sizeText.data() + sizeText.size() || size < 1 || size > 4096) {
        std::cerr
            << "wishwell_paint_icon: the size is a whole number of pixels from 1 to 4096, not '"
            << sizeText << "'\n";
        return 2;
    }
    try {
        ww::tools::writePng(ww::tools::paintAppIcon(size), argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "wishwell_paint_icon: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
