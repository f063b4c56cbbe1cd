// A label keeps constants and numbers as written and spells them out when read: what it
// reads and whether a write counted as a change must be the same whichever kind of write
// came before. The delayed calls keep their order and their callables' lifetimes in a
// queue sorted as calls come in, and a button rewired by its own click finishes the click
// on the list it started with.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/button.h"
#include "platform/text_label.h"
#include "platform_fixture.h"

namespace ww {
namespace {

using testing::BareScene;

// One write of any kind, and the text it shows.
struct Write {
    enum Kind { Copy, Constant, Number } kind;
    std::string_view text;  // the copy, the constant, or the number's prefix
    int value = 0;
    std::string_view suffix = {};
};

void apply(TextLabel& label, const Write& w) {
    switch (w.kind) {
        case Write::Copy:
            label.setText(std::string(w.text));  // a temporary: the label must copy it
            break;
        case Write::Constant:
            label.setConstantText(w.text);
            break;
        case Write::Number:
            label.setNumberText(w.text, w.value, w.suffix);
            break;
    }
}

TEST(TextLabelWrites, EveryKindAfterEveryKindReadsRightAndCountsOnlyRealChanges) {
    // Pairs of texts that read the same, and ones that differ, in every kind of write.
    static constexpr std::string_view kX12 = "x12";
    static constexpr std::string_view kX = "x";
    static constexpr std::string_view kOf50 = "/50";
    static constexpr std::string_view kY12 = "y12";
    static constexpr char kX12Elsewhere[] = "x12";  // the same text at another address
    struct Case {
        Write first;
        Write second;
        std::string shown;
        bool changed;
    };
    const std::vector<Case> cases = {
        {{Write::Copy, "x12"}, {Write::Constant, kX12}, "x12", false},
        {{Write::Copy, "x12"}, {Write::Number, kX, 12}, "x12", false},
        {{Write::Constant, kX12}, {Write::Number, kX, 12}, "x12", false},
        {{Write::Number, kX, 12}, {Write::Constant, kX12}, "x12", false},
        {{Write::Number, kX, 12}, {Write::Copy, "x12"}, "x12", false},
        {{Write::Number, kX, 12}, {Write::Number, kX, 12}, "x12", false},
        {{Write::Number, kX, 12}, {Write::Number, kX, 13}, "x13", true},
        {{Write::Number, kX, 1}, {Write::Number, kX, -1}, "x-1", true},
        {{Write::Number, {}, 7, kOf50}, {Write::Number, {}, 7, kOf50}, "7/50", false},
        {{Write::Number, {}, 7, kOf50}, {Write::Number, kX, 7}, "x7", true},
        {{Write::Constant, kX12}, {Write::Constant, kX}, "x", true},
        {{Write::Constant, kX12}, {Write::Constant, kY12}, "y12", true},
        {{Write::Constant, kX12},
         {Write::Constant, std::string_view(kX12Elsewhere, 3)},
         "x12",
         false},
        {{Write::Copy, "x"}, {Write::Number, kX, 2147483647}, "x2147483647", true},
        {{Write::Constant, kX}, {Write::Number, kX, -2147483647 - 1}, "x-2147483648", true},
        {{Write::Number, kX, 5}, {Write::Copy, "x6"}, "x6", true},
        {{Write::Constant, kX12}, {Write::Copy, ""}, "", true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        for (const bool readBetween : {false, true}) {
            BareScene s;
            TextLabel& label = s.scene.create("t").add<TextLabel>();
            apply(label, c.first);
            if (readBetween) {
                (void)label.text();  // spelled out before the second write
            }
            const auto before = s.scene.revision();
            apply(label, c.second);
            EXPECT_EQ(label.text(), c.shown) << "case " << i;
            EXPECT_EQ(label.view(), c.shown) << "case " << i;
            EXPECT_EQ(s.scene.revision() != before, c.changed) << "case " << i;
            // Read once, the same write again is no change and reads the same.
            const auto after = s.scene.revision();
            apply(label, c.second);
            EXPECT_EQ(s.scene.revision(), after) << "case " << i;
            EXPECT_EQ(label.text(), c.shown) << "case " << i;
        }
    }
}

TEST(ButtonModel, ABindingThatRewiresItsButtonFinishesTheClickOnTheOldList) {
    BareScene s;
    Button& b = s.scene.create("b").add<Button>();
    std::vector<std::string> calls;
    Button::BindingId second = 0;
    bool nested = false;
    b.addBinding([&] {
        calls.push_back("first");
        b.removeBinding(second);
        b.addBinding([&] { calls.push_back("added"); });
        // A click inside the click reads the list as it now stands.
        if (!nested) {
            nested = true;
            b.click();
        }
    });
    second = b.addBinding([&] { calls.push_back("second"); });
    b.click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added", "second"}));
    calls.clear();
    b.click();
    // The inner click added one more binding.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added", "added"}));
}

TEST(SchedulerQueue, CallsKeepDueOrderCancelsAndCallablesWhereverTheyAreQueued) {
    BareScene s;
    std::vector<std::string> ran;
    auto token = std::make_shared<int>(0);
    int owner = 0;
    // Out of order, equal due times, one owned, one holding a shared pointer (not a few
    // plain bytes, so it is kept apart), one an empty function.
    s.scheduler.after(0.5, [&] { ran.push_back("c"); });
    s.scheduler.after(0.2, [&] { ran.push_back("a"); });
    s.scheduler.after(0.5, [&, token] { ran.push_back("d" + std::to_string(*token)); });
    s.scheduler.after(
        0.3, [&] { ran.push_back("owned"); }, &owner);
    const auto dropped = s.scheduler.after(0.25, [&] { ran.push_back("dropped"); });
    s.scheduler.after(0.4, std::function<void()>{});
    s.scheduler.after(0.2, [&] { ran.push_back("b"); });
    EXPECT_EQ(token.use_count(), 2);
    EXPECT_DOUBLE_EQ(s.scheduler.nextDue(), 0.2);
    s.scheduler.cancel(dropped);
    s.scheduler.cancelOwner(&owner);
    EXPECT_EQ(s.scheduler.pending(), 5U);
    for (int i = 0; i < 60; ++i) {
        s.frame();
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "d0"}));
    // The empty function failed as a call does, and the run went on.
    EXPECT_TRUE(s.log.contains("Exception in a delayed call: bad_function_call"));
    EXPECT_EQ(token.use_count(), 1) << "the callable is gone once it has run";
    EXPECT_EQ(s.scheduler.pending(), 0U);
    EXPECT_LT(s.scheduler.nextDue(), 0.0);
    // What is still queued when the queue is cleared goes with it.
    s.scheduler.after(1.0, [token] { (void)token; });
    EXPECT_EQ(token.use_count(), 2);
    s.scheduler.clear();
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
}  // namespace ww
