// Digests of what a first screen is drawn from, to name the kept screen by.
#include "desktop/kept_screen.h"

#include <cstdint>
#include <cstring>

#include "os/cache_file.h"
#include "os/crc32.h"
#include "platform/sprite.h"

namespace ww {
namespace {

// Every field the renderer reads, each as its exact bytes (floats by their bits), strings
// with their length: two lists give the same bytes only if they draw the same.
class Fields {
  public:
    template <typename T>
    void add(const T& value) {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        out_.append(bytes, sizeof(T));
    }
    void add(std::string_view text) {
        add(static_cast<std::uint32_t>(text.size()));
        out_.append(text);
    }
    void add(const Rect& r) {
        add(r.x);
        add(r.y);
        add(r.w);
        add(r.h);
    }
    void add(const Color& c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
    [[nodiscard]] const std::string& bytes() const { return out_; }

  private:
    std::string out_;
};

// FNV-1a over 64 bits beside the CRC-32 and the length: unrelated enough that two lists the
// game draws never share all three.
std::string digest(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    const std::uint32_t crc = crc32(bytes);
    const std::uint64_t length = bytes.size();
    char raw[20];
    std::memcpy(raw, &h, 8);
    std::memcpy(raw + 8, &crc, 4);
    std::memcpy(raw + 12, &length, 8);
    return hexBytes({raw, sizeof raw});
}

}  // namespace

std::string drawListDigest(const DrawList& list, PixelSize output) {
    Fields f;
    f.add(output.width);
    f.add(output.height);
    f.add(static_cast<std::uint32_t>(list.items.size()));
    for (const DrawItem& it : list.items) {
        f.add(static_cast<int>(it.kind));
        f.add(it.rect);
        f.add(it.tint);
        f.add(it.sprite != nullptr ? std::string_view(it.sprite->name()) : std::string_view());
        f.add(std::string_view(it.clipName));
        f.add(it.clipFrame);
        f.add(it.value);
        f.add(std::string_view(it.text));
        f.add(it.style.size);
        f.add(it.style.color);
        f.add(static_cast<int>(it.style.align));
        f.add(it.style.bold);
        f.add(it.style.wrap);
        f.add(it.layoutRect);
        f.add(it.settled);
    }
    return digest(f.bytes());
}

std::string fontsDigest(std::string_view fontFacesIdentity) {
    return digest(fontFacesIdentity);
}

std::string keptScreenName(std::string_view listDigest, std::string_view fonts) {
    std::string name = "screen ";
    name += listDigest;
    name += ' ';
    name += fonts;
    return name;
}

}  // namespace ww
