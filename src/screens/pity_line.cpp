// The pity line: the wish on show and its pity read from the main controller, the words
// from the pity outlook.
#include "screens/pity_line.h"

#include "odds/pity_outlook.h"
#include "screens/main_camera.h"
#include "screens/odds_words.h"
#include "screens/wish_on_show.h"
#include "state/menu_script.h"
#include "warp/wish_table.h"

namespace ww {
namespace {

bool isLanguage(int language) {
    return language >= 1 && language <= 3;
}

}  // namespace

void PityLine::onFrame() {
    const MenuScript& menu = menu_.of(scene());
    const int wish = wishOnShow_.of(menu);
    if (wish == 0 || !isLanguage(menu.language)) {
        // Nothing to tell yet: the menu shows no wish before a language is chosen.
        PityPanel->setShown(false);
        shown_.reset();
        return;
    }
    PityPanel->setShown(true);
    // The pull counter tells only on the wish with the guarantee; elsewhere it moves with
    // every pull and the words stay.
    if (wish != rowWish_) {
        row_ = &wishRow(wish);
        rowWish_ = wish;
    }
    const WishRow& row = *row_;
    const Reading reading{.wish = wish,
                          .state = {.garantFiveStar = menu.garantFiveStar,
                                    .garantFoStar = menu.garantFoStar,
                                    .wishPulls = row.fiveStarGuarantee ? menu.*row.pulls : 0},
                          .language = menu.language};
    if (shown_ == reading) {
        return;
    }
    write(reading);
    shown_ = reading;
}

void PityLine::write(const Reading& reading) {
    OddsButtonText->setConstantText(oddsWord(OddsWord::OddsButton, reading.language));
    for (const std::optional<Written>& w : written_) {
        if (w && w->reading == reading) {
            PityText->setText(w->text);
            return;
        }
    }
    std::optional<Written>& slot = written_[nextSlot_];
    nextSlot_ = (nextSlot_ + 1) % kRemembered;
    slot = Written{.reading = reading, .text = words(reading)};
    PityText->setText(slot->text);
}

std::string PityLine::words(const Reading& reading) {
    const int lang = reading.language;
    if (!odds::unsupportedReason(reading.state).empty()) {
        return std::string(oddsWord(OddsWord::NotModelled, lang));
    }
    const odds::PityOutlook outlook = odds::pityOutlook(reading.wish, reading.state);
    constexpr int kDecimals = 1;  // the chances move in tenths of a per cent
    std::string text = outlook.perMiss > 0.0
                           ? fillIn(oddsWord(OddsWord::PityGrows, lang),
                                    {percentText(outlook.nextFive, lang, kDecimals),
                                     percentText(outlook.perMiss, lang, kDecimals),
                                     percentText(outlook.highestFive, lang, kDecimals)})
                           : fillIn(oddsWord(OddsWord::PityAtTop, lang),
                                    {percentText(outlook.nextFive, lang, kDecimals)});
    if (outlook.tenPullsToGuarantee) {
        text += '\n';
        text += *outlook.tenPullsToGuarantee == 1
                    ? std::string(oddsWord(OddsWord::GuaranteeNext, lang))
                    : fillIn(oddsWord(OddsWord::GuaranteeIn, lang),
                             {std::to_string(*outlook.tenPullsToGuarantee)});
    }
    return text;
}

}  // namespace ww
