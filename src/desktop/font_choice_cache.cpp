/*
 * Saves a font choice as a text file and takes it back only while everything it was made from is
 * unchanged. Each source path and font file is written with a stamp of its kind, size and time;
 * decoding takes fresh stamps and rejects the whole file at the first difference, as it does for a
 * bad checksum, another context or a malformed line. FontChoiceSource ties this together: choose()
 * tries the file and falls back to lookUp(), and remember() later writes a choice that did not
 * come from the file.
 */
#include "desktop/font_choice_cache.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "os/cache_file.h"
#include "os/crc32.h"

namespace ww {
namespace {

constexpr std::string_view kHeader = "wishwell font choice 1\n";
// Far above any real choice (a CJK face is a few thousand ranges), far below harm.
constexpr std::size_t kMaxFileBytes = 4U * 1024U * 1024U;
constexpr std::size_t kMaxFaces = 12;
constexpr std::size_t kMaxSources = 4096;
constexpr std::size_t kMaxRanges = 1U << 18U;

// A missing path has a letter as well: a stamp written for a folder that does not exist stops
// holding once the folder appears.
char kindLetter(FileStamp::Kind k) {
    switch (k) {
        case FileStamp::Kind::File:
            return 'f';
        case FileStamp::Kind::Folder:
            return 'd';
        case FileStamp::Kind::Other:
            return 'o';
        case FileStamp::Kind::Missing:
            break;
    }
    return '-';
}

// The path goes last because it may contain spaces; the fields before it cannot.
std::string stampText(const std::filesystem::path& path) {
    const FileStamp s = stampOf(path);
    return std::string(1, kindLetter(s.kind)) + ' ' + std::to_string(s.size) + ' ' +
           std::to_string(s.modifiedNs) + ' ' + path.string();
}

// The format is one record per line, so a path with a line break cannot be written, and an empty
// one has nothing to stamp.
bool keepable(const std::filesystem::path& p) {
    const std::string& s = p.native();
    return !s.empty() && s.find_first_of("\n\r", 0) == std::string::npos;
}

// Reads the file line by line and field by field; any surprise fails the whole file.
class Reader {
  public:
    explicit Reader(std::string_view text) : rest_(text) {}

