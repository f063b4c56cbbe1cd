#include "scene/pull_wiring.h"

#include <array>

#include "state/menu_script.h"

namespace ww {
namespace {

using TenPull = void (MenuScript::*)();
constexpr std::array<TenPull, 8> kTenPulls{
#define WW_TEN_PULL_POINTER(name, wish) &MenuScript::name,
    WW_TEN_PULL_FAMILY(WW_TEN_PULL_POINTER)
#undef WW_TEN_PULL_POINTER
};

// The pull is called directly, not through a second std::function: a press is one
// indirect call, which counts when a simulation presses millions of times.
template <class Pull>
void startPull(MenuScript& menu, Pull pull) {
    const int passesBefore = menu.countBillets;
    pull();
    // Every pull that starts spends at least one pass; a refused one spends nothing.
    if (menu.countBillets < passesBefore) {
        menu.BgLoot->setShown(false);
        menu.BgSummonObj->setShown(true);
    }
}

}  // namespace

std::function<void()> singlePullAction(MenuScript& menu, int wish) {
    const int step = 2 * wish - 2;
    return [&menu, step] { startPull(menu, [&menu, step] { menu.Summon(step); }); };
}

std::function<void()> tenPullAction(MenuScript& menu, int wish) {
    const TenPull pull = kTenPulls.at(static_cast<std::size_t>(wish - 1));
    return [&menu, pull] { startPull(menu, [&menu, pull] { (menu.*pull)(); }); };
}

}  // namespace ww
