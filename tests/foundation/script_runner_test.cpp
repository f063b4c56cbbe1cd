// The script runner as a player's tool: its commands, its errors, and the dump.
#include "headless/script_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "headless/headless_game.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// The code is 0 when every line ran and 2 when one was refused; err then holds the message, and
// out holds whatever the dumps printed before that.
struct ScriptResult {
    int code;
    std::string out;
    std::string err;
};

// Each script gets a game of its own, so no state passes between runs. The name "test" becomes the
// prefix of error messages, as in "test:3: ".
ScriptResult runScript(const std::string& script) {
    HeadlessGame game;
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(game, out);
    std::istringstream in(script);
    const int code = runner.run(in, "test", err);
    return {code, out.str(), err.str()};
}

// A dump is one line, so this takes the last line of the output. For "{A}\n{B}\n" the last
// character that is no newline is at 6 and the newline before it at 3, so parsing starts at 4.
// With a single dump no earlier newline exists, and it starts at 0.
nlohmann::json lastDump(const ScriptResult& run) {
    const std::string& out = run.out;
    const auto end = out.find_last_not_of('\n');
    const auto start = out.rfind('\n', end);
    return nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start + 1));
}

TEST(ScriptRunner, PauseOnAFreshStateStoresTheRecord) {
    const ScriptResult run = runScript("frames 1\npause\ndump\n");
    ASSERT_EQ(run.code, 0) << run.err;
    const auto dump = lastDump(run);
    const std::string text = dump["store"]["QQXD"];
    EXPECT_EQ(text.rfind(R"({"language":0,"countStartWarp":50,"countBillets":160,)", 0), 0U)
        << text;
}

TEST(ScriptRunner, FieldsSetPausedAndRestartedComeBack) {
    // The 7 is stored by the pause, while the 1 set afterwards is never saved. The restart must
    // therefore bring back 7.
    const ScriptResult run = runScript(
        "set countBillets 7   # a comment\n"
        "set IsWatchingCat true\n"
        "set soundValue 0.25\n"
        "pause\n"
        "set countBillets 1\n"
        "restart\n"
        "dump\n");
    ASSERT_EQ(run.code, 0) << run.err;
    const auto fields = lastDump(run)["fields"];
    EXPECT_EQ(fields["countBillets"], 7);
    EXPECT_EQ(fields["IsWatchingCat"], true);
    EXPECT_EQ(fields["soundValue"], 0.25);
    EXPECT_EQ(fields["randomDrop_First"].size(), 10U);
    EXPECT_EQ(fields["qqxd"]["countBillets"], 7);
    EXPECT_TRUE(fields.contains("bgSummonClip")) << "private fields are dumped too";
    EXPECT_TRUE(fields.contains("thisPage"));
}

TEST(ScriptRunner, StoreKeepsTheTextAsWrittenForTheNextRun) {
    // store takes the rest of the line as it is, so the # belongs to the text here, unlike after
    // set. That tail makes the text unreadable as a record, so a clean one is stored before the
    // restart.
    const ScriptResult run = runScript(
        "store QQXD {\"language\":2,\"countBillets\":12} # not a comment here\n"
        "dump\n"
        "store QQXD {\"language\":2,\"countBillets\":12}\n"
        "restart\n"
        "dump\n");
    ASSERT_EQ(run.code, 0) << run.err;
    std::istringstream lines(run.out);
    std::string first;
    std::getline(lines, first);
    EXPECT_EQ(nlohmann::json::parse(first)["store"]["QQXD"],
              "{\"language\":2,\"countBillets\":12} # not a comment here");
    const auto fields = lastDump(run)["fields"];
    EXPECT_EQ(fields["language"], 2);
    EXPECT_EQ(fields["countBillets"], 12);
    // The stored text has no such key, so the restored field is the fresh record's 0 and not the
    // game's starting 50.
    EXPECT_EQ(fields["countStartWarp"], 0);
}

