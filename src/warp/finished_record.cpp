// The record a save writes: the state the player reaches by seeing the pull on show to its
// end, read ahead without changing the state or the screen.
#include <array>
#include <exception>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/debug_log.h"
#include "platform/services.h"
#include "state/menu_script.h"
#include "warp/grid_reset.h"

namespace ww {
namespace {

// A ten-pull's ten steps and its grid, with room to spare: each close moves the pull on,
// so the bound only stops a state that a script has set past any pull.
constexpr int kMostCloses = 12;

void fill(MenuScript::QQXDave& record, const MenuScript& menu) {
#define WW_FILL_FIELD(type, name) record.name = menu.name;
    WW_SAVE_RECORD_FIELDS(WW_FILL_FIELD)
#undef WW_FILL_FIELD
}

// Every field that is not a scene reference, and the batch's rolls, as they were when it
// was taken: the look-ahead moves the real state and this puts it back, whatever it moved.
class StateSnapshot {
  public:
    explicit StateSnapshot(MenuScript& menu) : menu_(menu), rolls_(menu.randomDrop_First) {
        const auto& fields = MenuScript::stateFields();
        values_.reserve(fields.size());
        for (const auto& field : fields) {
            std::visit([&](auto member) { values_.emplace_back(menu.*member); }, field.ref);
        }
    }
    StateSnapshot(const StateSnapshot&) = delete;
    StateSnapshot& operator=(const StateSnapshot&) = delete;
    ~StateSnapshot() {
        const auto& fields = MenuScript::stateFields();
        for (std::size_t k = 0; k < fields.size(); ++k) {
            std::visit(
                [&](auto member) {
                    using T = std::remove_reference_t<decltype(menu_.*member)>;
                    menu_.*member = std::get<T>(values_[k]);
                },
                fields[k].ref);
        }
        menu_.randomDrop_First = rolls_;
    }

  private:
    MenuScript& menu_;
    std::vector<std::variant<int, bool, float>> values_;
    std::array<int, 10> rolls_;
};

}  // namespace

// Switches the controller to reading ahead for as long as it lives.
class MenuScript::LookAhead {
  public:
    explicit LookAhead(MenuScript& menu) : menu_(menu) {
        menu_.lookingAhead_ = true;
        menu_.heldDraws_.beginLookAhead();
    }
    LookAhead(const LookAhead&) = delete;
    LookAhead& operator=(const LookAhead&) = delete;
    ~LookAhead() {
        menu_.heldDraws_.endLookAhead();
        menu_.lookingAhead_ = false;
    }

  private:
    MenuScript& menu_;
};

MenuScript::QQXDave MenuScript::finishedRecord(bool& countedAhead) {
    countedAhead = false;
    QQXDave record{};
    fill(record, *this);
    const bool gridShown = GetLootBgEndx10->isShown();
    bool gridUp = gridShown;
    if (pullOnShow()) {
        const StateSnapshot snapshot(*this);
        const LookAhead lookAhead(*this);
        try {
            for (int close = 0; close < kMostCloses && pullOnShow(); ++close) {
                if (closeResult() == Closed::ReachedTheGrid) {
                    gridUp = true;
                }
            }
            fill(record, *this);
            countedAhead = true;
        } catch (const std::exception& e) {
            // Only a state no pull leaves (a script's) gets here; the save still happens.
            services().log.write(std::string("QQXD: the pull on show could not be read ahead (") +
                                 e.what() + "); saved as it stands");
            gridUp = gridShown;
        }
    }
    // The frame after the grid comes up resets the thresholds; the record holds that too.
    if (gridUp) {
        resetThresholdsForGrid(randomDrop_First, record.garantFiveStar, record.garantFoStar);
    }
    return record;
}

}  // namespace ww
