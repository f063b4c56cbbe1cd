// Which font files draw the game's text: for each weight, the faces fontconfig sorts for
// "DejaVu Sans, sans-serif", in its order, each with the characters it claims to cover.
// Looking that up means parsing fontconfig's whole configuration, so a start-up can take
// it from the font cache instead (font_choice_cache.h); the chain of faces (font_chain.h)
// is the same either way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace ww {

// A set of Unicode characters as sorted, disjoint, non-adjacent ranges.
class CharCoverage {
  public:
    using Range = std::pair<char32_t, char32_t>;  // first and last, both included

    // Characters must come in increasing order.
    void add(char32_t c);
    [[nodiscard]] bool has(char32_t c) const;
    [[nodiscard]] const std::vector<Range>& ranges() const { return ranges_; }
    // Adopts ranges already in that form; false (and nothing kept) when they are not.
    bool assign(std::vector<Range> ranges);
    friend bool operator==(const CharCoverage&, const CharCoverage&) = default;

  private:
    std::vector<Range> ranges_;
};

struct FaceChoice {
    std::string file;
    int index = 0;  // the face within the file
    CharCoverage coverage;
    friend bool operator==(const FaceChoice&, const FaceChoice&) = default;
};

// What the choice was made from, for telling later whether it still holds: every file and
// folder of fontconfig's configuration and every folder it reads fonts from.
struct FontSources {
    std::vector<std::filesystem::path> configuration;  // files and folders
    std::vector<std::filesystem::path> fontFolders;
    friend bool operator==(const FontSources&, const FontSources&) = default;
};

struct FontChoice {
    std::vector<FaceChoice> regular;
    std::vector<FaceChoice> bold;
    FontSources sources;
    [[nodiscard]] const std::vector<FaceChoice>& faces(bool isBold) const {
        return isBold ? bold : regular;
    }
    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

// Asks fontconfig (its configuration loaded, used and let go again); throws
// std::runtime_error when it cannot load its configuration.
[[nodiscard]] FontChoice lookUpFonts();

// What besides its files decides fontconfig's answer (its version, the program's name and
// the environment it reads: its own variables, the locale, the user's folders), as one
// text: a choice made under another is not this one.
[[nodiscard]] std::string fontLookupContext();

}  // namespace ww