    bool line(std::string_view& out) {
        const std::size_t end = rest_.find('\n');
        // Text without a closing newline is left in rest_, where done() reveals it at the end.
        if (end == std::string_view::npos) {
            return false;
        }
        out = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return true;
    }
    [[nodiscard]] bool done() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

// The next field of a line, up to a space.
bool field(std::string_view& line, std::string_view& out) {
    const std::size_t end = line.find(' ');
    // An empty field fails, and so does a last field with no space after it; callers take the rest
    // of the line as it stands.
    if (end == 0 || end == std::string_view::npos) {
        return false;
    }
    out = line.substr(0, end);
    line.remove_prefix(end + 1);
    return true;
}

template <typename T>
bool number(std::string_view text, T& out, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    // The whole text must be the number: "12x", an empty text and a value too large for T all
    // fail.
    return error == std::errc() && end == text.data() + text.size();
}

// "KIND SIZE TIME PATH": true when the path is absolute and as it was when written.
bool stampHolds(std::string_view line, std::filesystem::path& path, char& kind) {
    std::string_view k;
    std::string_view size;
    std::string_view time;
    std::uint64_t bytes = 0;
    std::int64_t ns = 0;
    if (!field(line, k) || k.size() != 1 || !field(line, size) || !field(line, time) ||
        !number(size, bytes) || !number(time, ns) || line.empty() || line.front() != '/' ||
        line.find('\0') != std::string_view::npos) {
        return false;
    }
    path = std::filesystem::path(line);
    kind = k.front();
    const FileStamp now = stampOf(path);
    // The kind is compared too, so a path noted as missing holds only while it is still missing.
    return kindLetter(now.kind) == kind && now.size == bytes && now.modifiedNs == ns;
}

// "cover COUNT FIRST-LAST ...", in hexadecimal.
bool coverageFrom(std::string_view line, CharCoverage& out) {
    constexpr std::string_view kTag = "cover ";
    if (!line.starts_with(kTag)) {
        return false;
    }
    line.remove_prefix(kTag.size());
    // A face with no ranges is written as "cover 0", with no space after the count; find() then
    // gives npos and min() turns that into the end of the line.
    const std::size_t countEnd = std::min(line.find(' '), line.size());
    std::size_t n = 0;
    // The count is checked before reserve(), so a damaged number cannot ask for a huge allocation.
    if (!number(line.substr(0, countEnd), n) || n > kMaxRanges) {
        return false;
    }
    line.remove_prefix(std::min(countEnd + 1, line.size()));
    std::vector<CharCoverage::Range> ranges;
    ranges.reserve(n);
    // "cover 2 41-43 45-45" yields two ranges. A third range fails inside the loop before it is
    // stored, and too few fail at the final count.
    while (!line.empty()) {
        const std::size_t end = std::min(line.find(' '), line.size());
        const std::string_view range = line.substr(0, end);
        line.remove_prefix(std::min(end + 1, line.size()));
        const std::size_t dash = range.find('-');
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        if (dash == std::string_view::npos || !number(range.substr(0, dash), first, 16) ||
            !number(range.substr(dash + 1), last, 16) || ranges.size() == n) {
            return false;
        }
        ranges.emplace_back(first, last);
    }
    // assign() has the last word, refusing ranges that are out of order, overlapping or touching.
    return ranges.size() == n && out.assign(std::move(ranges));
}

}  // namespace

// Returns nothing if any path cannot be written on one line; a partial choice would pass for a
// full one when read back.
std::optional<std::string> encodeFontChoice(const FontChoice& choice, const std::string& context) {
    std::string out(kHeader);
    // The context spans several lines, so it is written as hex to fit on one.
    out += "context " + hexBytes(context) + "\n";
    for (const auto& p : choice.sources.configuration) {
        if (!keepable(p)) {
            return std::nullopt;
        }
        out += "config " + stampText(p) + "\n";
    }
    // The font folders must come before the faces: the decoder checks a face's folder against
    // those it has read so far.
    for (const auto& p : choice.sources.fontFolders) {
        if (!keepable(p)) {
            return std::nullopt;
        }
        out += "fonts " + stampText(p) + "\n";
    }
    for (const bool bold : {false, true}) {
        // The order of the lines is the order of the chain, primary face first, so it must survive
        // the round trip.
        for (const FaceChoice& f : choice.faces(bold)) {
            if (!keepable(f.file)) {
                return std::nullopt;
            }
            // A face takes two lines, such as "face r 0 f 5000 1700 /fonts/A.ttf" followed by its
            // "cover" line.
            out += std::string("face ") + (bold ? 'b' : 'r') + ' ' + std::to_string(f.index) + ' ' +
                   stampText(f.file) + "\n";
            out += "cover " + std::to_string(f.coverage.ranges().size());
            char buf[32];
            for (const auto& [first, last] : f.coverage.ranges()) {
                std::snprintf(buf, sizeof buf, " %x-%x", static_cast<unsigned>(first),
                              static_cast<unsigned>(last));
                out += buf;
            }
            out += "\n";
        }
    }
    char crc[16];
    // The sum is taken over everything written so far, and its own line is added afterwards.
    std::snprintf(crc, sizeof crc, "crc %08x\n", static_cast<unsigned>(crc32(out)));
    return out + crc;
}

std::optional<FontChoice> decodeFontChoice(std::string_view bytes, const std::string& context) {
    // Whole: the last line is the CRC of everything before it.
    if (bytes.size() > kMaxFileBytes || bytes.size() < 14 || bytes.back() != '\n') {
        return std::nullopt;
    }
    const std::size_t crcAt = bytes.rfind("crc ", bytes.size() - 1);
    std::uint32_t crc = 0;
    // The last line is exactly 13 bytes: "crc ", eight hex digits and the newline. It must also
    // start a line, so the same letters inside a path do not count.
    if (crcAt == std::string_view::npos || (crcAt > 0 && bytes[crcAt - 1] != '\n') ||
        bytes.size() - crcAt != 13 || !number(bytes.substr(crcAt + 4, 8), crc, 16) ||
        crc32(bytes.substr(0, crcAt)) != crc) {
        return std::nullopt;
    }
    Reader in(bytes.substr(0, crcAt));
    std::string_view line;
    // line() strips the newline, so the header is compared without its own.
    if (!in.line(line) || line != kHeader.substr(0, kHeader.size() - 1) || !in.line(line) ||
        line != "context " + hexBytes(context)) {
        return std::nullopt;
    }
    FontChoice out;
    std::size_t sources = 0;
    while (in.line(line)) {
        std::string_view tag;
        // Font lines count towards this limit as well as folder lines, which bounds how many paths
        // get stamped.
        if (!field(line, tag) || ++sources > kMaxSources) {
            return std::nullopt;
        }
        std::filesystem::path path;
        char kind = 0;
        if (tag == "config" || tag == "fonts") {
            if (!stampHolds(line, path, kind)) {
                return std::nullopt;
            }
            (tag == "config" ? out.sources.configuration : out.sources.fontFolders)
                .push_back(std::move(path));
            continue;
        }
        std::string_view weight;
        std::string_view index;
        FaceChoice face;
        std::string_view cover;
        // The order of these tests matters: each field() call consumes part of the line, and the
        // "cover" line is read only after the face line has passed.
        if (tag != "face" || !field(line, weight) || (weight != "r" && weight != "b") ||
            !field(line, index) || !number(index, face.index) || face.index < 0 ||
            face.index > 0xFFFF || !stampHolds(line, path, kind) || kind != 'f' ||
            !in.line(cover) || !coverageFrom(cover, face.coverage)) {
            return std::nullopt;
        }
        // Only a font of the folders fontconfig reads, named plainly, as fontconfig names
        // the files it finds there.
        const auto& folders = out.sources.fontFolders;
        // A path such as /fonts/x/../A.ttf is refused, and so is a file in a subfolder that is not
        // itself listed. Comparing the parent folder is only meaningful once the path is in normal
        // form.
        if (path.lexically_normal() != path ||
            std::find(folders.begin(), folders.end(), path.parent_path()) == folders.end()) {
            return std::nullopt;
        }
        face.file = path.string();
        auto& faces = weight == "b" ? out.bold : out.regular;
        // The limit applies to each weight separately.
        if (faces.size() == kMaxFaces) {
            return std::nullopt;
        }
        faces.push_back(std::move(face));
    }
    // Both weights must have a face, since the font chain cannot be built without a primary face
    // for each. Leftover text means the last line was cut short.
    if (!in.done() || out.regular.empty() || out.bold.empty() ||
        out.sources.configuration.empty() || out.sources.fontFolders.empty()) {
        return std::nullopt;
    }
    return out;
}

// Stamps the files anew on each call, so the text changes when a font file is replaced, or when
// the faces or their order change.
std::string fontFacesIdentity(const FontChoice& choice) {
    std::string out;
    for (const bool bold : {false, true}) {
        for (const FaceChoice& f : choice.faces(bold)) {
            out += std::to_string(f.index) + ' ' + stampText(f.file) + '\n';
        }
    }
    return out;
}

std::optional<std::filesystem::path> fontCacheFile() {
    const auto folder = cacheFolder(processEnvironment());
    if (!folder) {
        return std::nullopt;
    }
    return *folder / "fonts";
}

// An unreadable, stale or damaged file is not an error here: each case ends in a fresh look-up,
// which can throw if fontconfig cannot load its configuration.
std::shared_ptr<const FontChoice> FontChoiceSource::choose() {
    if (file_) {
        if (const auto bytes = readCacheFile(*file_, kMaxFileBytes)) {
            if (auto cached = decodeFontChoice(*bytes, fontLookupContext())) {
                fromCache_ = true;
                chosen_ = std::make_shared<const FontChoice>(std::move(*cached));
                return chosen_;
            }
        }
    }
    return lookUp();
}

// Asks fontconfig even if a cached choice was already taken, and clears the flag so that
// remember() will write the new one.
std::shared_ptr<const FontChoice> FontChoiceSource::lookUp() {
    fromCache_ = false;
    chosen_ = std::make_shared<const FontChoice>(lookUpFonts());
    return chosen_;
}

void FontChoiceSource::remember() const {
    // A choice that came from the file is already stored there; without a file or a choice there
    // is nothing to write.
    if (!file_ || fromCache_ || !chosen_) {
        return;
    }
    if (const auto bytes = encodeFontChoice(*chosen_, fontLookupContext())) {
        (void)writeCacheFile(*file_, *bytes);
    }
}

}  // namespace ww
