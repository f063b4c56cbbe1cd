// PNG output through libpng's simplified interface: straight RGBA, 8 bits a channel.
#include "tools/icon_painter/png_file.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace ww::tools {

// Describes the pixels to libpng in a png_image on the stack and turns a zero result into an
// exception carrying libpng's message.
void writePng(const content::Picture& picture, const std::filesystem::path& file) {
    png_image image;
    // libpng expects unset fields, the opaque pointer among them, to be zero.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    // Rows are packed without padding: 64 pixels give a stride of 256.
    if (png_image_write_to_file(&image, file.c_str(), 0, picture.rgba.data(), picture.width * 4,
                                nullptr) == 0) {
        const std::string why = image.message;
        png_image_free(&image);
        throw std::runtime_error("cannot write " + file.string() + ": " + why);
    }
}

}  // namespace ww::tools
