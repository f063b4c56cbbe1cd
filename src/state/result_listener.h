// Who wants to hear of every result the moment it is counted in the collection (the pull
// history). A listener only looks: it changes nothing of the game's state.
#pragma once

#include "content/item_names.h"

namespace ww {

class ResultListener {
  public:
    virtual ~ResultListener() = default;
    // Item `index` (1-based) of `itemClass` has just been named and counted. While the
    // game reads ahead for a save (MenuScript::lookingAhead()), the result is one the save
    // counts but the player has not seen: the reveal counts it again when it gets there.
    virtual void onResultCounted(content::ItemClass itemClass, int index) = 0;
    // The game has just put its record in the store (at a pause, or as a pull ends on a
    // store that outlives the run), inside the same held write: what is kept beside the
    // record is written now, so the two always land together. `countedAhead` tells whether
    // the record holds the results read ahead since the last such call.
    virtual void onRecordSaved(bool countedAhead) = 0;
};

}  // namespace ww
