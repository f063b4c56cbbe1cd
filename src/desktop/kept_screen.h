// The whole first screen a start showed, kept in the user's cache folder beside its pictures
// and texts: a returning player's next start most likely shows the very same screen at the
// same size, and showing it is one picture where drawing it is every picture and text. A
// start shows it only once its own first frame is known to be that screen: the kept screen
// is named by a digest of everything the renderer draws it from (every field of every item
// of the draw list, the output's size, and the font files the texts are made with), and the
// file (kept_pictures.h's format, one picture) holds only for the build that wrote it.
#pragma once

#include <string>
#include <string_view>

#include "desktop/game_window.h"
#include "view/draw_list.h"

namespace ww {

// What the renderer draws from, for the kept screen's name: equal for two lists exactly when
// they draw the same (a 96-bit digest of the whole of them, and their length).
[[nodiscard]] std::string drawListDigest(const DrawList& list, PixelSize output);
// The same for the font files (fontFacesIdentity()).
[[nodiscard]] std::string fontsDigest(std::string_view fontFacesIdentity);
// The kept screen's name: the frame's list and fonts together.
[[nodiscard]] std::string keptScreenName(std::string_view listDigest, std::string_view fonts);

}  // namespace ww
