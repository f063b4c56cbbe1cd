/*
 * Packs pictures into one string of bytes and turns such bytes back into pictures, refusing the
 * whole file at the first thing that does not fit. An identity string stands near the front of the
 * file and must match byte for byte on reading, so the caller passes the same one to both sides.
 * Writing and reading walk the same sequence of fields, and a change to one needs the same change
 * in the other. Pixels are not copied on reading: the pictures point into the loaded file, which
 * travels with them. The identity of the running code comes from walking the loaded objects' ELF
 * notes and asking the processor for its features.
 */
#include "desktop/kept_pictures.h"

#include <elf.h>
#include <link.h>

#include <cstring>

#include "os/crc32.h"

namespace ww {
namespace {

// The decoder compares this text whole, so a change to the layout below needs a change here for
// files in the former layout to be refused.
constexpr std::string_view kMagic = "wishwell first frame 2\n";
// These limits are applied when reading: a file beyond any of them gives no pictures at all.
constexpr std::size_t kMaxPictures = 512;
constexpr std::size_t kMaxNameBytes = 256;
constexpr std::uint32_t kMaxSide = 16384;
constexpr std::size_t kMaxFileBytes = 96U * 1024U * 1024U;

// The picture's whole entry: its name, size, opacity and place as well as its bytes.
std::uint32_t entrySum(const KeptPicture& p) {
    const auto w = static_cast<std::size_t>(p.width);
    const auto h = static_cast<std::size_t>(p.height);
    // The zero byte ends the name, so its last characters cannot run into the width: "a" at 2x3,
    // opaque, at 0,0 with none missing gives "a", a zero byte, then "2x3o0,0,0". This head's
    // checksum is passed on to the one over the pixels.
    const std::string head = p.sprite + '\0' + std::to_string(w) + 'x' + std::to_string(h) +
                             (p.opaque ? "o" : "t") + std::to_string(p.x) + ',' +
                             std::to_string(p.y) + ',' + std::to_string(p.missing);
    return crc32({reinterpret_cast<const char*>(p.bgra), w * h * 4U}, crc32(head));
}

// Lowest byte first whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8U * static_cast<unsigned>(i))) & 0xFFU));
    }
}

// A cursor over bytes it does not own; what it hands out are views into them. A read that asks for
// more than is left fails and consumes nothing.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}
    bool take(std::size_t n, std::string_view& out) {
        if (rest_.size() < n) {
            return false;
        }
        out = rest_.substr(0, n);
        rest_.remove_prefix(n);
        return true;
    }
    bool u32(std::uint32_t& v) {
        std::string_view b;
        if (!take(4, b)) {
            return false;
        }
        v = 0;
        for (int i = 3; i >= 0; --i) {
            // Starts from the highest byte, stored last. The cast to unsigned char keeps bytes of
            // 0x80 and up from being sign-extended over the others.
            v = (v << 8U) | static_cast<unsigned char>(b[static_cast<std::size_t>(i)]);
        }
        return true;
    }
    [[nodiscard]] bool done() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

// Called by dl_iterate_phdr once per loaded object. Each adds a line of its name, "=" and its
// build ID in hex, with nothing after the "=" if it has none.
int addBuildId(dl_phdr_info* info, std::size_t, void* data) {
    auto& out = *static_cast<std::string*>(data);
    out += info->dlpi_name != nullptr ? info->dlpi_name : "";
    out += '=';
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_NOTE) {
            continue;
        }
        const auto* p = reinterpret_cast<const std::uint8_t*>(info->dlpi_addr + ph.p_vaddr);
        std::size_t left = ph.p_memsz;
        while (left >= sizeof(ElfW(Nhdr))) {
            ElfW(Nhdr) note;
            // Copied out, so the header is read without relying on its alignment.
            std::memcpy(&note, p, sizeof note);
            // Name and descriptor are each padded to four bytes: a length of 5 takes 8. A build ID
            // of 20 bytes makes a note of 12 + 4 + 20 = 36.
            const std::size_t name = (note.n_namesz + 3U) & ~3U;
            const std::size_t desc = (note.n_descsz + 3U) & ~3U;
            const std::size_t whole = sizeof note + name + desc;
            // A note claiming more than the segment has left ends the walk before anything past
            // the end is read.
            if (whole > left) {
                break;
            }
            // The four bytes compared include the name's closing zero.
            if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 &&
                std::memcmp(p + sizeof note, "GNU", 4) == 0) {
                out += hexBytes(
                    {reinterpret_cast<const char*>(p + sizeof note + name), note.n_descsz});
            }
            p += whole;
            left -= whole;
        }
    }
    out += '\n';
    // Zero tells dl_iterate_phdr to go on to the next object.
    return 0;
}

}  // namespace

std::string codeIdentity() {
    std::string out;
    dl_iterate_phdr(addBuildId, &out);
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    for (const auto& [name, has] : {std::pair{"fma", __builtin_cpu_supports("fma")},
                                    std::pair{"avx2", __builtin_cpu_supports("avx2")},
                                    std::pair{"avx512f", __builtin_cpu_supports("avx512f")},
                                    std::pair{"sse4.1", __builtin_cpu_supports("sse4.1")}}) {
        out += name;
        out += has != 0 ? "+\n" : "-\n";
    }
#endif
    return out;
}

