// The catalogue's cold parts: the counters' field names and the fault of an item outside
// its class.
#include "presentation/item_catalogue.h"

#include <array>
#include <stdexcept>
#include <string>

namespace ww::catalogue {
namespace {

constexpr std::array<std::string_view, kItemTotal> kCounterNames{
#define WW_COUNTER_NAME(type, name) #name,
    WW_COLLECTION_COUNTERS(WW_COUNTER_NAME)
#undef WW_COUNTER_NAME
};

}  // namespace

namespace detail {

void throwNotInClass(ItemClass itemClass, int index) {
    throw std::out_of_range("item " + std::to_string(index) + " is not in class " +
                            std::string(row(itemClass).key));
}

}  // namespace detail

std::string_view counterName(ItemClass itemClass, int index) {
    return kCounterNames[static_cast<std::size_t>(detail::row(itemClass).firstCounter +
                                                  detail::position(itemClass, index))];
}

}  // namespace ww::catalogue
