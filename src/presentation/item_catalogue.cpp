#include "presentation/item_catalogue.h"

#include <array>
#include <stdexcept>
#include <string>

namespace ww::catalogue {
namespace {

// The counters in field order: the record's list is the one place that names them.
constexpr std::array<int MenuScript::*, kItemTotal> kCounters{
#define WW_COUNTER_POINTER(type, name) &MenuScript::name,
    WW_COLLECTION_COUNTERS(WW_COUNTER_POINTER)
#undef WW_COUNTER_POINTER
};
constexpr std::array<std::string_view, kItemTotal> kCounterNames{
#define WW_COUNTER_NAME(type, name) #name,
    WW_COLLECTION_COUNTERS(WW_COUNTER_NAME)
#undef WW_COUNTER_NAME
};

// Path icons: 0..6 are the card paths, 7..13 the hero paths.
constexpr std::array<int, 21> kCard3Paths{3, 1, 2, 6, 1, 2, 5, 6, 4, 3, 0,
                                          3, 5, 1, 0, 2, 5, 4, 0, 4, 6};
constexpr std::array<int, 21> kCard4Paths{4, 4, 6, 0, 1, 1, 6, 3, 0, 4, 2,
                                          1, 0, 2, 5, 2, 5, 3, 6, 3, 5};
constexpr std::array<int, 13> kHero4Paths{10, 7, 13, 8, 7, 8, 11, 8, 13, 10, 11, 11, 10};
constexpr std::array<int, 10> kHero5Paths{10, 13, 11, 8, 7, 9, 8, 12, 10, 12};
constexpr std::array<int, 10> kCard5Paths{4, 2, 1, 3, 5, 6, 4, 0, 2, 5};

struct ClassRow {
    int count;
    int firstCounter;  // position of item 1's counter in field order
    int stars;
    bool hero;
    std::string_view key;
    const int* paths;
};

constexpr std::array<ClassRow, kClassCount> kRows{{
    {21, 0, 3, false, "card3", kCard3Paths.data()},
    {21, 21, 4, false, "card4", kCard4Paths.data()},
    {13, 42, 4, true, "hero4", kHero4Paths.data()},
    {10, 55, 5, true, "hero5", kHero5Paths.data()},
    {10, 65, 5, false, "card5", kCard5Paths.data()},
}};

const ClassRow& row(ItemClass itemClass) {
    return kRows.at(static_cast<std::size_t>(itemClass));
}

int position(ItemClass itemClass, int index) {
    const ClassRow& r = row(itemClass);
    if (index < 1 || index > r.count) {
        throw std::out_of_range("item " + std::to_string(index) + " is not in class " +
                                std::string(r.key));
    }
    return index - 1;
}

}  // namespace

int itemCount(ItemClass itemClass) {
    return row(itemClass).count;
}

int stars(ItemClass itemClass) {
    return row(itemClass).stars;
}

bool isHero(ItemClass itemClass) {
    return row(itemClass).hero;
}

std::string_view classKey(ItemClass itemClass) {
    return row(itemClass).key;
}

int pathIndex(ItemClass itemClass, int index) {
    return row(itemClass).paths[position(itemClass, index)];
}

int MenuScript::*counterField(ItemClass itemClass, int index) {
    return kCounters[static_cast<std::size_t>(row(itemClass).firstCounter +
                                              position(itemClass, index))];
}

std::string_view counterName(ItemClass itemClass, int index) {
    return kCounterNames[static_cast<std::size_t>(row(itemClass).firstCounter +
                                                  position(itemClass, index))];
}

}  // namespace ww::catalogue
