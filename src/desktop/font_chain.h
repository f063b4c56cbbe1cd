// The game's fonts: DejaVu Sans first, then whatever fontconfig offers for the characters
// it lacks (a CJK face for Chinese), chosen character by character. One chain serves every
// language, so a line that mixes "✦", Cyrillic and Chinese needs no special case.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/font_choice.h"
#include "view/utf8.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;  // NOLINT: SDL_ttf's own spelling

namespace ww {

// A stretch of text that one face draws.
struct FontRun {
    TTF_Font* font = nullptr;  // nullptr: no face has these characters
    std::u32string text;
};

class FontChain {
  public:
    // Looks the faces up with fontconfig; throws std::runtime_error when not even a
    // primary face can be opened. SDL_ttf must be initialised.
    FontChain();
    // The faces of a choice made already (the font cache's, or a look-up's). Several chains
    // may live at once, each used by one thread at a time (FreeType's rule for a face);
    // opening and closing their faces is serialised here.
    explicit FontChain(std::shared_ptr<const FontChoice> choice);
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;
    ~FontChain();

    // Splits text into runs of the face that draws each character, at `pixels` size.
    [[nodiscard]] std::vector<FontRun> runs(std::u32string_view text, bool bold, int pixels);

    // The line metrics come from the primary face, so mixed-script lines share one
    // baseline.
    [[nodiscard]] int ascent(bool bold, int pixels);
    [[nodiscard]] int lineSkip(bool bold, int pixels);
    // The face's own ascent at that size (to put a fallback face on the shared baseline).
    [[nodiscard]] static int faceAscent(TTF_Font* font);

    // True when some face of the chain has a real glyph for c.
    [[nodiscard]] bool covers(char32_t c, bool bold = false);
    // The characters of text that no face can draw (what would come out as boxes).
    [[nodiscard]] std::u32string missing(std::u32string_view text, bool bold = false);

    // Every face file opened so far, for diagnostics and tests.
    [[nodiscard]] std::vector<std::string> openedFiles() const;

  private:
    struct Face;
    struct Chain;
    TTF_Font* faceFor(char32_t c, bool bold);
    void closeAll();
    TTF_Font* sized(Face& face, int pixels);
    Chain& chain(bool bold);

    std::shared_ptr<const FontChoice> choice_;
    std::unique_ptr<Chain> regular_;
    std::unique_ptr<Chain> bold_;
};

}  // namespace ww