TEST(ScriptRunner, DumpShowsTheSceneAsItIs) {
    const ScriptResult run = runScript("hide MenuBg\nslide SoundSlider 0.5\ndump\n");
    ASSERT_EQ(run.code, 0) << run.err;
    const auto dump = lastDump(run);
    EXPECT_EQ(dump["objects"]["MenuBg"]["shown"], false);
    // Its own flag is untouched, but with an ancestor hidden it is not visible. The dump reports
    // both so that the two cases can be told apart.
    EXPECT_EQ(dump["objects"]["MenuBgPhone"]["shown"], true);
    EXPECT_EQ(dump["objects"]["MenuBgPhone"]["visible"], false);
    EXPECT_EQ(dump["sliders"]["SoundSlider"], 0.5);
    EXPECT_TRUE(dump["videos"].contains("Main Camera"));
    EXPECT_TRUE(dump["audio"].contains("MenuMusic"));
    EXPECT_EQ(dump["arrays"]["MenuBgSprites"].size(), 24U);
    EXPECT_EQ(dump["arrays"]["MenuBgSprites"][15], "wishbg_15");
    EXPECT_EQ(dump["arrays"]["SumVideo"][2], "clip_5star");
    EXPECT_TRUE(dump["images"]["LightAnim2Image"]["color"].is_array());
    // Elements of an array field are listed under the field's name with their index in brackets.
    EXPECT_TRUE(dump["texts"].contains("NoBilletsBgTexts[3]"));
    EXPECT_TRUE(dump["buttons"].contains("WishButtons[7]"));
    EXPECT_TRUE(dump["animations"].contains("BlockNameLootAnimation"));
    for (const char* key : {"fields", "objects", "texts", "images", "buttons", "sliders", "videos",
                            "audio", "animations", "arrays", "store", "log"}) {
        EXPECT_TRUE(dump.contains(key)) << key;
    }
}

TEST(ScriptRunner, WaitRunsFramesOfVirtualTime) {
    HeadlessGame game;
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(game, out);
    runner.execute("wait 0.5");
    // Half a second at 60 frames a second is 30 frames. The count runs on across commands, so
    // three more make 33.
    EXPECT_EQ(game.engine().frameCount(), 30U);
    runner.execute("frames 3");
    EXPECT_EQ(game.engine().frameCount(), 33U);
}

TEST(ScriptRunner, BadLinesStopTheRunAndNameTheLine) {
    struct Row {
        const char* line;
        const char* message;
    };
    // A number has to fill its whole word, so 2x is refused and not read as 2. thisPage appears in
    // dumps, yet set refuses it because it is not public.
    const Row rows[] = {
        {"jump 3", "unknown command 'jump'"},
        {"frames", "usage: frames N"},
        {"frames -1", "not a count"},
        {"frames 2x", "not a count"},
        {"wait soon", "not a number of seconds"},
        {"call Summon", "takes one int argument"},
        {"call SkipVideo 3", "takes no argument"},
        {"call Summon 99999999999", "not a 32-bit integer"},
        {"call Fly", "MenuScript has no operation 'Fly'"},
        {"call Nobody.Fly", "no controller of class 'Nobody'"},
        {"set thisPage 2", "thisPage is not a public field"},
        {"set countBillets many", "not a 32-bit integer"},
        {"set soundValue nan", "not a finite number"},
        {"set isSumTen maybe", "not true or false"},
        {"set nothing 1", "no field 'nothing'"},
        {"click Nowhere", "no scene object named 'Nowhere'"},
        {"click MenuBg", "it has no button"},
        {"click GridClose", "it is not visible"},
        {"slide MenuBg 0.5", "has no slider"},
        {"rolls", "usage: rolls"},
        {"rolls 1 two", "not a 32-bit integer"},
        {"store", "usage: store KEY TEXT"},
        {"pause now", "usage: pause"},
    };
    for (const Row& row : rows) {
        // The bad line is the third: the comment line counts too, so messages must say 3. The dump
        // after it would print something if the run went on, which is why empty output proves that
        // it stopped.
        const ScriptResult run =
            runScript(std::string("# first line\nframes 1\n") + row.line + "\ndump\n");
        EXPECT_EQ(run.code, 2) << row.line;
        EXPECT_NE(run.err.find("test:3: "), std::string::npos) << row.line << " -> " << run.err;
        EXPECT_NE(run.err.find(row.message), std::string::npos) << row.line << " -> " << run.err;
        EXPECT_EQ(run.out, "") << "nothing after the failed line runs: " << row.line;
    }
}

}  // namespace
}  // namespace ww
