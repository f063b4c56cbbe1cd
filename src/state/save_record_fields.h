// The one list of the persisted fields, in the order of the save record (and so of the
// keys of the stored text). The record's declaration, its JSON writer and reader, and the
// copies between the game state and the record are all generated from it, so a field
// cannot be saved and then forgotten on restore.
#pragma once

// The 75 collection counters, one per item: three-star cards, four-star cards, four-star
// heroes, five-star heroes, five-star cards, each in item order.
#define WW_COLLECTION_COUNTERS(X) \
    X(int, counCards_3star_1)     \
    X(int, counCards_3star_2)     \
    X(int, counCards_3star_3)     \
    X(int, counCards_3star_4)     \
    X(int, counCards_3star_5)     \
    X(int, counCards_3star_6)     \
    X(int, counCards_3star_7)     \
    X(int, counCards_3star_8)     \
    X(int, counCards_3star_9)     \
    X(int, counCards_3star_10)    \
    X(int, counCards_3star_11)    \
    X(int, counCards_3star_12)    \
    X(int, counCards_3star_13)    \
    X(int, counCards_3star_14)    \
    X(int, counCards_3star_15)    \
    X(int, counCards_3star_16)    \
    X(int, counCards_3star_17)    \
    X(int, counCards_3star_18)    \
    X(int, counCards_3star_19)    \
    X(int, counCards_3star_20)    \
    X(int, counCards_3star_21)    \
    X(int, counCards_4star_1)     \
    X(int, counCards_4star_2)     \
    X(int, counCards_4star_3)     \
    X(int, counCards_4star_4)     \
    X(int, counCards_4star_5)     \
    X(int, counCards_4star_6)     \
    X(int, counCards_4star_7)     \
    X(int, counCards_4star_8)     \
    X(int, counCards_4star_9)     \
    X(int, counCards_4star_10)    \
    X(int, counCards_4star_11)    \
    X(int, counCards_4star_12)    \
    X(int, counCards_4star_13)    \
    X(int, counCards_4star_14)    \
    X(int, counCards_4star_15)    \
    X(int, counCards_4star_16)    \
    X(int, counCards_4star_17)    \
    X(int, counCards_4star_18)    \
    X(int, counCards_4star_19)    \
    X(int, counCards_4star_20)    \
    X(int, counCards_4star_21)    \
    X(int, counHeroes_4star_1)    \
    X(int, counHeroes_4star_2)    \
    X(int, counHeroes_4star_3)    \
    X(int, counHeroes_4star_4)    \
    X(int, counHeroes_4star_5)    \
    X(int, counHeroes_4star_6)    \
    X(int, counHeroes_4star_7)    \
    X(int, counHeroes_4star_8)    \
    X(int, counHeroes_4star_9)    \
    X(int, counHeroes_4star_10)   \
    X(int, counHeroes_4star_11)   \
    X(int, counHeroes_4star_12)   \
    X(int, counHeroes_4star_13)   \
    X(int, counHeroes_5star_1)    \
    X(int, counHeroes_5star_2)    \
    X(int, counHeroes_5star_3)    \
    X(int, counHeroes_5star_4)    \
    X(int, counHeroes_5star_5)    \
    X(int, counHeroes_5star_6)    \
    X(int, counHeroes_5star_7)    \
    X(int, counHeroes_5star_8)    \
    X(int, counHeroes_5star_9)    \
    X(int, counHeroes_5star_10)   \
    X(int, counCards_5star_1)     \
    X(int, counCards_5star_2)     \
    X(int, counCards_5star_3)     \
    X(int, counCards_5star_4)     \
    X(int, counCards_5star_5)     \
    X(int, counCards_5star_6)     \
    X(int, counCards_5star_7)     \
    X(int, counCards_5star_8)     \
    X(int, counCards_5star_9)     \
    X(int, counCards_5star_10)

// X(type, name) for every persisted field, in record order. countWarp_1 stands apart from
// countWarp_2 .. countWarp_8, which follow soundValue: stored texts rely on this order.
#define WW_SAVE_RECORD_FIELDS(X) \
    X(int, language)             \
    X(int, countStartWarp)       \
    X(int, countBillets)         \
    X(int, pullGameIsOcenena)    \
    X(int, pullGameIsVk)         \
    X(bool, VkIsOcenena)         \
    X(bool, gameIsOcenena)       \
    X(int, countWarp_1)          \
    WW_COLLECTION_COUNTERS(X)    \
    X(float, soundValue)         \
    X(int, countWarp_2)          \
    X(int, countWarp_3)          \
    X(int, countWarp_4)          \
    X(int, countWarp_5)          \
    X(int, countWarp_6)          \
    X(int, countWarp_7)          \
    X(int, countWarp_8)          \
    X(int, garantFiveStar)       \
    X(int, garantFoStar)         \
    X(bool, IsWatchingCat)
