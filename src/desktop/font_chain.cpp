/*
 * Splits text into runs by the first face that can draw each character, opening font files only
 * when needed. runs() asks faceFor() about each character; that walks the chosen faces in order
 * and remembers the answer, and sized() opens or resizes a face. Each weight has its own chain of
 * open fonts, while both point into one shared choice. A face has a single TTF_Font, so its size
 * is shared state: runs and metrics hold only until the next call that asks the same face for
 * another size.
 */
#include "desktop/font_chain.h"

#include <SDL_ttf.h>

#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace ww {

struct FontChain::Face {
    const FaceChoice* choice = nullptr;  // in choice_
    TTF_Font* font = nullptr;            // opened on first use
    int pixels = 0;                      // the size the font is set to now
    // Final once set: a file that would not open is not tried again for each later character.
    bool failed = false;
};

struct FontChain::Chain {
    std::vector<Face> faces;
    // An index into faces, remembered for misses too, so an undrawable character costs one walk of
    // the chain.
    std::unordered_map<char32_t, int> faceOf;  // -1: nobody has it
};

namespace {

// SDL_ttf opens every face on its one FreeType library, whose list of faces FT_New_Face and
// FT_Done_Face change: one at a time, whichever chain they are for.
std::mutex faceListLock;

}  // namespace

FontChain::FontChain() : FontChain(std::make_shared<const FontChoice>(lookUpFonts())) {}

FontChain::FontChain(std::shared_ptr<const FontChoice> choice)
    : choice_(std::move(choice)),
      regular_(std::make_unique<Chain>()),
      bold_(std::make_unique<Chain>()) {
    for (bool bold : {false, true}) {
        for (const FaceChoice& f : choice_->faces(bold)) {
            // Points into choice_, which is const and held as long as the chain, so the pointer
            // stays valid.
            chain(bold).faces.push_back({&f});
        }
    }
    // The primary face must open, or there is no text at all.
    for (bool bold : {false, true}) {
        Chain& c = chain(bold);
        if (c.faces.empty() || sized(c.faces.front(), 32) == nullptr) {
            // A constructor that throws gets no destructor call, so the fonts opened so far are
            // closed here.
            closeAll();
            throw std::runtime_error(std::string("no usable font found by fontconfig: ") +
                                     TTF_GetError());
        }
    }
}

FontChain::~FontChain() {
    closeAll();
}

void FontChain::closeAll() {
    const std::lock_guard<std::mutex> lock(faceListLock);
    for (Chain* c : {regular_.get(), bold_.get()}) {
        for (Face& f : c->faces) {
            if (f.font != nullptr) {
                TTF_CloseFont(f.font);
                f.font = nullptr;
            }
        }
    }
}

FontChain::Chain& FontChain::chain(bool bold) {
    return bold ? *bold_ : *regular_;
}

TTF_Font* FontChain::sized(Face& face, int pixels) {
    if (face.failed) {
        return nullptr;
    }
    if (pixels < 1) {
        pixels = 1;
    }
    if (face.font == nullptr) {
        {
            // Held for the open alone: closeAll() takes the same non-recursive mutex, also when
            // the constructor gives up after a failed open.
            const std::lock_guard<std::mutex> lock(faceListLock);
            face.font = TTF_OpenFontIndex(face.choice->file.c_str(), pixels, face.choice->index);
        }
        if (face.font == nullptr) {
            face.failed = true;
            return nullptr;
        }
        TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        face.pixels = pixels;
    } else if (face.pixels != pixels) {
        // Resizes the font in place, so runs handed out earlier with this face now draw at the new
        // size.
        TTF_SetFontSize(face.font, pixels);
        face.pixels = pixels;
    }
    return face.font;
}

TTF_Font* FontChain::faceFor(char32_t c, bool bold) {
    Chain& ch = chain(bold);
    auto it = ch.faceOf.find(c);
    int chosen = -1;
    if (it != ch.faceOf.end()) {
        chosen = it->second;
    } else {
        for (std::size_t i = 0; i < ch.faces.size(); ++i) {
            Face& f = ch.faces[i];
            // The claimed coverage is tested first, so a face without the character is never
            // opened for it.
            if (!f.choice->coverage.has(c)) {
                continue;
            }
            // fontconfig's charset and the face can disagree; the face decides.
            TTF_Font* font = f.font != nullptr ? f.font : sized(f, 32);
            if (font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0) {
                chosen = static_cast<int>(i);
                break;
            }
        }
        ch.faceOf.emplace(c, chosen);
    }
    return chosen < 0 ? nullptr : ch.faces[static_cast<std::size_t>(chosen)].font;
}

// With a Latin face and a CJK face, "Hi 中" gives two runs, "Hi " and "中". A space joins the run
// before it even if another face would draw it, unless either has no face.
std::vector<FontRun> FontChain::runs(std::u32string_view text, bool bold, int pixels) {
    std::vector<FontRun> out;
    Chain& ch = chain(bold);
    for (char32_t c : text) {
        TTF_Font* font = faceFor(c, bold);
        // Spaces and other shared characters stay in the run they are in.
        if (!out.empty() && (font == out.back().font ||
                             (c == U' ' && font != nullptr && out.back().font != nullptr))) {
            out.back().text.push_back(c);
            continue;
        }
        out.push_back({font, std::u32string(1, c)});
    }
    // Sizes are set after the split, because faceFor() opens a face at 32 pixels and leaves an
    // open one at whatever size it had.
    for (FontRun& r : out) {
        if (r.font == nullptr) {
            continue;
        }
        for (Face& f : ch.faces) {
            if (f.font == r.font) {
                sized(f, pixels);
                break;
            }
        }
    }
    return out;
}

int FontChain::ascent(bool bold, int pixels) {
    // The constructor made sure the front face opens, so sized() does not return null here.
    return TTF_FontAscent(sized(chain(bold).faces.front(), pixels));
}

int FontChain::lineSkip(bool bold, int pixels) {
    return TTF_FontLineSkip(sized(chain(bold).faces.front(), pixels));
}

int FontChain::faceAscent(TTF_Font* font) {
    return TTF_FontAscent(font);
}

bool FontChain::covers(char32_t c, bool bold) {
    return c == U'\n' || faceFor(c, bold) != nullptr;
}

// Lists each missing character once, in the order of first appearance.
std::u32string FontChain::missing(std::u32string_view text, bool bold) {
    std::u32string out;
    for (char32_t c : text) {
        if (!covers(c, bold) && out.find(c) == std::u32string::npos) {
            out.push_back(c);
        }
    }
    return out;
}

// A file opened by both the regular and the bold chain is listed twice.
std::vector<std::string> FontChain::openedFiles() const {
    std::vector<std::string> out;
    for (const Chain* c : {regular_.get(), bold_.get()}) {
        for (const Face& f : c->faces) {
            if (f.font != nullptr) {
                out.push_back(f.choice->file);
            }
        }
    }
    return out;
}

}  // namespace ww
