// The store's notice on screen: a failing save is told once, in the chosen language, until
// a save lands again; a damaged save that gave way to the backup is told at the start; the
// strip never takes a tap.
#include <gtest/gtest.h>

#include <string>

#include "../reliability/temp_folder.h"
#include "headless/headless_game.h"
#include "os/file_ops.h"
#include "os/file_store.h"
#include "platform/hit_test.h"
#include "platform/text_label.h"
#include "screens/store_notice.h"

namespace ww {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// The first-launch button that picks a language, paired with the full-disk notice expected in it.
struct LanguageCase {
    const char* button;
    const char* diskFull;
};

const LanguageCase kLanguages[] = {
    {"FirstLaunchRu", "Прогресс не сохраняется: диск заполнен."},
    {"FirstLaunchEn", "Progress is not being saved: the disk is full."},
    {"FirstLaunchZh", "进度没有保存：磁盘已满。"},
};

bool stripShown(const HeadlessGame& game) {
    return game.object("StoreNoticeStrip").isShown();
}

std::string stripText(const HeadlessGame& game) {
    return game.object("StoreNoticeText").get<TextLabel>()->text();
}

TEST(StoreNotice, AFailingSaveIsToldOnceInTheChosenLanguageUntilASaveLands) {
    for (const LanguageCase& c : kLanguages) {
        SCOPED_TRACE(c.button);
        TempFolder tmp;
        // Declared before the game, which holds a pointer to it through the options, so it is
        // destroyed after the game. The new folder on each round brings the first-launch buttons
        // back.
        FaultyFileOps ops;
        HeadlessOptions options;
        options.dataDir = tmp.path();
        options.fileOps = &ops;
        HeadlessGame game(options);
        game.frames(2);
        game.click(c.button);
        game.frames(2);
        // A save with no fault armed comes first, to show that a save that lands leaves the strip
        // hidden.
        game.pause();
        game.frames(1);
        EXPECT_FALSE(stripShown(game));

        // The fault stays in force until disarm: the later pause fails again without being armed
        // anew.
        ops.arm(1, true);
        game.pause();
        game.frames(1);
        ASSERT_TRUE(stripShown(game));
        EXPECT_EQ(stripText(game), c.diskFull);
        // Play goes on under it: a tap there is for whatever lies below.
        const Rect& r = game.object("StoreNoticeStrip").rect();
        // The centre of the strip is probed. No target at all passes, and the prefix test rules
        // out the strip and its text alike, since both names begin with StoreNotice.
        const SceneObject* hit = topmostTapTarget(game.scene(), r.x + r.w / 2, r.y + r.h / 2);
        EXPECT_TRUE(hit == nullptr || hit->name().rfind("StoreNotice", 0) != 0) << hit->name();

        // The strip has to time out first; otherwise the next check could not tell an old notice
        // from a repeated one.
        game.wait(StoreNoticeScript::kShowSeconds);
        EXPECT_FALSE(stripShown(game));
        game.pause();  // fails again: already told
        game.frames(1);
        EXPECT_FALSE(stripShown(game));

        ops.disarm();
        game.pause();  // lands
        ops.arm(1, true);
        game.pause();  // fails after a save that landed: told again
        game.frames(1);
        EXPECT_TRUE(stripShown(game));
        EXPECT_EQ(stripText(game), c.diskFull);
    }
}

TEST(StoreNotice, ADamagedSaveThatGaveWayToTheBackupIsToldAtTheStart) {
    TempFolder tmp;
    {
        // The inner block ends the first game before its save file is overwritten below.
        HeadlessOptions options;
        options.dataDir = tmp.path();
        HeadlessGame game(options);
        game.frames(2);
        game.click("FirstLaunchZh");
        game.frames(2);
        game.pause();
        game.pause();  // the backup holds the same
    }
    // Only the main save is spoiled, so the backup written by the two pauses is what the next game
    // can load.
    writeBytes(tmp / FileStore::kFileName, "garbage");
    HeadlessOptions options;
    options.dataDir = tmp.path();
    HeadlessGame game(options);
    game.frames(1);
    ASSERT_TRUE(stripShown(game));
    // No language is chosen in this second game, so the Chinese text also shows that the choice
    // came back from the backup.
    EXPECT_EQ(stripText(game), "最后的存档已损坏；已载入上一个存档。");
    EXPECT_TRUE(game.keepingProgress());
    game.wait(StoreNoticeScript::kShowSeconds);
    EXPECT_FALSE(stripShown(game));
}

TEST(StoreNotice, EveryNoticeHasItsWordsInEveryLanguage) {
    // Three kinds by seven reasons give 21 notices, each checked in three languages.
    for (const auto kind :
         {StoreNoticeKind::NotSaving, StoreNoticeKind::UsedBackup, StoreNoticeKind::StartedFresh}) {
        for (const auto reason : {StoreReason::None, StoreReason::NoFolder, StoreReason::NotAFolder,
                                  StoreReason::ReadOnly, StoreReason::DiskFull,
                                  StoreReason::UnreadableSave, StoreReason::DiskError}) {
            const StoreNotice n{kind, reason, "somewhere", 1};
            const std::string ru(storeNoticeText(n, 1));
            const std::string en(storeNoticeText(n, 2));
            const std::string zh(storeNoticeText(n, 3));
            EXPECT_FALSE(ru.empty() || en.empty() || zh.empty());
            EXPECT_TRUE(ru != en && en != zh && ru != zh) << en;
            EXPECT_EQ(storeNoticeText(n, 0), en) << "before a language is chosen";
            // The line takes no language: it is the English text with the notice's place in
            // brackets.
            EXPECT_EQ(storeNoticeLine(n), "wishwell: " + en + " (somewhere)");
        }
    }
}

}  // namespace
}  // namespace ww
