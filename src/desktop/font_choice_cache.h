// The font cache: fontconfig's choice for the game's text kept in a small file of the
// user's cache folder, so that a returning start opens the font files at once instead of
// parsing fontconfig's configuration first. The file holds what the choice was made from
// (every configuration file and folder, every font folder, each chosen font file, by kind,
// size and modification time, and the environment fontconfig reads); it holds only while
// all of that is unchanged. A file that is damaged, cut short, made under another
// environment or naming a font outside the font folders it lists counts as missing, and
// fontconfig is asked again.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/font_choice.h"

namespace ww {

// The choice as the cache file keeps it, with the state of its sources as they are now.
// nullopt for a choice that cannot be kept (a name with a line break in it).
[[nodiscard]] std::optional<std::string> encodeFontChoice(const FontChoice& choice,
                                                          const std::string& context);

// The choice back from such a file, if the file is whole, was made under `context` and
// every source it lists is as it was; nullopt otherwise.
[[nodiscard]] std::optional<FontChoice> decodeFontChoice(std::string_view bytes,
                                                         const std::string& context);

// What of the choice decides how a text comes out: its faces' files as they are now.
[[nodiscard]] std::string fontFacesIdentity(const FontChoice& choice);

// Where the game keeps it: fonts in its cache folder (nullopt without one).
[[nodiscard]] std::optional<std::filesystem::path> fontCacheFile();

// The start-up's side of it: the cached choice if it holds, else fontconfig's, which is
// then written for the next start (once the caller says the start went on).
class FontChoiceSource {
  public:
    explicit FontChoiceSource(std::optional<std::filesystem::path> file) : file_(std::move(file)) {}

    [[nodiscard]] std::shared_ptr<const FontChoice> choose();
    // fontconfig's choice, whatever the cache holds (its faces would not open).
    [[nodiscard]] std::shared_ptr<const FontChoice> lookUp();
    [[nodiscard]] bool fromCache() const { return fromCache_; }
    [[nodiscard]] const std::shared_ptr<const FontChoice>& chosen() const { return chosen_; }
    // Writes fontconfig's choice, when that is what was chosen.
    void remember() const;

  private:
    std::optional<std::filesystem::path> file_;
    std::shared_ptr<const FontChoice> chosen_;
    bool fromCache_ = false;
};

}  // namespace ww
