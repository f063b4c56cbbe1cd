// The progress screen's controller, on ProgressBg (opened from the settings): reset the
// progress or clear the history, each behind a confirmation and undoable until the next
// pull; write a backup file into the player's backup folder, and restore from one of the
// backups listed there, newest first, behind a confirmation that shows what it replaces.
// A file that is not a good backup is refused with the checker's words and changes
// nothing. The folder is the platform's; where there is none but an exchange (the
// browser), a backup is handed over as a download and one comes back from a picked file,
// through the same check, confirmation and keeping of the current state first; with
// neither the backup part says so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/backup_file.h"
#include "history/backup_names.h"
#include "platform/button.h"
#include "platform/controller.h"
#include "platform/scene_object.h"
#include "platform/text_label.h"
#include "screens/main_camera.h"

namespace ww {

class HistoryScript;

class ProgressScript final : public Controller {
  public:
    static constexpr int kBackupRows = 5;

    // ---- scene references, bound by the scene builder ---------------------------------
    SceneObject* ProgressBg = nullptr;
    TextLabel* SettingsButtonText = nullptr;  // the settings' button to the screen
    TextLabel* TitleText = nullptr;
    TextLabel* ResetText = nullptr;
    TextLabel* ClearText = nullptr;
    SceneObject* UndoButton = nullptr;
    TextLabel* UndoText = nullptr;
    SceneObject* WriteButton = nullptr;
    TextLabel* WriteText = nullptr;
    SceneObject* PickButton = nullptr;  // restore from a picked file: only with an exchange
    TextLabel* PickText = nullptr;
    TextLabel* StatusText = nullptr;
    TextLabel* ListTitleText = nullptr;
    std::vector<SceneObject*> BackupRows;
    std::vector<TextLabel*> BackupRowTexts;
    Button* PagePrev = nullptr;
    Button* PageNext = nullptr;
    TextLabel* PageText = nullptr;
    // The confirmation dialog.
    SceneObject* ConfirmBg = nullptr;
    TextLabel* ConfirmText = nullptr;
    SceneObject* ConfirmYes = nullptr;
    TextLabel* ConfirmYesText = nullptr;
    TextLabel* ConfirmCloseText = nullptr;

    // Every frame: the settings button's caption; while the screen is shown, its texts in the
    // current language, the undo while there is one; the folder is looked at when the screen opens.
    void onFrame() override;

    void AskResetProgress();
    void AskClearHistory();
    void UndoReset();
    void WriteBackup();
    // Row `row` of the backup list on show: checks the file, then asks.
    void AskRestore(int row);
    // Asks the player for a file to restore from; once it arrives it is checked, then asked
    // about, as a row's file is.
    void PickBackupFile();
    // The dialog's answers.
    void Confirm();
    void CloseConfirm();
    void TurnBackupPage(int step);

    [[nodiscard]] const std::vector<history::BackupName>& backups() const { return backups_; }

    [[nodiscard]] std::string_view className() const override { return "ProgressScript"; }
    [[nodiscard]] std::vector<Operation> operations() override;

  private:
    MainCameraLink menu_;
    enum class Ask { None, Reset, Clear, Restore, Refused };
    enum class Status { None, Written, WriteFailed, Reset, Cleared, Undone, Restored, KeepFailed };

    [[nodiscard]] HistoryScript* historyScript() const;
    [[nodiscard]] std::int64_t now() const;
    [[nodiscard]] int language() const;
    void readFolder();
    // Checks the bytes of a backup (or the problem of reading them) and opens the
    // confirmation or the refusal. A file of the folder is named by its name; a picked file
    // (`fromFolder` null) by the moment written in it.
    void check(const std::optional<std::string>& bytes, const std::string& problem,
               const history::BackupName* fromFolder);
    // Writes `b` under a new name of the game's; the name, or nullopt with `problem`.
    std::optional<std::string> keep(const history::Backup& b, std::string& problem);
    void open(Ask ask, std::string text);
    void writeTexts();
    void restore();

    Ask ask_ = Ask::None;
    std::optional<history::Backup> incoming_;
    std::string incomingName_;  // the file's name, or its moment when it was picked
    Status status_ = Status::None;
    std::string statusA_;
    std::string statusB_;
    std::vector<history::BackupName> backups_;
    std::string folderProblem_;
    int page_ = 0;
    bool wasShown_ = false;
};

}  // namespace ww
