// The progress screen, opened from the settings: reset, clear, undo, the backup file
// buttons and the list of backups (or the file picker's button), and the confirmation
// dialog over it.
#include <functional>
#include <string>

#include "platform/scene.h"
#include "scene/layout.h"
#include "scene/scene_builder.h"
#include "scene/scene_kit.h"
#include "screens/progress_script.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// The plate spans x 70 to 1010 and y 300 to 1620. buildConfirm places the text down to y 1380 and
// the buttons from 1430 to 1570 by absolute numbers, so moving or shrinking the plate means moving
// them too.
constexpr Rect kConfirmPlate{70.0F, 300.0F, 940.0F, 1320.0F};

// A wide button with a caption label of its own.
TextLabel& captioned(SceneKit& kit, const std::string& name, SceneObject& parent, Rect r,
                     std::function<void()> onClick, const std::string& sprite = "button") {
    // Returns the label, not the button; a caller that also needs the button's object finds it in
    // the scene by `name`. The label is the button's child, so hiding the button hides its caption
    // as well.
    Button& b = kit.button(name, &parent, r, std::move(onClick), sprite);
    // Child rectangles are in screen coordinates, not relative to the parent, hence the offsets
    // from `r`: a button at {90, 190, 900, 120} gets its caption at {110, 200, 860, 100}.
    return kit.label(name + "Text", &b.owner(),
                     {r.x + 20.0F, r.y + 10.0F, r.w - 40.0F, r.h - 20.0F}, {}, captionStyle());
}

// The dialog is a root object, not a child of ProgressBg, so hiding the screen does not by itself
// hide an open confirmation. Both button callbacks hold `progress` by reference, so it has to live
// as long as they do.
void buildConfirm(SceneKit& kit, ProgressScript& progress) {
    // Modal: it dims everything under it and takes every tap.
    SceneObject& dialog = kit.dialog("ConfirmBg", kConfirmPlate);
    progress.ConfirmBg = &dialog;
    progress.ConfirmText = &kit.label("ConfirmText", &dialog, {110.0F, 340.0F, 860.0F, 1040.0F}, {},
                                      {34.0F, {1, 1, 1, 1}, TextAlign::Center, false, true});
    progress.ConfirmYesText = &captioned(
        kit, "ConfirmYes", dialog, {110.0F, 1430.0F, 420.0F, 140.0F},
        [&progress] { progress.Confirm(); }, "button_gold");
    progress.ConfirmYes = kit.scene().find("ConfirmYes");
    progress.ConfirmCloseText =
        &captioned(kit, "ConfirmClose", dialog, {550.0F, 1430.0F, 420.0F, 140.0F},
                   [&progress] { progress.CloseConfirm(); });
}

}  // namespace

