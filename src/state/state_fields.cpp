// The scalar fields of MenuScript by name, in declaration order, for dumps and scripts.
// The sequence randomDrop_First and the record qqxd are dumped on their own.
#include "state/menu_script.h"

namespace ww {

// Builds, on the first call, a table that pairs each name with a pointer to the member and a flag.
// It holds no values, so a caller applies an entry's FieldRef to a MenuScript instance to reach
// the live field. The collection counters are expanded from WW_COLLECTION_COUNTERS, the list the
// save record also uses, so a counter added there appears here by itself. The other entries are
// written by hand, and a new scalar field stays out of the table until it gets its own line. The
// flag is false for bgSummonClip and thisPage and true for the rest.
const std::vector<MenuScript::StateField>& MenuScript::stateFields() {
    static const std::vector<StateField> fields = {
        {"language", FieldRef{&MenuScript::language}, true},
        {"countStartWarp", FieldRef{&MenuScript::countStartWarp}, true},
        {"countBillets", FieldRef{&MenuScript::countBillets}, true},
        {"countWarp_1", FieldRef{&MenuScript::countWarp_1}, true},
        {"countWarp_2", FieldRef{&MenuScript::countWarp_2}, true},
        {"countWarp_3", FieldRef{&MenuScript::countWarp_3}, true},
        {"countWarp_4", FieldRef{&MenuScript::countWarp_4}, true},
        {"countWarp_5", FieldRef{&MenuScript::countWarp_5}, true},
        {"countWarp_6", FieldRef{&MenuScript::countWarp_6}, true},
        {"countWarp_7", FieldRef{&MenuScript::countWarp_7}, true},
        {"countWarp_8", FieldRef{&MenuScript::countWarp_8}, true},
        {"pullGameIsOcenena", FieldRef{&MenuScript::pullGameIsOcenena}, true},
        {"gameIsOcenena", FieldRef{&MenuScript::gameIsOcenena}, true},
        {"soundValue", FieldRef{&MenuScript::soundValue}, true},
#define WW_COUNTER_FIELD(type, name) {#name, FieldRef{&MenuScript::name}, true},
        WW_COLLECTION_COUNTERS(WW_COUNTER_FIELD)
#undef WW_COUNTER_FIELD
            {"IsWatchingCat", FieldRef{&MenuScript::IsWatchingCat}, true},
        {"maxDropRare", FieldRef{&MenuScript::maxDropRare}, true},
        {"bgSummonClip", FieldRef{&MenuScript::bgSummonClip}, false},
        {"isSumOdinochni", FieldRef{&MenuScript::isSumOdinochni}, true},
        {"isSumTen", FieldRef{&MenuScript::isSumTen}, true},
        {"summonTenIndex", FieldRef{&MenuScript::summonTenIndex}, true},
        {"isSumOdinochni_2", FieldRef{&MenuScript::isSumOdinochni_2}, true},
        {"isSumTen_2", FieldRef{&MenuScript::isSumTen_2}, true},
        {"isSumOdinochni_3", FieldRef{&MenuScript::isSumOdinochni_3}, true},
        {"isSumTen_3", FieldRef{&MenuScript::isSumTen_3}, true},
        {"isSumOdinochni_4", FieldRef{&MenuScript::isSumOdinochni_4}, true},
        {"isSumTen_4", FieldRef{&MenuScript::isSumTen_4}, true},
        {"isSumOdinochni_5", FieldRef{&MenuScript::isSumOdinochni_5}, true},
        {"isSumTen_5", FieldRef{&MenuScript::isSumTen_5}, true},
        {"isSumOdinochni_6", FieldRef{&MenuScript::isSumOdinochni_6}, true},
        {"isSumTen_6", FieldRef{&MenuScript::isSumTen_6}, true},
        {"isSumOdinochni_7", FieldRef{&MenuScript::isSumOdinochni_7}, true},
        {"isSumTen_7", FieldRef{&MenuScript::isSumTen_7}, true},
        {"isSumOdinochni_8", FieldRef{&MenuScript::isSumOdinochni_8}, true},
        {"isSumTen_8", FieldRef{&MenuScript::isSumTen_8}, true},
        {"garantFiveStar", FieldRef{&MenuScript::garantFiveStar}, true},
        {"garantFoStar", FieldRef{&MenuScript::garantFoStar}, true},
        {"pullGameIsVk", FieldRef{&MenuScript::pullGameIsVk}, true},
        {"VkIsOcenena", FieldRef{&MenuScript::VkIsOcenena}, true},
        {"thisPage", FieldRef{&MenuScript::thisPage}, false},
    };
    // Every call returns this same vector, shared by all instances. Its positions are not those of
    // the save record: index 3 is countWarp_1 here but pullGameIsOcenena in WW_SAVE_RECORD_FIELDS,
    // and soundValue comes before the counters here but after them there. Match entries between
    // the two by name, not by index.
    return fields;
}

}  // namespace ww
