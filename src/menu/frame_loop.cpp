// The menu frame loop: every frame the menu is rewritten from the state, so an operation
// only has to change a field. The loop also resets the pity after a ten-pull grid with a
// five-star, offers the kitten slideshow, and notices the end of the pull video.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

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
// lie side by side, and a frame then reads all of them as one block; this is checked once
// (the layout is the class's, the same for every object of it), and were it not so they
// would be read one by one.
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

// Every counter's value, read one by one or as the block.
void readCounts(const MenuScript& menu, Counts& counts) {
    static const CounterBlock block = counterBlockOf(menu);
    if (block.sideBySide) {
        std::memcpy(counts.data(), reinterpret_cast<const unsigned char*>(&menu) + block.offset,
                    sizeof counts);
        return;
    }
    for (std::size_t c = 0; c < kCounters.size(); ++c) {
        counts[c] = menu.*kCounters[c];
    }
}

// The label of a counter whose count moved: its text is not read back first.
void writeMovedCount(MenuScript& menu, std::size_t counter, int value) {
    const CountLabel& label = kCountLabelOf[counter];
    detail::setNumber(*(menu.*label.labels).at(label.entry), "x", value, {});
}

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
    Counts counts;
    readCounts(*this, counts);
    if (countsShown_.empty()) {
        std::size_t counter = 0;
        for (const CountLabels& group : kCountLabels) {
            const std::vector<TextLabel*>& labels = this->*group.labels;
            for (std::size_t k = 0; k < group.items; ++k, ++counter) {
                writeNumber(*labels.at(k), "x", counts[counter]);
            }
        }
        countsShown_.assign(counts.begin(), counts.end());
        return;
    }
    // Four counts to a comparison: a ten-pull moves a handful of the 75.
    int* shown = countsShown_.data();
    constexpr std::size_t kStride = 4;
    std::size_t counter = 0;
    for (; counter + kStride <= counts.size(); counter += kStride) {
        std::array<std::uint64_t, 2> now{};
        std::array<std::uint64_t, 2> before{};
        std::memcpy(now.data(), &counts[counter], sizeof now);
        std::memcpy(before.data(), &shown[counter], sizeof before);
        if (((now[0] ^ before[0]) | (now[1] ^ before[1])) != 0) {
            for (std::size_t c = counter; c < counter + kStride; ++c) {
                if (counts[c] != shown[c]) {
                    writeMovedCount(*this, c, counts[c]);
                    shown[c] = counts[c];
                }
            }
        }
    }
    for (; counter < counts.size(); ++counter) {
        if (counts[counter] != shown[counter]) {
            writeMovedCount(*this, counter, counts[counter]);
            shown[counter] = counts[counter];
        }
    }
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
