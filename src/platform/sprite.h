// A named picture. Its identity is its address: two images show "the same sprite" when
// they point at the same Sprite. The pixels are painted from the name by the content
// module when (and if) a renderer needs them.
#pragma once

#include <string>
#include <utility>

namespace ww {

class Sprite {
  public:
    explicit Sprite(std::string name) : name_(std::move(name)) {}
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }

  private:
    std::string name_;
};

}  // namespace ww
