// Which platform the game runs on, as far as the game cares: iOS or anything else.
#pragma once

namespace ww {

class RuntimePlatform {
  public:
    explicit RuntimePlatform(bool iOS = false) : iOS_(iOS) {}
    [[nodiscard]] bool isIOS() const { return iOS_; }

  private:
    bool iOS_;
};

}  // namespace ww
