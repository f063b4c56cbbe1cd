// A click no longer copies the button's bindings; it holds the list while a binding that
// rewires the button gets a copy to change. What a click runs must be what it did with
// the copy it used to make.
#include <gtest/gtest.h>

#include <vector>

#include "../foundation/platform_fixture.h"
#include "platform/button.h"

namespace ww {
namespace {

TEST(ButtonClick, ABindingThatRewiresItsButtonChangesTheNextClickOnly) {
    testing::BareScene s;
    Button& b = s.scene.create("b").add<Button>();
    std::vector<int> calls;
    Button::BindingId first = 0;
    Button::BindingId second = 0;
    first = b.addBinding([&] {
        calls.push_back(1);
        // Removes itself and the one after it, and adds another, all mid-click.
        EXPECT_TRUE(b.removeBinding(first));
        EXPECT_TRUE(b.removeBinding(second));
        b.addBinding([&] { calls.push_back(3); });
        calls.push_back(10);  // still running after its own removal
    });
    second = b.addBinding([&] { calls.push_back(2); });
    b.click();
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(b.bindingCount(), 1U);
    calls.clear();
    b.click();
    EXPECT_EQ(calls, (std::vector<int>{3}));
}

TEST(ButtonClick, AClickInsideAClickRunsTheListAsItThenStands) {
    testing::BareScene s;
    Button& b = s.scene.create("b").add<Button>();
    std::vector<int> calls;
    int depth = 0;
    b.addBinding([&] {
        calls.push_back(depth);
        if (depth++ == 0) {
            b.addBinding([&] { calls.push_back(100); });
            b.click();  // sees the binding just added
        }
    });
    b.click();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 100}));
}

}  // namespace
}  // namespace ww
