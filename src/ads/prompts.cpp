// The rating and community prompts of the menu: offered once each, they send the player
// to an outside page, and after a fixed wait the prompt step pays their one-time reward.
#include <array>

#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/url_opener.h"
#include "state/menu_script.h"
#include "state/saturating.h"

namespace ww {

// One row per prompt: the two are the same machine with different data.
struct MenuScript::PromptRow {
    std::size_t index;
    int MenuScript::*state;  // 0 not offered, 1 offered, 2 closed for good
    bool MenuScript::*pending;
    SceneObject* MenuScript::*panel;
    std::string MenuScript::*link;
    double waitSeconds;
    bool (*eligible)(const MenuScript&);
    void (*grant)(MenuScript&);
};

const std::array<MenuScript::PromptRow, 2>& MenuScript::promptRows() {
    static constexpr std::array<PromptRow, 2> rows = {{
        {0, &MenuScript::pullGameIsOcenena, &MenuScript::gameIsOcenena, &MenuScript::MenuOcenit,
         &MenuScript::storeLink, 2.8, [](const MenuScript& m) { return m.countStartWarp <= 15; },
         [](MenuScript& m) {
             addSaturating(m.countStartWarp, 100);
             addSaturating(m.countBillets, 160);
         }},
        {1, &MenuScript::pullGameIsVk, &MenuScript::VkIsOcenena, &MenuScript::MenuOcenitVk,
         &MenuScript::communityLink, 2.65,
         [](const MenuScript& m) {
             // Only the first four wishes count, and the page is Russian-speaking.
             const bool played = m.countWarp_1 >= 70 || m.countWarp_2 >= 70 ||
                                 m.countWarp_3 >= 70 || m.countWarp_4 >= 70;
             return played && m.language == 1;
         },
         [](MenuScript& m) { addSaturating(m.countBillets, 130); }},
    }};
    return rows;
}

void MenuScript::OcenitGame() {
    startPromptTask(promptRows()[0]);
}

void MenuScript::ExitOcenitGame() {
    pullGameIsOcenena = 2;
}

void MenuScript::OcenitGameVk() {
    startPromptTask(promptRows()[1]);
}

void MenuScript::ExitOcenitGameVk() {
    pullGameIsVk = 2;
}

void MenuScript::startPromptTask(const PromptRow& row) {
    services().urls.open(this->*row.link);
    // The reward follows from the wait alone, so a second press during the wait must not
    // start a second wait and pay the one-time reward twice.
    bool& waiting = promptTaskWaiting_.at(row.index);
    if (waiting) {
        return;
    }
    waiting = true;
    services().scheduler.after(
        row.waitSeconds,
        [this, &row] {
            promptTaskWaiting_.at(row.index) = false;
            this->*row.pending = true;
        },
        this);
}

void MenuScript::promptStep() {
    const bool videoPlaying = BgSummon != nullptr && BgSummon->isPlaying();
    const auto step = [this, videoPlaying](const PromptRow& row) {
        int& state = this->*row.state;
        bool& pending = this->*row.pending;
        SceneObject* panel = this->*row.panel;
        if (state == 0 && !videoPlaying && row.eligible(*this)) {
            if (panel != nullptr) {
                panel->setShown(true);
            }
            state = 1;
        }
        if (pending || state == 2) {
            if (panel != nullptr) {
                panel->setShown(false);
            }
        }
        if (pending) {
            pending = false;
            state = 2;
            row.grant(*this);
        }
    };
    // Row by row by name: the rows are constants, so each step is compiled for its row.
    const std::array<PromptRow, 2>& rows = promptRows();
    step(rows[0]);
    step(rows[1]);
}

}  // namespace ww