std::string encodeKeptPictures(const std::vector<KeptPicture>& pictures,
                               std::string_view identity) {
    // Only a reservation, to avoid regrowing while pixels are appended. The 8 is the identity's
    // length and the picture count; a picture's eight 32-bit fields fit within its 36.
    std::size_t size = kMagic.size() + 8 + identity.size();
    for (const KeptPicture& p : pictures) {
        size += 36 + p.sprite.size() +
                static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4U;
    }
    std::string out;
    out.reserve(size);
    out += kMagic;
    put32(out, static_cast<std::uint32_t>(identity.size()));
    out += identity;
    put32(out, static_cast<std::uint32_t>(pictures.size()));
    for (const KeptPicture& p : pictures) {
        put32(out, static_cast<std::uint32_t>(p.sprite.size()));
        out += p.sprite;
        put32(out, static_cast<std::uint32_t>(p.width));
        put32(out, static_cast<std::uint32_t>(p.height));
        put32(out, p.opaque ? 1U : 0U);
        const std::size_t bytes =
            static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4U;
        for (const int v : {p.x, p.y, p.missing}) {
            // Negative values keep their bits: -1 is stored as 0xFFFFFFFF and comes back through
            // std::int32_t.
            put32(out, static_cast<std::uint32_t>(v));
        }
        put32(out, entrySum(p));
        out.append(reinterpret_cast<const char*>(p.bgra), bytes);
    }
    return out;
}

std::vector<KeptPicture> decodeKeptPictures(std::string_view bytes, std::string_view identity) {
    Reader in(bytes);
    std::string_view magic;
    std::string_view id;
    std::uint32_t idSize = 0;
    std::uint32_t count = 0;
    // The count is checked before it is used to reserve memory, so a damaged one cannot ask for a
    // huge block.
    if (!in.take(kMagic.size(), magic) || magic != kMagic || !in.u32(idSize) ||
        idSize != identity.size() || !in.take(idSize, id) || id != identity || !in.u32(count) ||
        count > kMaxPictures) {
        return {};
    }
    std::vector<KeptPicture> out;
    out.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        KeptPicture p;
        std::uint32_t nameSize = 0;
        std::string_view name;
        std::uint32_t w = 0;
        std::uint32_t h = 0;
        std::uint32_t opaque = 0;
        std::uint32_t place[3] = {0, 0, 0};
        std::uint32_t sum = 0;
        std::string_view pixels;
        // The order matters: each length is bounded before it is used. With both sides at most
        // 16384, w * h * 4 is at most 2^30 and cannot overflow.
        if (!in.u32(nameSize) || nameSize > kMaxNameBytes || !in.take(nameSize, name) ||
            !in.u32(w) || !in.u32(h) || w == 0 || h == 0 || w > kMaxSide || h > kMaxSide ||
            !in.u32(opaque) || opaque > 1 || !in.u32(place[0]) || !in.u32(place[1]) ||
            !in.u32(place[2]) || !in.u32(sum) ||
            !in.take(static_cast<std::size_t>(w) * h * 4U, pixels)) {
            return {};
        }
        p.sprite = std::string(name);
        p.width = static_cast<int>(w);
        p.height = static_cast<int>(h);
        p.opaque = opaque == 1;
        p.bgra = reinterpret_cast<const std::uint8_t*>(pixels.data());
        p.x = static_cast<std::int32_t>(place[0]);
        p.y = static_cast<std::int32_t>(place[1]);
        p.missing = static_cast<std::int32_t>(place[2]);
        // One bad entry drops the pictures already decoded too, so a caller gets all or none.
        if (entrySum(p) != sum) {
            return {};
        }
        out.push_back(std::move(p));
    }
    // Bytes left over after the last picture also make the file invalid.
    if (!in.done()) {
        return {};
    }
    return out;
}

std::optional<std::filesystem::path> keptPicturesFile(const char* name) {
    const auto folder = cacheFolder(processEnvironment());
    if (!folder) {
        return std::nullopt;
    }
    return *folder / name;
}

// Keep the returned file for as long as the pictures' bytes are used. A file that does not load
// gives an empty list.
KeptPictures readKeptPictures(const std::filesystem::path& file, std::string_view identity) {
    KeptPictures out;
    out.file = LoadedFile::read(file, kMaxFileBytes);
    if (out.file) {
        out.pictures = decodeKeptPictures(out.file->bytes(), identity);
    }
    return out;
}

// The pictures' bytes must still be alive during this call. The outcome of the write is dropped,
// so the caller does not learn of a failure.
void writeKeptPictures(const std::filesystem::path& file, std::string_view identity,
                       const std::vector<KeptPicture>& pictures) {
    (void)writeCacheFile(file, encodeKeptPictures(pictures, identity));
}

}  // namespace ww
