/*
 * Asks fontconfig which faces suit the game's text and copies the answer into plain data that
 * needs no fontconfig afterwards. lookUpFonts() loads a configuration, sorts faces for each
 * weight, notes the files and folders the answer depends on, then shuts fontconfig down. Character
 * sets become CharCoverage ranges, kept sorted so that a look-up is a binary search. Because the
 * shutdown affects the whole process, a mutex lets one look-up run at a time, and whatever is kept
 * must be copied before it.
 */
#include "desktop/font_choice.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace ww {

// Extends the last range or starts a new one: 41, 42, 43, 45 in hex become 41-43 and 45-45. It
// looks only at the last range, which is why the input must increase.
void CharCoverage::add(char32_t c) {
    if (!ranges_.empty() && ranges_.back().second + 1 == c) {
        ranges_.back().second = c;
    } else {
        ranges_.emplace_back(c, c);
    }
}

bool CharCoverage::has(char32_t c) const {
    // The first range that ends at or after c.
    const auto it = std::lower_bound(ranges_.begin(), ranges_.end(), c,
                                     [](const Range& r, char32_t v) { return r.second < v; });
    // With ranges 41-43 and 45-45, 44 finds the second range, which starts after it, so the answer
    // is no. Past the last range there is nothing to find.
    return it != ranges_.end() && it->first <= c;
}

bool CharCoverage::assign(std::vector<Range> ranges) {
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        // The upper bound is the last Unicode code point; it also keeps the "+ 1" below from
        // wrapping, since each range passed this test before the next one uses it.
        const bool inOrder = ranges[i].first <= ranges[i].second && ranges[i].second <= 0x10FFFF;
        // Ranges that touch would have been one.
        const bool apart = i == 0 || ranges[i - 1].second + 1 < ranges[i].first;
        // After 41-43, a range starting at 44 is refused and one starting at 45 is accepted. An
        // empty list passes.
        if (!inOrder || !apart) {
            return false;
        }
    }
    ranges_ = std::move(ranges);
    return true;
}

namespace {

// Enough fallbacks for any text of the game; fontconfig orders them by closeness.
constexpr int kMaxFaces = 12;

// fontconfig keeps process-wide state that FcFini tears down: one look-up at a time.
std::mutex lookUpLock;

CharCoverage coverageOf(const FcCharSet* charset) {
    CharCoverage out;
    FcChar32 map[FC_CHARSET_MAP_SIZE];
    FcChar32 next = 0;
    // Each page is a bitmap of 256 characters starting at base. Pages, words and bits are walked
    // upwards, which gives add() the increasing order it needs.
    for (FcChar32 base = FcCharSetFirstPage(charset, map, &next); base != FC_CHARSET_DONE;
         base = FcCharSetNextPage(charset, map, &next)) {
        for (int word = 0; word < FC_CHARSET_MAP_SIZE; ++word) {
            // Clearing the lowest set bit each time visits only the characters present. Base
            // 0x400, word 1, bit 5 gives 0x400 + 32 + 5 = 0x425.
            for (FcChar32 bits = map[word]; bits != 0; bits &= bits - 1) {
                const auto bit = static_cast<FcChar32>(__builtin_ctz(bits));
                out.add(static_cast<char32_t>(base + static_cast<FcChar32>(word) * 32U + bit));
            }
        }
    }
    return out;
}

std::vector<FaceChoice> sortedFaces(FcConfig* config, bool bold) {
    std::vector<FaceChoice> out;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("DejaVu Sans"));
    // The generic family comes second, so there are still candidates on a system without the first
    // one.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Trimmed: a face that adds no characters to those before it is left out.
    FcFontSet* set = FcFontSort(config, pattern, FcTrue, nullptr, &result);
    if (set != nullptr) {
        // The limit counts faces kept, so entries skipped below do not use it up.
        for (int i = 0; i < set->nfont && static_cast<int>(out.size()) < kMaxFaces; ++i) {
            FcPattern* font = set->fonts[i];
            FcChar8* file = nullptr;
            int index = 0;
            FcCharSet* charset = nullptr;
            FcBool scalable = FcFalse;
            if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
                FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) {
                continue;
            }
            // Only a face that says it is not scalable is dropped; one that says nothing is kept.
            if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) {
                continue;
            }
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            // file and charset belong to the font set, so both are copied before it is destroyed
            // below.
            out.push_back({reinterpret_cast<const char*>(file), index, coverageOf(charset)});
        }
        FcFontSetDestroy(set);
    }
    FcPatternDestroy(pattern);
    return out;
}

