// The interface language: SetLanguage, and the step of the frame loop that writes every
// menu text in the language chosen. The texts live in one table, one row per label with
// its three languages side by side, in the order they are written.
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "menu/label_write.h"
#include "state/menu_script.h"

namespace ww {
namespace {

// A label of MenuScript: a field of its own, or an entry of a label array.
struct LabelSlot {
    TextLabel* MenuScript::*field = nullptr;
    std::vector<TextLabel*> MenuScript::*array = nullptr;
    std::size_t entry = 0;

    [[nodiscard]] TextLabel& in(MenuScript& menu) const {
        return field != nullptr ? *(menu.*field) : *(menu.*array).at(entry);
    }
};

struct TextRow {
    LabelSlot label;
    std::string_view ru;
    std::string_view en;
    std::string_view zh;
    // The attempts label: the text is followed by the attempts left and "/50".
    bool withAttempts;

    [[nodiscard]] std::string_view in(int language) const {
        return language == 1 ? ru : language == 2 ? en : zh;
    }
};

// clang-format off
constexpr std::array<TextRow, 31> kTexts{{
    {{&MenuScript::SkipText}, "Пропустить", "Skip", "跳过", false},
    {{&MenuScript::countStartWarptext_RU}, "ДОСТУПНО: ", "AVAILABLE: ", "可用的: ", true},
    {{nullptr, &MenuScript::NoBilletsBgTexts, 0}, "У ВАС НЕДОСТАТОЧНО ПОПЫТОК!", "YOU HAVE NOT ENOUGH ATTEMPT!", "你还没有足够的尝试！", false},
    {{nullptr, &MenuScript::NoBilletsBgTexts, 1}, "ВЫ МОЖЕТЕ ПОЛУЧИТЬ ИХ, ПОСМОТРЕВ РЕКЛАМУ", "YOU CAN GET THEM BY WATCHING ADVERTISEMENTS", "您可以通过观看广告获得它们", false},
    {{nullptr, &MenuScript::NoBilletsBgTexts, 2}, "СМОТРЕТЬ РЕКЛАМУ", "WATCH AD", "看广告", false},
    {{nullptr, &MenuScript::NoBilletsBgTexts, 3}, "ПОПЫТКИ 50/50", "ATTEMPTS 50/50", "尝试次数 50/50", false},
    {{nullptr, &MenuScript::NoCrystallsBgTexts, 0}, "У ВАС НЕДОСТАТОЧНО ЗВЁЗДНЫХ ПРОПУСКОВ!", "YOU HAVE NOT ENOUGH STAR PASSES!", "您没有足够的星级通行证！", false},
    {{nullptr, &MenuScript::NoCrystallsBgTexts, 1}, "ВЫ МОЖЕТЕ ПОЛУЧИТЬ ИХ, ПОСМОТРЕВ РЕКЛАМУ", "YOU CAN GET THEM BY WATCHING ADVERTISEMENTS", "您可以通过观看广告获得它们", false},
    {{nullptr, &MenuScript::NoCrystallsBgTexts, 2}, "СМОТРЕТЬ РЕКЛАМУ", "WATCH AD", "看广告", false},
    {{&MenuScript::SoonBlockText}, "ПОЯВИТСЯ В БЛИЖАЙШЕМ ОБНОВЛЕНИИ. ВРЕМЕННО НЕДОСТУПНО!", "WILL APPEAR IN THE NEXT UPDATE. TEMPORARY UNAVAILABLE!", "将出现在下一次更新中。暂时不可用！", false},
    {{&MenuScript::OceniteText}, "ОЦЕНИТЕ ПРИЛОЖЕНИЕ И ПОЛУЧИТЕ +100 ПОПЫТОК И +160 ЗВЕЗДНЫХ ПРОПУСКОВ", "RATE THE APP AND GET +100 ATTS AND +160 STAR PASSES", "评价应用程序并获得 +100 ATTS 和 +160 星级通行证", false},
    {{&MenuScript::OcenitThisText}, "ОЦЕНИТЬ", "RATE", "估计", false},
    {{&MenuScript::M_InventoryText}, "ИНВЕНТАРЬ", "INVENTORY", "存貨", false},
    {{&MenuScript::InventoryText}, "ИНВЕНТАРЬ", "INVENTORY", "存貨", false},
    {{&MenuScript::Inventory_SwetKonusi_Text}, "Световые конусы", "Light cones", "光錐", false},
    {{&MenuScript::Inventory_Heroes_Text}, "Персонажи", "Characters", "人物", false},
    {{&MenuScript::MenuSettingsText}, "НАСТРОЙКИ", "SETTINGS", "设置", false},
    {{&MenuScript::SettingsBgText}, "НАСТРОЙКИ", "SETTINGS", "设置", false},
    {{&MenuScript::MusicText}, "Музыка", "Music", "音乐", false},
    {{&MenuScript::YasicText}, "Язык", "Language", "语言", false},
    {{&MenuScript::ChoseLangText}, "ВЫБЕРИТЕ ЯЗЫК", "CHOOSE LANGUAGE", "选择语言", false},
    {{&MenuScript::IliPosmotrewText}, "ИЛИ ПОСМОТРЕВ СЛАЙДШОУ С КОТЯТАМИ", "OR WATCHING THE SLIDESHOW WITH KITTENS", "或与小猫一起观看幻灯片", false},
    {{&MenuScript::SeeKotyataText}, "СМОТРЕТЬ", "WATCH", "手表", false},
    {{&MenuScript::textPage}, "СЛЕДУЮЩАЯ", "NEXT", "下一个", false},
    {{&MenuScript::textPage_1}, "СТРАНИЦА", "PAGE", "页", false},
    {{&MenuScript::textPage_2}, "ПРЕДЫДУЩАЯ", "PREV", "以前的", false},
    {{&MenuScript::textPage_3}, "СТРАНИЦА", "PAGE", "页", false},
    {{&MenuScript::textPage_4}, "СЛЕДУЮЩАЯ", "NEXT", "下一个", false},
    {{&MenuScript::textPage_5}, "СТРАНИЦА", "PAGE", "页", false},
    {{&MenuScript::textPage_6}, "ПРЕДЫДУЩАЯ", "PREV", "以前的", false},
    {{&MenuScript::textPage_7}, "СТРАНИЦА", "PAGE", "页", false},
}};
// clang-format on

constexpr std::size_t kAttemptsRow = 1;
static_assert(kTexts[kAttemptsRow].withAttempts);
constexpr std::string_view kAttemptsSuffix = "/50";

bool isLanguage(int language) {
    return language >= 1 && language <= 3;
}

// Whether the table's texts in this language stand as the last pass wrote them. Only the
// pass writes these labels, row by row, and the attempts label besides it only as SetStartBg
// does (the same row); so the last row still holding its constant in this language means
// the last whole pass was in it, and the attempts label tells the count. A checkpoint puts
// the labels back all together, a restore or a language switch changes the witnesses.
bool textsStand(MenuScript& menu) {
    const int language = menu.language;
    return kTexts.back().label.in(menu).holdsConstant(kTexts.back().in(language)) &&
           kTexts[kAttemptsRow].label.in(menu).holdsNumber(kTexts[kAttemptsRow].in(language),
                                                           menu.countStartWarp, kAttemptsSuffix);
}

}  // namespace

void MenuScript::SetLanguage(int i) {
    // Stored as given: a value outside 1..3 simply means no text is written any more.
    language = i;
    FirstLaunchBg->setShown(false);
    SetStartBg();
}

void MenuScript::writeAttemptsLabel() {
    writeNumber(*countStartWarptext_RU, kTexts[kAttemptsRow].in(language), countStartWarp,
                kAttemptsSuffix);
}

void MenuScript::writeInterfaceTexts() {
    if (!isLanguage(language)) {
        return;
    }
    if (textsStand(*this)) {
        refreshArrows();
        return;
    }
    for (const TextRow& row : kTexts) {
        TextLabel& label = row.label.in(*this);
        if (row.withAttempts) {
            writeNumber(label, row.in(language), countStartWarp, kAttemptsSuffix);
        } else {
            writeText(label, row.in(language));
        }
    }
    refreshArrows();
}

}  // namespace ww