void buildProgressScreen(SceneKit& kit, MenuScript& /*menu*/) {
    SceneObject& bg = kit.panel("ProgressBg", nullptr, kFullScreen, "star_field");
    kit.image("ProgressFrame", &bg, {12.0F, 24.0F, 1056.0F, kBannerFreeBottom - 24.0F}, "panel");
    // Added before the buttons because their callbacks capture this reference.
    ProgressScript& progress = bg.add<ProgressScript>();
    progress.ProgressBg = &bg;
    progress.TitleText =
        &kit.label("ProgressTitle", &bg, {140.0F, 40.0F, 800.0F, 100.0F}, {}, titleStyle());

    progress.ResetText = &captioned(kit, "ResetProgressButton", bg, {90.0F, 190.0F, 900.0F, 120.0F},
                                    [&progress] { progress.AskResetProgress(); });
    progress.ClearText = &captioned(kit, "ClearHistoryButton", bg, {90.0F, 330.0F, 900.0F, 120.0F},
                                    [&progress] { progress.AskClearHistory(); });
    progress.UndoText = &captioned(
        kit, "UndoResetButton", bg, {90.0F, 470.0F, 900.0F, 120.0F},
        [&progress] { progress.UndoReset(); }, "button_gold");
    progress.UndoButton = kit.scene().find("UndoResetButton");
    progress.UndoButton->setShown(false);
    progress.StatusText =
        &kit.label("ProgressStatus", &bg, {90.0F, 605.0F, 900.0F, 160.0F}, {},
                   {32.0F, {1.0F, 0.95F, 0.8F, 1.0F}, TextAlign::Center, false, true});
    progress.WriteText = &captioned(kit, "WriteBackupButton", bg, {90.0F, 780.0F, 900.0F, 120.0F},
                                    [&progress] { progress.WriteBackup(); });
    progress.WriteButton = kit.scene().find("WriteBackupButton");
    progress.ListTitleText = &kit.label("BackupListTitle", &bg, {90.0F, 915.0F, 900.0F, 105.0F}, {},
                                        {30.0F, {1, 1, 1, 1}, TextAlign::Center, false, true});
    // Where files cannot be listed (the browser), the list's place holds the file picker.
    progress.PickText = &captioned(kit, "PickBackupButton", bg, {90.0F, 1030.0F, 900.0F, 120.0F},
                                   [&progress] { progress.PickBackupFile(); });
    progress.PickButton = kit.scene().find("PickBackupButton");
    // Shares its place with the first backup row, both at y 1030, so it starts hidden, as the rows
    // do; showing the two together would overlap them.
    progress.PickButton->setShown(false);
    for (int i = 0; i < ProgressScript::kBackupRows; ++i) {
        // Rows are 105 high at a pitch of 120, leaving gaps of 15: row 2 runs from 1270 to 1375.
        // Five rows end at 1615, above the pager at 1660; a sixth would end at 1735 and cover it.
        const Rect r{90.0F, 1030.0F + static_cast<float>(i) * 120.0F, 900.0F, 105.0F};
        // `i` is captured by value since the loop variable is gone when the row is pressed.
        // BackupRowTexts and BackupRows grow together, so one index addresses a row's caption and
        // its object.
        progress.BackupRowTexts.push_back(&captioned(kit, SceneKit::indexed("BackupRow", i), bg, r,
                                                     [&progress, i] { progress.AskRestore(i); }));
        progress.BackupRows.push_back(kit.scene().find(SceneKit::indexed("BackupRow", i)));
        progress.BackupRows.back()->setShown(false);
    }
    progress.PagePrev = &kit.button("BackupPagePrev", &bg, {90.0F, 1660.0F, 200.0F, 100.0F},
                                    [&progress] { progress.TurnBackupPage(-1); });
    kit.image("BackupPagePrevIcon", &progress.PagePrev->owner(), {155.0F, 1675.0F, 70.0F, 70.0F},
              "arrow_prev");
    progress.PageText =
        &kit.label("BackupPageText", &bg, {310.0F, 1660.0F, 460.0F, 100.0F}, {}, captionStyle());
    progress.PageNext = &kit.button("BackupPageNext", &bg, {790.0F, 1660.0F, 200.0F, 100.0F},
                                    [&progress] { progress.TurnBackupPage(1); });
    kit.image("BackupPageNextIcon", &progress.PageNext->owner(), {855.0F, 1675.0F, 70.0F, 70.0F},
              "arrow_next");
    kit.closeButton("ProgressClose", &bg, kScreenClose, [&bg] { bg.setShown(false); });

    // The settings' way in, under both of its tabs' contents.
    SceneObject* settings = kit.scene().find("Settings_Bg");
    // buildSettingsScreen has to run first, as the button hangs under its Settings_Bg. Opening
    // leaves the settings shown beneath, so closing this screen returns to them.
    progress.SettingsButtonText =
        &captioned(kit, "ProgressButton", *settings, {140.0F, 1600.0F, 800.0F, 120.0F},
                   [&bg] { bg.setShown(true); });

    buildConfirm(kit, progress);
}

}  // namespace ww
