// Who wants to hear of every result the moment it is counted in the collection (the pull
// history). A listener only looks: it changes nothing of the game's state.
#pragma once

#include "content/item_names.h"

namespace ww {

class ResultListener {
  public:
    virtual ~ResultListener() = default;
    // Item `index` (1-based) of `itemClass` has just been named and counted.
    virtual void onResultCounted(content::ItemClass itemClass, int index) = 0;
};

}  // namespace ww
