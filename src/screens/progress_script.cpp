// Reset, clear, undo, and the backup files of the progress screen, in a folder or handed
// over as downloads and picked files.
#include "screens/progress_script.h"

#include <algorithm>

#include "history/history_script.h"
#include "history/utc_time.h"
#include "platform/backup_exchange.h"
#include "platform/backup_folder.h"
#include "platform/key_value_store.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/wall_clock.h"
#include "screens/main_camera.h"
#include "screens/phrase.h"
#include "state/menu_script.h"

namespace ww {
namespace {

constexpr Phrase kSettingsButton{"ПРОГРЕСС И КОПИИ", "PROGRESS AND BACKUPS", "进度与备份"};
constexpr Phrase kTitle{"Прогресс и копии", "Progress and backups", "进度与备份"};
constexpr Phrase kReset{"Сбросить прогресс", "Reset progress", "重置进度"};
constexpr Phrase kClear{"Очистить историю", "Clear history", "清除记录"};
constexpr Phrase kUndo{"Отменить: вернуть как было", "Undo: put it back as it was",
                       "撤销：恢复原状"};
constexpr Phrase kWrite{"Записать копию", "Write a backup", "写入备份"};
// The slot takes the folder's place; the unreadable case below adds a second slot for the reason.
// Slots are filled from the argument list in order, so the three wordings of a phrase must name
// their values in the same order.
constexpr Phrase kListTitle{"Копии в папке {}", "Backups in {}", "{} 中的备份"};
constexpr Phrase kListEmpty{"Копий в папке {} пока нет", "No backups in {} yet", "{} 中还没有备份"};
constexpr Phrase kListUnreadable{"Папку {} не удалось прочитать: {}", "{} cannot be read: {}",
                                 "无法读取 {}：{}"};
constexpr Phrase kPick{"Восстановить из файла", "Restore from a file", "从文件恢复"};
constexpr Phrase kDownloads{
    "Копии сохраняются в загрузки браузера. Чтобы восстановить, выберите файл копии.",
    "Backups go to the browser's downloads. To restore one, pick its file.",
    "备份保存到浏览器的下载中。要恢复，请选择备份文件。"};
constexpr Phrase kNoFolder{"Копии в файлах здесь недоступны", "Backup files are not available here",
                           "此处无法使用备份文件"};
constexpr Phrase kPage{"{} из {}", "{} of {}", "{} / {}"};
constexpr Phrase kYes{"Да", "Yes", "是"};
constexpr Phrase kCancel{"Отмена", "Cancel", "取消"};
constexpr Phrase kOk{"Понятно", "OK", "好的"};
// Backup moments are shown in UTC and say so, both in the list rows and in the restore question;
// they are not turned into local time.
constexpr Phrase kUtc{"{} (UTC)", "{} (UTC)", "{}（UTC）"};

constexpr Phrase kAskReset{
    "Сбросить прогресс?\nПропуски, попытки, счётчики призывов, гарант и коллекция вернутся к "
    "первому запуску. Язык, громкость и история останутся.\nОтменить можно до следующего "
    "призыва.",
    "Reset your progress?\nPasses, attempts, pull counters, pity and the collection go back to a "
    "first start. The language, the volume and the history stay.\nYou can undo it until your "
    "next pull.",
    "重置进度？\n通行证、尝试次数、祈愿计数、保底和收藏将回到首次启动的状态。语言、音量和记录保留。"
    "\n在下一次祈愿之前可以撤销。"};
constexpr Phrase kAskClear{
    "Очистить историю?\nВсе результаты ({}) и их статистика будут забыты; сама игра останется как "
    "есть.\nОтменить можно до следующего призыва.",
    "Clear the history?\nAll {} results and their statistics are forgotten; the game itself stays "
    "as it is.\nYou can undo it until your next pull.",
    "清除记录？\n全部 {} 个结果及其统计将被遗忘；游戏本身保持不变。\n在下一次祈愿之前可以撤销。"};
// Four slots in order: the backup's moment, the figures of the current state, the figures of the
// backup, and the sentence telling how the current state will be kept.
constexpr Phrase kAskRestore{"Восстановить копию от {}?\n\nСейчас: {}\n\nВ копии: {}\n\n{}",
                             "Restore the backup of {}?\n\nNow: {}\n\nIn the backup: {}\n\n{}",
                             "恢复 {} 的备份？\n\n现在：{}\n\n备份中：{}\n\n{}"};
// How the current state is kept before a restore: a new file in the folder, or a download.
constexpr Phrase kKeptInFolder{"Текущее состояние сначала будет сохранено новой копией.",
                               "The current state is kept as a new backup first.",
                               "当前状态会先保存为新的备份。"};
constexpr Phrase kKeptAsDownload{"Текущее состояние сначала будет скачано как новая копия.",
                                 "The current state is downloaded as a new backup first.",
                                 "当前状态会先作为新的备份下载。"};
constexpr Phrase kRefused{"Этот файл нельзя восстановить: {}.\nНичего не изменилось.",
                          "This file cannot be restored: {}.\nNothing was changed.",
                          "此文件无法恢复：{}。\n没有任何改变。"};
constexpr Phrase kFigures{
    "{} пропусков, {} попыток, {} призывов, {} предметов в коллекции, {} результатов в истории",
    "{} passes, {} attempts, {} pulls, {} items collected, {} results in the history",
    "{} 通行证，{} 次尝试，{} 次祈愿，收藏 {} 件，记录 {} 条"};

constexpr Phrase kWritten{"Копия записана: {}", "Backup written: {}", "备份已写入：{}"};
constexpr Phrase kDownloaded{"Копия отправлена в загрузки: {}", "Backup sent to your downloads: {}",
                             "备份已发送到下载：{}"};
constexpr Phrase kWriteFailed{"Копия не записана: {}", "The backup was not written: {}",
                              "备份未写入：{}"};
constexpr Phrase kDoneReset{"Прогресс сброшен. Отменить можно до следующего призыва.",
                            "Progress reset. You can undo it until your next pull.",
                            "进度已重置。在下一次祈愿之前可以撤销。"};
constexpr Phrase kDoneClear{"История очищена. Отменить можно до следующего призыва.",
                            "History cleared. You can undo it until your next pull.",
                            "记录已清除。在下一次祈愿之前可以撤销。"};
constexpr Phrase kDoneUndo{"Всё возвращено как было.", "Everything is back as it was.",
                           "已恢复原状。"};
constexpr Phrase kRestored{"Восстановлено из {}. Прежнее состояние сохранено в {}.",
                           "Restored from {}. The state it replaced is kept in {}.",
                           "已从 {} 恢复。被替换的状态保存在 {}。"};
// Takes the same two values as kRestored, what was restored and then the name of the kept copy, so
// one status case can serve both phrases.
constexpr Phrase kRestoredPicked{
    "Копия от {} восстановлена. Прежнее состояние отправлено в загрузки: {}.",
    "Restored the backup of {}. The state it replaced was sent to your downloads: {}.",
    "已恢复 {} 的备份。被替换的状态已发送到下载：{}。"};
constexpr Phrase kKeepFailed{
    "Не восстановлено: текущее состояние не удалось сохранить ({}). Ничего не изменилось.",
    "Not restored: the current state could not be kept ({}). Nothing was changed.",
    "未恢复：无法保存当前状态（{}）。没有任何改变。"};

// The arguments follow the slots of kFigures: passes, attempts, pulls, collection, results.
// Swapping two would still compile and show wrong numbers in the restore question, where the same
// line is built for the current state and for the backup.
std::string figuresText(const history::Backup& b, int language) {
    const history::BackupFigures f = history::figuresOf(b);
    return say(kFigures, language,
               {std::to_string(f.passes), std::to_string(f.attempts), std::to_string(f.pulls),
                std::to_string(f.collection), std::to_string(f.results)});
}

// The exchange serves only where there is no folder to keep the files in.
BackupExchange* exchangeOf(const Services& s) {
    // A folder wins over an exchange, so a non-null result also means there is no folder. The rest
    // of the code relies on that when it chooses between the folder's words and the download's.
    return s.backups == nullptr ? s.backupExchange : nullptr;
}

}  // namespace

// Looked up by name on each call and not kept. The result is null when the scene has no "History"
// object or that object has no HistoryScript, so callers check it before use.
HistoryScript* ProgressScript::historyScript() const {
    SceneObject* o = scene().find("History");
    return o != nullptr ? o->get<HistoryScript>() : nullptr;
}

// Without a wall clock the moment is 0, which as Unix time is 1 January 1970.
std::int64_t ProgressScript::now() const {
    return services().wallClock != nullptr ? services().wallClock->unixSeconds() : 0;
}

// A language outside 1 to 3 falls back to 2, so the phrases here are asked for with 1, 2 or 3 and
// nothing else.
int ProgressScript::language() const {
    const int l = menu_.of(scene()).language;
    return l >= 1 && l <= 3 ? l : 2;
}

void ProgressScript::onFrame() {
    // A constant of the phrase table: the same caption again is a comparison of views.
    SettingsButtonText->setConstantText(say(kSettingsButton, language()));
    // While the screen is hidden, only the flag is kept up to date, so the next shown frame counts
    // as an opening.
    if (!ProgressBg->isShown()) {
        wasShown_ = false;
        return;
    }
    // First frame of a visit: back to the first page, the last visit's message dropped, and the
    // folder read once. Later frames use the list in memory; it is read again after a backup is
    // written or a restore succeeds.
    if (!wasShown_) {
        wasShown_ = true;
        page_ = 0;
        status_ = Status::None;
        readFolder();
        // A file picked while the screen was away is not an answer to this visit.
        if (BackupExchange* exchange = exchangeOf(services())) {
            (void)exchange->takePicked();
        }
    } else if (BackupExchange* exchange = exchangeOf(services())) {
        // A picked file arrives some frames after the request, so it is polled for here. A file
        // that could not be read comes without bytes and with a problem, and check() turns that
        // into a refusal.
        if (const auto picked = exchange->takePicked()) {
            check(picked->bytes, picked->problem, nullptr);
        }
    }
    // Runs last so that the page, list and status settled above are what this frame shows.
    writeTexts();
}

// Rebuilds the list from scratch. Without a folder it stays empty with no problem set, which is
// how writeTexts() tells that case from a failed read.
void ProgressScript::readFolder() {
    backups_.clear();
    folderProblem_.clear();
    BackupFolder* folder = services().backups;
    if (folder == nullptr) {
        return;
    }
    std::string problem;
    if (const auto names = folder->list(problem)) {
        backups_ = history::newestFirst(*names);
    } else {
        // An empty problem would read as success in writeTexts(), so a failure without words is
        // stored as "?".
        folderProblem_ = problem.empty() ? "?" : problem;
    }
    // Division rounded up, with at least one page: 0 backups give 4 / 5 = 0, raised to 1; 5 give 9
    // / 5 = 1; 6 give 10 / 5 = 2.
    const int pages =
        std::max<int>(1, (static_cast<int>(backups_.size()) + kBackupRows - 1) / kBackupRows);
    // The list may have shrunk since the page was chosen: on page index 2 with 11 backups, a drop
    // to 10 leaves two pages and moves the index to 1.
    page_ = std::clamp(page_, 0, pages - 1);
}

// Rewrites the whole screen from the current state on each shown frame, so a change of language,
// page or status needs no refresh call of its own.
void ProgressScript::writeTexts() {
    const int lang = language();
    TitleText->setText(say(kTitle, lang));
    ResetText->setText(say(kReset, lang));
    ClearText->setText(say(kClear, lang));
    UndoText->setText(say(kUndo, lang));
    WriteText->setText(say(kWrite, lang));
    const HistoryScript* h = historyScript();
    // Asked again each time, so the button goes away as soon as the history no longer has an undo
    // to offer.
    UndoButton->setShown(h != nullptr && h->canUndo());

    BackupFolder* folder = services().backups;
    const BackupExchange* exchange = exchangeOf(services());
    WriteButton->setShown(folder != nullptr || exchange != nullptr);
    PickButton->setShown(exchange != nullptr);
    PickText->setText(say(kPick, lang));
    if (folder == nullptr) {
        ListTitleText->setText(say(exchange != nullptr ? kDownloads : kNoFolder, lang));
    } else if (!folderProblem_.empty()) {
        ListTitleText->setText(say(kListUnreadable, lang, {folder->place(), folderProblem_}));
    } else {
        ListTitleText->setText(
            say(backups_.empty() ? kListEmpty : kListTitle, lang, {folder->place()}));
    }
    // Index of the page's first backup. With 7 backups on page index 1 it is 5: the first two rows
    // show backups 5 and 6, and the rows after them are hidden.
    const std::size_t first = static_cast<std::size_t>(page_) * kBackupRows;
    for (std::size_t k = 0; k < BackupRows.size(); ++k) {
        const bool used = first + k < backups_.size();
        BackupRows[k]->setShown(used);
        if (used) {
            const history::BackupName& b = backups_[first + k];
            // Backups made in the same second show the same time, so copies from the second on get
            // their number added, as in " · 2".
            BackupRowTexts[k]->setText(say(kUtc, lang, {history::utcMinutes(b.time)}) +
                                       (b.copy > 1 ? " · " + std::to_string(b.copy) : ""));
        }
    }
    const int pages =
        std::max<int>(1, (static_cast<int>(backups_.size()) + kBackupRows - 1) / kBackupRows);
    const bool paged = pages > 1;
    PagePrev->owner().setShown(paged);
    PageNext->owner().setShown(paged);
    PageText->owner().setShown(paged);
    // page_ counts from 0 while the label counts from 1. The arrows stop working at the first and
    // last page and are hidden altogether when there is one page.
    PagePrev->setInteractable(page_ > 0);
    PageNext->setInteractable(page_ + 1 < pages);
    PageText->setText(say(kPage, lang, {std::to_string(page_ + 1), std::to_string(pages)}));

    // The status is kept as a kind plus its values, not as finished text, so the message follows a
    // change of language.
    switch (status_) {
        case Status::None:
            StatusText->setText({});
            break;
        case Status::Written:
            StatusText->setText(
                say(exchange != nullptr ? kDownloaded : kWritten, lang, {statusA_}));
            break;
        case Status::WriteFailed:
            StatusText->setText(say(kWriteFailed, lang, {statusA_}));
            break;
        case Status::Reset:
            StatusText->setText(say(kDoneReset, lang));
            break;
        case Status::Cleared:
            StatusText->setText(say(kDoneClear, lang));
            break;
        case Status::Undone:
            StatusText->setText(say(kDoneUndo, lang));
            break;
        case Status::Restored:
            StatusText->setText(
                say(exchange != nullptr ? kRestoredPicked : kRestored, lang, {statusA_, statusB_}));
            break;
        case Status::KeepFailed:
            StatusText->setText(say(kKeepFailed, lang, {statusA_}));
            break;
    }
}

// One dialog serves all questions, and ask_ remembers which one is on show for Confirm() to act
// on. A refusal asks nothing, so Yes is hidden and the closing button reads OK. These texts are
// set once here and are not rewritten by writeTexts().
void ProgressScript::open(Ask ask, std::string text) {
    const int lang = language();
    ask_ = ask;
    ConfirmText->setText(text);
    ConfirmYes->setShown(ask != Ask::Refused);
    ConfirmYesText->setText(say(kYes, lang));
    ConfirmCloseText->setText(say(ask == Ask::Refused ? kOk : kCancel, lang));
    ConfirmBg->setShown(true);
}

// Only asks; the reset itself happens in Confirm().
void ProgressScript::AskResetProgress() {
    open(Ask::Reset, std::string(say(kAskReset, language())));
}

void ProgressScript::AskClearHistory() {
    const HistoryScript* h = historyScript();
    // The count is the one at the moment of asking, or 0 when there is no history controller, in
    // which case Confirm() clears nothing.
    const std::int64_t results = h != nullptr ? h->history().total() : 0;
    open(Ask::Clear, say(kAskClear, language(), {std::to_string(results)}));
}

void ProgressScript::UndoReset() {
    HistoryScript* h = historyScript();
    // The status changes only when undoReset() reports that it did something; otherwise the
    // earlier message stays.
    if (h != nullptr && h->undoReset()) {
        status_ = Status::Undone;
    }
}

// Shared by WriteBackup() and restore(). The file goes to the folder or, without one, to the
// exchange; with neither it fails before anything is written.
std::optional<std::string> ProgressScript::keep(const history::Backup& b, std::string& problem) {
    BackupFolder* folder = services().backups;
    BackupExchange* exchange = exchangeOf(services());
    if (folder == nullptr && exchange == nullptr) {
        problem = "no backup folder";
        return std::nullopt;
    }
    // Serialized once, so the tries below differ in name only.
    const std::string bytes = history::writeBackup(b);
    // A name already taken (two backups in one second) gets the next copy number.
    for (int copy = 1; copy <= 50; ++copy) {
        const std::string name = history::backupFileName(b.created, copy);
        // Cleared before each try, so a failure reports its own reason and not one left by a name
        // that was taken.
        problem.clear();
        const BackupFolder::Written w = folder != nullptr ? folder->write(name, bytes, problem)
                                                          : exchange->offer(name, bytes, problem);
        if (w == BackupFolder::Written::Yes) {
            return name;
        }
        // No is a real failure that another name would not cure, so it ends the search. The
        // remaining answer means the name is taken: if copy 1 exists already, the loop goes on to
        // copy 2, up to 50.
        if (w == BackupFolder::Written::No) {
            return std::nullopt;
        }
    }
    problem = "every name of this second is taken";
    return std::nullopt;
}

// With neither folder nor exchange this returns without a message; writeTexts() hides the button
// in that case.
void ProgressScript::WriteBackup() {
    const HistoryScript* h = historyScript();
    if (h == nullptr || (services().backups == nullptr && exchangeOf(services()) == nullptr)) {
        return;
    }
    std::string problem;
    if (auto name = keep(history::backupOf(menu_.of(scene()), h->history(), now()), problem)) {
        status_ = Status::Written;
        statusA_ = *name;
    } else {
        status_ = Status::WriteFailed;
        statusA_ = problem;
    }
    // Lists the new file at once. The page stays where it was, so on a later page the new backup
    // is not in view.
    readFolder();
}

void ProgressScript::AskRestore(int row) {
    BackupFolder* folder = services().backups;
    const HistoryScript* h = historyScript();
    // Page index 1 and row 2 give 1 * 5 + 2 = 7, the eighth newest backup. A negative row wraps to
    // a huge number here, but the test of row below turns it away before the index is used.
    const auto at = static_cast<std::size_t>(page_) * kBackupRows + static_cast<std::size_t>(row);
    if (folder == nullptr || h == nullptr || row < 0 || row >= kBackupRows ||
        at >= backups_.size()) {
        return;
    }
    // A reference into backups_, good for this call because check() does not read the folder
    // again.
    const history::BackupName& name = backups_[at];
    std::string problem;
    const auto bytes = folder->read(name.file, history::kMaxBackupSize, problem);
    check(bytes, problem, &name);
}

void ProgressScript::PickBackupFile() {
    // The browser shows its picker only while it handles the player's tap or key, and the
    // page runs the frame that delivers them there and then: this is that frame.
    if (BackupExchange* exchange = exchangeOf(services())) {
        // This only starts the choice and returns; the file is collected by onFrame() in a later
        // frame.
        exchange->pick(history::kMaxBackupSize);
    }
}

// Common gate for files of the folder and picked files. Nothing of the game changes here: a good
// backup is parked in incoming_ until the player confirms, while a bad one opens a refusal, on
// which Confirm() does nothing.
void ProgressScript::check(const std::optional<std::string>& bytes, const std::string& problem,
                           const history::BackupName* fromFolder) {
    const HistoryScript* h = historyScript();
    if (h == nullptr) {
        return;
    }
    const int lang = language();
    if (!bytes) {
        open(Ask::Refused, say(kRefused, lang, {problem.empty() ? "?" : problem}));
        return;
    }
    history::BackupRead read = history::readBackup(*bytes);
    if (!read.backup) {
        open(Ask::Refused, say(kRefused, lang, {read.problem}));
        return;
    }
    // Taken for the figures in the question only. restore() takes its own copy when the player
    // agrees, so what is kept is the state of that later moment.
    const history::Backup current = history::backupOf(menu_.of(scene()), h->history(), now());
    const std::string when =
        say(kUtc, lang,
            {history::utcMinutes(fromFolder != nullptr ? fromFolder->time : read.backup->created)});
    // Remembered for the status line, which is written after the dialog has closed.
    incomingName_ = fromFolder != nullptr ? fromFolder->file : when;
    const std::string text =
        say(kAskRestore, lang,
            {when, figuresText(current, lang), figuresText(*read.backup, lang),
             std::string(say(fromFolder != nullptr ? kKeptInFolder : kKeptAsDownload, lang))});
    // Moved only after the text is built, since the question reads its figures and moment from
    // read.backup.
    incoming_ = std::move(read.backup);
    open(Ask::Restore, text);
}

// Reached from Confirm() once the player has agreed. The order matters: keep the current state,
// apply the record, replace the history, drop the old undo, and then report.
void ProgressScript::restore() {
    HistoryScript* h = historyScript();
    if (h == nullptr || !incoming_) {
        return;
    }
    MenuScript& menu = menu_.of(scene());
    // The state being replaced is kept whole first; without that copy nothing changes.
    std::string problem;
    // The snapshot must be taken before applyRecord() writes into the menu, or the kept copy would
    // hold the incoming state.
    const auto kept = keep(history::backupOf(menu, h->history(), now()), problem);
    if (!kept) {
        status_ = Status::KeepFailed;
        statusA_ = problem;
        return;
    }
    // The whole state the file holds comes back, its language and volume included, as an
    // import from the command line does.
    history::applyRecord(incoming_->record, menu);
    // Moves the history out of incoming_, which is therefore not fit for a second restore and is
    // reset below.
    h->replaceHistory(std::move(incoming_->history));
    // An earlier reset's undo would bring back a state from before this restore.
    services().store.setString(HistoryScript::kUndoKey, {});
    status_ = Status::Restored;
    statusA_ = incomingName_;
    statusB_ = *kept;
    incoming_.reset();
    // With a folder, the copy just kept shows up in the list at once.
    readFolder();
}

void ProgressScript::Confirm() {
    HistoryScript* h = historyScript();
    // Read before CloseConfirm(), which sets ask_ back to None; the other way round, no answer
    // would ever be carried out.
    const Ask ask = ask_;
    CloseConfirm();
    // Tested after the closing, so the dialog goes away even when there is nothing to act on.
    if (h == nullptr) {
        return;
    }
    switch (ask) {
        case Ask::Reset:
            h->resetProgress();
            status_ = Status::Reset;
            break;
        case Ask::Clear:
            h->clearHistory();
            status_ = Status::Cleared;
            break;
        case Ask::Restore:
            // Sets its own status, because unlike the two cases above it can end in KeepFailed.
            restore();
            break;
        // A confirmation with no question open, or on a refusal, has no effect.
        case Ask::None:
        case Ask::Refused:
            break;
    }
}

// Also serves as the cancel. A backup waiting in incoming_ is left there, but it cannot be
// restored without a new Ask::Restore, and check() replaces it before opening one.
void ProgressScript::CloseConfirm() {
    ask_ = Ask::None;
    ConfirmBg->setShown(false);
}

void ProgressScript::TurnBackupPage(int step) {
    const int pages =
        std::max<int>(1, (static_cast<int>(backups_.size()) + kBackupRows - 1) / kBackupRows);
    // Only the sign of the step counts: below 0 is one page back, anything else one page forward.
    // The clamp holds it at the ends, so with 11 backups the index stays within 0 to 2.
    page_ = std::clamp(page_ + (step < 0 ? -1 : 1), 0, pages - 1);
}

// The flag is true for the two operations that use their number, a row and a step; the others
// ignore it. The lambdas hold this, so they must not outlive the controller.
std::vector<Operation> ProgressScript::operations() {
    return {
        {"AskResetProgress", false, [this](int) { AskResetProgress(); }},
        {"AskClearHistory", false, [this](int) { AskClearHistory(); }},
        {"UndoReset", false, [this](int) { UndoReset(); }},
        {"WriteBackup", false, [this](int) { WriteBackup(); }},
        {"AskRestore", true, [this](int i) { AskRestore(i); }},
        {"PickBackupFile", false, [this](int) { PickBackupFile(); }},
        {"Confirm", false, [this](int) { Confirm(); }},
        {"CloseConfirm", false, [this](int) { CloseConfirm(); }},
        {"TurnBackupPage", true, [this](int i) { TurnBackupPage(i); }},
    };
}

}  // namespace ww
