// Which wish the menu shows. The game keeps no field for it: the background picture is the
// only record, so the odds read the wish back from it as the menu's own buttons do.
#pragma once

namespace ww {

class MenuScript;
class Sprite;

// 1..8, or 0 while the background is none of the wishes' (before a language is chosen).
[[nodiscard]] int wishOnShow(const MenuScript& menu);

// wishOnShow for a screen that asks every frame: the backgrounds are bound with the scene,
// so the same background on show is the same wish, and only a new one is looked up.
class WishOnShowReader {
  public:
    [[nodiscard]] int of(const MenuScript& menu);

  private:
    bool known_ = false;
    const Sprite* background_ = nullptr;
    int wish_ = 0;
};

}  // namespace ww