// Takes over the list and frees it; the strings belong to the list, so they are copied first. A
// null list gives no paths.
std::vector<std::filesystem::path> paths(FcStrList* list) {
    std::vector<std::filesystem::path> out;
    if (list == nullptr) {
        return out;
    }
    for (FcChar8* s = FcStrListNext(list); s != nullptr; s = FcStrListNext(list)) {
        out.emplace_back(reinterpret_cast<const char*>(s));
    }
    FcStrListDone(list);
    return out;
}

FontSources sourcesOf(FcConfig* config) {
    FontSources out;
    out.configuration = paths(FcConfigGetConfigFiles(config));
    for (auto& folder : paths(FcConfigGetConfigDirs(config))) {
        out.configuration.push_back(std::move(folder));
    }
    // A configuration file made later where fontconfig looks for one: its folder changes.
    const std::size_t files = out.configuration.size();
    // The count is taken before the loop because the loop appends to the same vector; only the
    // original entries get their parent folder added.
    for (std::size_t i = 0; i < files; ++i) {
        out.configuration.push_back(out.configuration[i].parent_path());
    }
    // Where a user's own configuration and fonts would be, should they appear later.
    const char* home = std::getenv("HOME");
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored, as the XDG base directory rules ask, and so is an unset one.
    if (configHome != nullptr && configHome[0] == '/') {
        out.configuration.push_back(std::filesystem::path(configHome) / "fontconfig");
    }
    if (dataHome != nullptr && dataHome[0] == '/') {
        out.configuration.push_back(std::filesystem::path(dataHome) / "fonts");
    }
    if (home != nullptr && home[0] == '/') {
        const std::filesystem::path h(home);
        for (const char* p : {".config/fontconfig", ".fonts.conf", ".fonts.conf.d", ".fonts",
                              ".local/share/fonts"}) {
            out.configuration.push_back(h / p);
        }
    }
    out.fontFolders = paths(FcConfigGetFontDirs(config));
    // The parents and user folders added above often repeat entries, and unique() removes only
    // neighbours, so the lists are sorted first.
    for (auto* list : {&out.configuration, &out.fontFolders}) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    return out;
}

}  // namespace

FontChoice lookUpFonts() {
    const std::lock_guard<std::mutex> lock(lookUpLock);
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        throw std::runtime_error("fontconfig could not load its configuration");
    }
    FontChoice out;
    out.regular = sortedFaces(config, false);
    out.bold = sortedFaces(config, true);
    out.sources = sourcesOf(config);
    // The configuration is released before FcFini() drops the state that fontconfig keeps for the
    // process.
    FcConfigDestroy(config);
    // The choice is plain data now: fontconfig's caches go too, so a sanitizer run sees no
    // leak.
    FcFini();
    return out;
}

std::string fontLookupContext() {
    std::string out = "fontconfig " + std::to_string(FcGetVersion());
    out += "\nprogram ";
    out += program_invocation_short_name;
    // fontconfig's own variables, the locale it takes its languages from, and the folders
    // its configuration names by variable.
    for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "FC_LANG",
                             "LC_ALL", "LC_CTYPE", "LANG", "LANGUAGE", "HOME", "XDG_CONFIG_HOME",
                             "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CACHE_HOME"}) {
        out += '\n';
        out += name;
        // An unset variable leaves its bare name and an empty one leaves "NAME=", so the two count
        // as different contexts.
        if (const char* value = std::getenv(name); value != nullptr) {
            out += '=';
            out += value;
        }
    }
    return out;
}

}  // namespace ww
