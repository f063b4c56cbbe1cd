// The grid operation as scenes and scripts call it: 0 the card half of the current step's
// cell, 1 the hero half; any other kind writes nothing.
#include "presentation/grid_cell.h"

namespace ww {

void MenuScript::WriteThisCard(int i) {
    if (i != 0 && i != 1) {
        return;
    }
    panel::writeGridCell(*this, i == 1);
}

}  // namespace ww
