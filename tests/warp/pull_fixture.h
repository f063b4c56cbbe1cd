// A player at the pull controls: the real scene on virtual time, scripted rolls, and small
// helpers to read the result panel, the grid and the collection.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "headless/headless_game.h"
#include "platform/image.h"
#include "platform/text_label.h"
#include "presentation/item_catalogue.h"
#include "state/menu_script.h"

namespace ww::testing {

class PullFixture : public ::testing::Test {
  protected:
    HeadlessGame game;

    void SetUp() override {
        game.frames(1);
        ASSERT_EQ(game.click("FirstLaunchEn"), ClickResult::Clicked);
        game.frames(1);
        game.log().takeNew();
    }

    MenuScript& menu() { return game.menu(); }

    void rolls(std::initializer_list<int> values) {
        for (int v : values) {
            game.random().queue(v);
        }
    }
    // Every scripted value was asked for, each by a draw whose range held it.
    void expectRollsUsedUp() {
        EXPECT_EQ(game.random().queued(), 0U) << "draws left unasked";
        EXPECT_FALSE(game.random().fault().has_value()) << game.random().fault().value_or("");
    }

    bool shown(std::string_view name) { return game.object(name).isShown(); }
    std::string text(std::string_view name) { return game.object(name).get<TextLabel>()->text(); }
    std::string spriteOf(std::string_view name) {
        const Image* image = game.object(name).get<Image>();
        return image->sprite() != nullptr ? image->sprite()->name() : "";
    }
    static std::string numbered(std::string_view prefix, int n) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%02d", n);
        return std::string(prefix) + digits;
    }
    static std::string cell(std::string_view field, int s) {
        return std::string(field) + "[" + std::to_string(s) + "]";
    }

    std::array<int, catalogue::kItemTotal> counters() {
        std::array<int, catalogue::kItemTotal> all{};
        std::size_t at = 0;
        for (catalogue::ItemClass cls : catalogue::kClasses) {
            for (int k = 1; k <= catalogue::itemCount(cls); ++k) {
                all[at++] = menu().*catalogue::counterField(cls, k);
            }
        }
        return all;
    }
    // The one counter that grew, and by how much; empty when none or several changed.
    std::vector<std::string> grownCounters(const std::array<int, catalogue::kItemTotal>& before) {
        std::vector<std::string> grown;
        std::size_t at = 0;
        const auto after = counters();
        for (catalogue::ItemClass cls : catalogue::kClasses) {
            for (int k = 1; k <= catalogue::itemCount(cls); ++k, ++at) {
                if (after[at] != before[at]) {
                    grown.push_back(std::string(catalogue::counterName(cls, k)) + " +" +
                                    std::to_string(after[at] - before[at]));
                }
            }
        }
        return grown;
    }
};

}  // namespace ww::testing
