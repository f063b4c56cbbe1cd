// The comfort settings' own text: what it reads back, and what it refuses.
#include <gtest/gtest.h>

#include <string>

#include "comfort/comfort_settings.h"

namespace ww::comfort {
namespace {

// Sends settings through their own text and back, then feeds the parser texts it has to turn down.
// The first test pairs two skipClip values with three reducedMotion states, six settings in total,
// and compares what parse returns with what serialise was given. The second expects an empty
// optional and a written reason for a list of near misses, and an empty optional for one oversized
// text.
TEST(ComfortSettingsText, EveryCombinationReadsBackAsWritten) {
    for (bool skip : {false, true}) {
        for (std::optional<bool> reduced :
             {std::optional<bool>{}, std::optional<bool>{false}, std::optional<bool>{true}}) {
            const ComfortSettings s{.skipClip = skip, .reducedMotion = reduced};
            const auto back = ComfortSettings::parse(s.serialise());
            // Fatal on purpose: the next check dereferences the optional, which is undefined when
            // it is empty.
            ASSERT_TRUE(back.has_value()) << s.serialise();
            EXPECT_EQ(*back, s) << s.serialise();
        }
    }
}

TEST(ComfortSettingsText, TextsThisVersionDoesNotWriteAreRefusedWithAReason) {
    const char* const refused[] = {
        "",
        "null",
        "[1,2]",
        "{\"version\":1,\"skipClip\":true",
        "{\"skipClip\":true,\"reducedMotion\":null}",
        "{\"version\":2,\"skipClip\":true,\"reducedMotion\":null}",
        "{\"version\":\"1\",\"skipClip\":true,\"reducedMotion\":null}",
        "{\"version\":1,\"skipClip\":1,\"reducedMotion\":null}",
        "{\"version\":1,\"skipClip\":true,\"reducedMotion\":\"yes\"}",
        "{\"version\":1,\"skipClip\":true}",
        "{\"version\":1,\"skipClip\":{\"a\":true},\"reducedMotion\":null}",
        "{\"version\":1e400,\"skipClip\":true,\"reducedMotion\":null}",
    };
    for (const char* text : refused) {
        // Declared inside the loop, so a reason left by an earlier text can't satisfy the check
        // for this one.
        std::string why;
        EXPECT_FALSE(ComfortSettings::parse(text, &why).has_value()) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
    // Well-formed JSON whose known fields have the right types; what sets it apart is an extra key
    // holding 10000 characters.
    const std::string huge = "{\"version\":1,\"skipClip\":true,\"reducedMotion\":null,\"x\":\"" +
                             std::string(10000, 'a') + "\"}";
    EXPECT_FALSE(ComfortSettings::parse(huge).has_value());
}

}  // namespace
}  // namespace ww::comfort
