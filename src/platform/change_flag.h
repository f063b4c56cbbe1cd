// Whether anything on screen changed since the scene's revision was last read. A change
// is a plain store of true, not an increment: a pull makes a dozen changes, and a dozen
// increments of one word wait on each other. The scene moves its revision on when it is
// read with the flag set (scene.h).
#pragma once

namespace ww {

class ChangeFlag {
  public:
    void note() { raised_ = true; }
    [[nodiscard]] bool raised() const { return raised_; }
    void lower() { raised_ = false; }

  private:
    bool raised_ = false;
};

}  // namespace ww
