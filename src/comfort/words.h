// A text of our own screens in the game's three languages, and the choice by the game's
// language code (1 Russian, 2 English, 3 Chinese; English before one is chosen).
#pragma once

#include <string_view>

namespace ww::comfort {

struct Words {
    std::string_view ru;
    std::string_view en;
    std::string_view zh;

    [[nodiscard]] constexpr std::string_view in(int language) const {
        return language == 1 ? ru : language == 3 ? zh : en;
    }
};

}  // namespace ww::comfort
