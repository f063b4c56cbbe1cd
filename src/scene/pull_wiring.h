// What the pull buttons do besides calling the warp engine: when a pull really starts
// (it spent passes), the result panel of the previous pull is put away and the pull layer
// is shown, so the clip plays on a clean layer.
#pragma once

#include <functional>

namespace ww {

class MenuScript;

std::function<void()> singlePullAction(MenuScript& menu, int wish);
std::function<void()> tenPullAction(MenuScript& menu, int wish);

}  // namespace ww
