// The window's sizes: the portrait 9:16 shape, and the smallest window the game allows,
// the one at which every text of every screen still fits its label in whole words at a
// legible size (a test holds the game's texts to it).
#pragma once

namespace ww {

inline constexpr int kMinimumWindowWidth = 432;
inline constexpr int kMinimumWindowHeight = 768;

}  // namespace ww
