// picture.h — procedurally painted sprites: items, path icons, glows, frames,
// wish backgrounds and interface bits, all from a sprite name alone.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ww::content {

// Row-major, 4 bytes per pixel (R, G, B, A), straight (non-premultiplied) alpha.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

struct Size {
    int width, height;
};

// Paints the named sprite at any size. The same name and size always give the
// same bytes. An unknown name paints a magenta/black checker so a missing asset
// is obvious on screen. Throws std::invalid_argument if width or height < 1.
Picture paintSprite(std::string_view spriteName, int width, int height);

// Paints only rows [firstRow, endRow) of that picture into `rgba` (width * 4 bytes a row):
// the same bytes as those rows of paintSprite's, so several threads can share a big one.
// Throws std::invalid_argument for a bad size or rows outside 0..height.
void paintSpriteRows(std::string_view spriteName, int width, int height, int firstRow, int endRow,
                     std::uint8_t* rgba);

// The natural resolution to paint a sprite at (64x64 for an unknown name, the
// size the checker is meant to be seen at).
Size preferredSize(std::string_view spriteName);

// wishart_1..wishart_8 are the same eight paintings with no title and no language, framed
// on their motif when painted wide: the selectors' thumbnails.
//
// Wish backgrounds wishbg_00..wishbg_23 are the eight wishes in three languages:
// wishes 1..4 sit at 4*(L-1)+(wish-1), 5..6 at 12+2*(L-1)+(wish-5) and 7..8 at
// 18+2*(L-1)+(wish-7). These turn an index back into its wish (1..8) and its
// language (1..3); both throw std::out_of_range outside 0..23.
int wishOfBackground(int index);
int languageOfBackground(int index);

// The inverse: background index for wish 1..8 in language 1..3 (throws
// std::out_of_range otherwise).
int backgroundIndex(int wish, int language);

}  // namespace ww::content
