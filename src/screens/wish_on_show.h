// Which wish the menu shows. The game keeps no field for it: the background picture is the
// only record, so the odds read the wish back from it as the menu's own buttons do.
#pragma once

namespace ww {

class MenuScript;

// 1..8, or 0 while the background is none of the wishes' (before a language is chosen).
[[nodiscard]] int wishOnShow(const MenuScript& menu);

}  // namespace ww
