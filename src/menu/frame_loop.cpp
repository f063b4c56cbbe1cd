// The menu frame loop: every frame the menu is rewritten from the state, so an operation
// only has to change a field. The loop also resets the pity after a ten-pull grid with a
// five-star, offers the kitten slideshow, and notices the end of the pull video.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "menu/label_write.h"
#include "platform/audio_source.h"
#include "state/menu_script.h"
#include "state/saturating.h"
#include "warp/grid_reset.h"

namespace ww {
namespace {

// The 75 collection counters in item order: three-star cards, four-star cards, four-star
// heroes, five-star heroes, five-star cards; the same order as the label arrays below.
constexpr std::array<int MenuScript::*, 75> kCounters{
#define WW_COUNTER_MEMBER(type, name) &MenuScript::name,
    WW_COLLECTION_COUNTERS(WW_COUNTER_MEMBER)
#undef WW_COUNTER_MEMBER
};

struct CountLabels {
    std::vector<TextLabel*> MenuScript::*labels;
    std::size_t items;
};

constexpr std::array<CountLabels, 5> kCountLabels{{
    {&MenuScript::CountCards_3Star, 21},
    {&MenuScript::CountCards_4Star, 21},
    {&MenuScript::CountHeroes_4Star, 13},
    {&MenuScript::CountHeroes_5Star, 10},
    {&MenuScript::CountCards_5Star, 10},
}};

static_assert([] {
    std::size_t items = 0;
    for (const CountLabels& group : kCountLabels) {
        items += group.items;
    }
    return items;
}() == kCounters.size());

// Each counter's label: its group's array and the entry in it, so the frame's comparison
// runs down the counters alone and reaches a label only for a count that moved.
struct CountLabel {
    std::vector<TextLabel*> MenuScript::*labels;
    std::size_t entry;
};
constexpr std::array<CountLabel, kCounters.size()> kCountLabelOf = [] {
    std::array<CountLabel, kCounters.size()> of{};
    std::size_t counter = 0;
    for (const CountLabels& group : kCountLabels) {
        for (std::size_t k = 0; k < group.items; ++k, ++counter) {
            of[counter] = {group.labels, k};
        }
    }
    return of;
}();

constexpr int kKittenReward = 40;

// Where the counters sit in a MenuScript. Declared one after another with one type, they
// lie side by side, and a frame then compares them with what was shown as one block; this
// is checked once (the layout is the class's, the same for every object of it), and were
// it not so they would be read one by one.
struct CounterBlock {
    std::size_t offset = 0;  // of the first counter, in bytes from the object's start
    bool sideBySide = false;
};

CounterBlock counterBlockOf(const MenuScript& menu) {
    const auto* start = reinterpret_cast<const unsigned char*>(&menu);
    const auto* first = reinterpret_cast<const unsigned char*>(&(menu.*kCounters[0]));
    CounterBlock block{static_cast<std::size_t>(first - start), true};
    for (std::size_t c = 0; c < kCounters.size(); ++c) {
        const auto* at = reinterpret_cast<const unsigned char*>(&(menu.*kCounters[c]));
        block.sideBySide = block.sideBySide && at == first + c * sizeof(int);
    }
    return block;
}

using Counts = std::array<int, kCounters.size()>;

// A ten-pull moves a handful of the 75: the moved ones come out as the bits of a mask,
// the first 64 and the 11 after them.
struct MovedCounts {
    std::uint64_t first;
    std::uint64_t rest;
};

#if defined(__SSE2__)
// The moved counts among the 16 from `at` on, as bits from bit 0: four counts to a
// comparison, the four comparisons narrowed to a byte a count and read as one mask.
std::uint64_t movedAmong16(const int* counts, const int* shown, std::size_t at) {
    const auto same = [&](std::size_t c) {
        return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(counts + at + c)),
                               _mm_loadu_si128(reinterpret_cast<const __m128i*>(shown + at + c)));
    };
    const __m128i sameBytes =
        _mm_packs_epi16(_mm_packs_epi32(same(0), same(4)), _mm_packs_epi32(same(8), same(12)));
    return ~static_cast<std::uint64_t>(_mm_movemask_epi8(sameBytes)) & 0xFFFFU;
}

