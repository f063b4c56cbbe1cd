// The store's notice strip and its words in three languages.
#include "screens/store_notice.h"

#include <array>

#include "platform/scheduler.h"
#include "platform/services.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// The texts are views of string literals, which last as long as the program, so a view taken from
// a row never outlives its words.
struct NoticeRow {
    StoreNoticeKind kind;
    StoreReason reason;
    std::string_view ru;
    std::string_view en;
    std::string_view zh;
};

using K = StoreNoticeKind;
using R = StoreReason;

// One row per notice: what happened and why, then the words in Russian, English, Chinese.
// clang-format off
constexpr std::array<NoticeRow, 11> kNotices{{
    {K::NotSaving, R::NoFolder, "Прогресс не сохраняется: не найдена папка для сохранений.", "Progress is not being saved: no folder for saves was found.", "进度没有保存：找不到存档文件夹。"},
    {K::NotSaving, R::NotAFolder, "Прогресс не сохраняется: место для сохранений — не папка.", "Progress is not being saved: the place for saves is not a folder.", "进度没有保存：存档位置不是文件夹。"},
    {K::NotSaving, R::ReadOnly, "Прогресс не сохраняется: в папку сохранений нельзя записывать.", "Progress is not being saved: the save folder cannot be written to.", "进度没有保存：存档文件夹无法写入。"},
    {K::NotSaving, R::DiskFull, "Прогресс не сохраняется: диск заполнен.", "Progress is not being saved: the disk is full.", "进度没有保存：磁盘已满。"},
    {K::NotSaving, R::UnreadableSave, "Прогресс не сохраняется: файл сохранения не читается, и он оставлен как есть.", "Progress is not being saved: the save file cannot be read, so it is left as it is.", "进度没有保存：存档文件无法读取，因此保持原样。"},
    {K::NotSaving, R::DiskError, "Прогресс не сохраняется: ошибка диска.", "Progress is not being saved: the disk reported an error.", "进度没有保存：磁盘出错。"},
    {K::UsedBackup, R::None, "Последнее сохранение повреждено; загружено предыдущее.", "The last save was damaged; the save before it was loaded instead.", "最后的存档已损坏；已载入上一个存档。"},
    {K::UsedBackup, R::UnreadableSave, "Последнее сохранение не читается; загружено предыдущее.", "The last save cannot be read; the save before it was loaded instead.", "最后的存档无法读取；已载入上一个存档。"},
    {K::StartedFresh, R::None, "Сохранение повреждено; игра начинается сначала.", "The saved progress was damaged; the game starts from the beginning.", "存档已损坏；游戏从头开始。"},
    {K::StartedFresh, R::UnreadableSave, "Сохранение не читается; игра начинается сначала.", "The saved progress cannot be read; the game starts from the beginning.", "存档无法读取；游戏从头开始。"},
    {K::NotSaving, R::NoStorage, "Прогресс не сохраняется: браузер не даёт странице хранилища.", "Progress is not being saved: the browser gives this page no storage.", "进度没有保存：浏览器不给此页面存储空间。"},
}};
// clang-format on

const NoticeRow& rowFor(const StoreNotice& notice) {
    // Looks for the exact pair of kind and reason first. The fallback below picks rows by
    // position: 5 is the disk error, 6 the used backup without a reason, 8 the fresh start without
    // one. A new row therefore goes at the end of the table, or those three numbers must move with
    // it.
    for (const NoticeRow& row : kNotices) {
        if (row.kind == notice.kind && row.reason == notice.reason) {
            return row;
        }
    }
    // A failure without a reason of its own is a failure of the disk.
    return notice.kind == K::NotSaving    ? kNotices[5]
           : notice.kind == K::UsedBackup ? kNotices[6]
                                          : kNotices[8];
}

}  // namespace

std::string_view storeNoticeText(const StoreNotice& notice, int language) {
    const NoticeRow& row = rowFor(notice);
    // Any number other than 1 or 3 gives English, so 0 needs no case of its own.
    return language == 1 ? row.ru : language == 3 ? row.zh : row.en;
}

std::string storeNoticeLine(const StoreNotice& notice) {
    std::string line = "wishwell: ";
    // Always language 2, whatever the player has chosen.
    line += storeNoticeText(notice, 2);
    // With no detail the brackets are left out too, so the line never ends in an empty pair.
    if (!notice.detail.empty()) {
        line += " (" + notice.detail + ")";
    }
    return line;
}

void StoreNoticeScript::onFrame() {
    const double now = services().clock.now();
    const StoreReport* report = services().storeReport;
    // The newest serial alone tells whether anything was added since the last look. The test for
    // an empty list has to come before back(), which needs an element.
    if (report != nullptr && !report->notices().empty() &&
        report->notices().back().serial != seenSerial_) {
        // A hidden strip means the earlier notices have had their time, so they are dropped; while
        // it is still up, new ones join those on show.
        if (!NoticeStrip->isShown()) {
            showing_.clear();
        }
        for (const StoreNotice& n : report->notices()) {
            // The report may still hold notices already taken: with 3 as the last seen and 2, 3,
            // 4, 5 in the list, only 4 and 5 are added.
            if (n.serial > seenSerial_) {
                showing_.push_back(n);
            }
        }
        // Drops from the front, where the oldest are: one on show and two new ones make three, and
        // the first goes.
        if (showing_.size() > 2) {
            showing_.erase(showing_.begin(), showing_.end() - 2);
        }
        seenSerial_ = report->notices().back().serial;
        // One time serves the whole strip, so a notice already on show stays a further full period
        // when another joins it.
        shownAt_ = now;
        NoticeStrip->setShown(true);
    }
    if (!NoticeStrip->isShown()) {
        return;
    }
    if (now - shownAt_ >= kShowSeconds) {
        NoticeStrip->setShown(false);
        return;
    }
    // Written every frame, so a language chosen meanwhile is the one it speaks.
    std::string text;
    // The space goes in only once there is text before it, so two notices are parted and a single
    // one has no leading space.
    for (const StoreNotice& n : showing_) {
        text += text.empty() ? "" : " ";
        text += storeNoticeText(n, Menu != nullptr ? Menu->language : 0);
    }
    NoticeText->setText(text);
}

}  // namespace ww
