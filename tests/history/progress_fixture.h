// The progress screen's test fixture: the real scene in English with a backup folder or
// exchange of the test's, pulls, a player's taps and Escape, and a look at texts.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "escape_key.h"
#include "headless/headless_game.h"
#include "history/history_script.h"
#include "platform/scene.h"
#include "platform/text_label.h"
#include "state/menu_script.h"
#include "warp/wish_table.h"

namespace ww::testing {

class ProgressScreen : public ::testing::Test {
  protected:
    explicit ProgressScreen(BackupFolder* folder = nullptr, BackupExchange* exchange = nullptr)
        : game(options(folder, exchange)) {
        game.frames(2);
        game.menu().SetLanguage(2);
        game.frames(1);
    }
    static HeadlessOptions options(BackupFolder* folder, BackupExchange* exchange) {
        HeadlessOptions o;
        o.backups = folder;
        o.backupExchange = exchange;
        return o;
    }

    void pulls(int wish, int count) {
        for (int i = 0; i < count; ++i) {
            MenuScript& m = game.menu();
            m.countBillets = std::max(m.countBillets, 100);
            m.Summon(wishRow(wish).singleStep());
            game.frames(1);
            m.CloseOneSummon();
            game.frames(1);
        }
    }
    // A player's tap on the middle of the control: whatever is on top there takes it.
    void tap(const std::string& name) {
        const Rect r = game.object(name).rect();
        EXPECT_EQ(game.engine().tapAt(r.x + r.w / 2, r.y + r.h / 2), &game.object(name))
            << name << " did not take the tap";
        game.frames(1);
    }
    void escape() { pressEscape(game); }
    void open() {
        tap("SettingsButton");
        tap("ProgressButton");
    }
    const HistoryScript& history() { return *game.object("History").get<HistoryScript>(); }
    std::string text(const std::string& name) { return game.object(name).get<TextLabel>()->text(); }
    bool shown(const std::string& name) { return game.object(name).isVisible(); }

    HeadlessGame game;
};

}  // namespace ww::testing
