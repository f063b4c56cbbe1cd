// The public operations of MenuScript by name, as scene controls and script lines call them.
#include "state/menu_script.h"

namespace ww {

std::vector<Operation> MenuScript::operations() {
    return {
        {"ChangeWish", true, [this](int i) { ChangeWish(i); }},
        {"NextPageBanners", true, [this](int i) { NextPageBanners(i); }},
        {"SetLanguage", true, [this](int i) { SetLanguage(i); }},
        {"Summon", true, [this](int i) { Summon(i); }},
        {"SetSum", true, [this](int i) { SetSum(i); }},
        {"SetNameLoot", true, [this](int i) { SetNameLoot(i); }},
        {"SetNameLoot_SR", true, [this](int i) { SetNameLoot_SR(i); }},
        {"SetNameLoot_SSR", true, [this](int i) { SetNameLoot_SSR(i); }},
        {"SetNameLoot_SR_Hero", true, [this](int i) { SetNameLoot_SR_Hero(i); }},
        {"SetNameLoot_SSR_Hero", true, [this](int i) { SetNameLoot_SSR_Hero(i); }},
        {"SetLootBookImage", true, [this](int i) { SetLootBookImage(i); }},
        {"SetLootBookImage_4", true, [this](int i) { SetLootBookImage_4(i); }},
        {"SetLootBookImage_5_prisiw_3", true, [this](int i) { SetLootBookImage_5_prisiw_3(i); }},
        {"SetLootHeroImage_4", true, [this](int i) { SetLootHeroImage_4(i); }},
        {"SetLootHeroImage_4_prisiw_2", true, [this](int i) { SetLootHeroImage_4_prisiw_2(i); }},
        {"SetLootHeroImage_5", true, [this](int i) { SetLootHeroImage_5(i); }},
        {"SetLootHeroImage_5_prisiw_2", true, [this](int i) { SetLootHeroImage_5_prisiw_2(i); }},
        {"SetLootStar", true, [this](int i) { SetLootStar(i); }},
        {"SetLootPath", true, [this](int i) { SetLootPath(i); }},
        {"WriteThisCard", true, [this](int i) { WriteThisCard(i); }},
        {"SetStartBg", false, [this](int) { SetStartBg(); }},
        {"CheckMenuBgToChangeButtons", false, [this](int) { CheckMenuBgToChangeButtons(); }},
        {"WatchSlideShowCats", false, [this](int) { WatchSlideShowCats(); }},
        {"SkipVideo", false, [this](int) { SkipVideo(); }},
        {"CheckUpGarant", false, [this](int) { CheckUpGarant(); }},
        {"CheckUpGarant_x10", false, [this](int) { CheckUpGarant_x10(); }},
        {"ResetGarant", false, [this](int) { ResetGarant(); }},
        {"WaitSumExit", false, [this](int) { WaitSumExit(); }},
        {"Summon_x10", false, [this](int) { Summon_x10(); }},
        {"Summon_x10_2", false, [this](int) { Summon_x10_2(); }},
        {"Summon_x10_3", false, [this](int) { Summon_x10_3(); }},
        {"Summon_x10_4", false, [this](int) { Summon_x10_4(); }},
        {"Summon_x10_5", false, [this](int) { Summon_x10_5(); }},
        {"Summon_x10_6", false, [this](int) { Summon_x10_6(); }},
        {"Summon_x10_7", false, [this](int) { Summon_x10_7(); }},
        {"Summon_x10_8", false, [this](int) { Summon_x10_8(); }},
        {"CloseOneSummon", false, [this](int) { CloseOneSummon(); }},
        {"CloseOneSummonCheck", false, [this](int) { CloseOneSummonCheck(); }},
        {"SkipCloseSummonCheck", false, [this](int) { SkipCloseSummonCheck(); }},
        {"OcenitGame", false, [this](int) { OcenitGame(); }},
        {"ExitOcenitGame", false, [this](int) { ExitOcenitGame(); }},
        {"OcenitGameVk", false, [this](int) { OcenitGameVk(); }},
        {"ExitOcenitGameVk", false, [this](int) { ExitOcenitGameVk(); }},
    };
}

}  // namespace ww
