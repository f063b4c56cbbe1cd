// The public operations of MenuScript by name, as scene controls and script lines call them.
#include <string_view>
#include <type_traits>

#include "state/menu_script.h"

namespace ww {
namespace {

// One row: the operation's name, whether it takes a number, and the call. The member is a
// template argument, so the call captures only the controller.
template <auto op>
Operation row(std::string_view name, MenuScript* menu) {
    if constexpr (std::is_invocable_v<decltype(op), MenuScript&, int>) {
        return {name, true, [menu](int i) { (menu->*op)(i); }};
    } else {
        return {name, false, [menu](int) { (menu->*op)(); }};
    }
}

}  // namespace

std::vector<Operation> MenuScript::operations() {
#define WW_OPERATION_ROW(name, argument) row<&MenuScript::name>(#name, this),
#define WW_TEN_PULL_ROW(name, wish) row<&MenuScript::name>(#name, this),
    return {WW_MENU_OPERATIONS(WW_OPERATION_ROW, WW_TEN_PULL_ROW)};
#undef WW_TEN_PULL_ROW
#undef WW_OPERATION_ROW
}

}  // namespace ww