MovedCounts movedCounts(const int* counts, const int* shown) {
    constexpr std::size_t kLast = kCounters.size() - 16;  // the last 16, ending at the last
    static_assert(kCounters.size() > 64 && kCounters.size() <= 80);
    const std::uint64_t first =
        movedAmong16(counts, shown, 0) | movedAmong16(counts, shown, 16) << 16 |
        movedAmong16(counts, shown, 32) << 32 | movedAmong16(counts, shown, 48) << 48;
    // The last 16 overlap the first 64; their bits from the 65th count on are the rest.
    return {first, movedAmong16(counts, shown, kLast) >> (64 - kLast)};
}
#else
MovedCounts movedCounts(const int* counts, const int* shown) {
    MovedCounts moved{0, 0};
    for (std::size_t c = 0; c < kCounters.size(); ++c) {
        const auto bit = static_cast<std::uint64_t>(counts[c] != shown[c]);
        if (c < 64) {
            moved.first |= bit << c;
        } else {
            moved.rest |= bit << (c - 64);
        }
    }
    return moved;
}
#endif

}  // namespace

void MenuScript::onFrame() {
    runFrameLoop();
}

void MenuScript::runFrameLoop() {
    resetGarantOnGrid();
    refreshSelectors();
    writeCountLabels();
    offerKittens();
    promptStep();
    writeInterfaceTexts();
    writeNumber(*countBilletText, {}, countBillets);
    CheckMenuBgToChangeButtons();
    watchPullVideo();
}

void MenuScript::resetGarantOnGrid() {
    if (!GetLootBgEndx10->isShown()) {
        return;
    }
    resetThresholdsForGrid(randomDrop_First, garantFiveStar, garantFoStar);
}

void MenuScript::writeCountLabels() {
    // The labels are this loop's alone: a counter equal to what its label was last given
    // needs no look at the label. Any write to a counter (a pull, a restore, a script, a
    // test) shows in the comparison, which a set of marks kept by the pulls would miss.
    static const CounterBlock block = counterBlockOf(*this);
    Counts copied;
    const int* counts = nullptr;
    if (block.sideBySide) {
        counts = reinterpret_cast<const int*>(reinterpret_cast<const unsigned char*>(this) +
                                              block.offset);
    } else {
        for (std::size_t c = 0; c < kCounters.size(); ++c) {
            copied[c] = this->*kCounters[c];
        }
        counts = copied.data();
    }
    CountsShown& shown = countsShown_;
    static_assert(std::tuple_size_v<decltype(shown.counts)> == kCounters.size() &&
                  std::tuple_size_v<decltype(shown.labels)> == kCounters.size());
    if (!shown.taken) {
        for (std::size_t c = 0; c < kCounters.size(); ++c) {
            const CountLabel& label = kCountLabelOf[c];
            shown.labels[c] = (this->*label.labels).at(label.entry);
            writeNumber(*shown.labels[c], "x", counts[c]);
            shown.counts[c] = counts[c];
        }
        shown.taken = true;
        return;
    }
    const MovedCounts moved = movedCounts(counts, shown.counts.data());
    const auto writeMoved = [&](std::uint64_t bits, std::size_t base) {
        for (; bits != 0; bits &= bits - 1) {
            const std::size_t c = base + static_cast<unsigned>(std::countr_zero(bits));
            // A count that moved: its text is not read back first. The count is read once:
            // the label's write may touch any counter as far as the compiler knows.
            const int count = counts[c];
            detail::setNumber(*shown.labels[c], "x", count, {});
            shown.counts[c] = count;
        }
    };
    writeMoved(moved.first, 0);
    writeMoved(moved.rest, 64);
}

void MenuScript::offerKittens() {
    if (NoBilletsBg->isShown()) {
        kotytaPredloshenie->setShown(!IsWatchingCat && !SeeBilletsButton->interactable());
    }
}

void MenuScript::watchPullVideo() {
    if (bgSummonClip) {
        if (!BgSummon->isPlaying()) {
            BgSummon->setClip(nullptr);
            BgLoot->setShown(true);
            bgSummonClip = false;
        }
        // The skip button and the mute stay for this one frame; the next frame lifts them.
        SkipBg->setShown(true);
        MenuMusic->setMute(true);
    } else {
        SkipBg->setShown(false);
        MenuMusic->setMute(false);
    }
}

void MenuScript::WatchSlideShowCats() {
    if (IsWatchingCat) {
        return;
    }
    NoBilletsBg->setShown(false);
    CatBg->setShown(true);
    IsWatchingCat = true;
    addSaturating(countBillets, kKittenReward);
}

void MenuScript::SkipVideo() {
    if (BgSummon->isPlaying()) {
        BgSummon->setFrame(BgSummon->frameCount());
    }
}

}  // namespace ww
