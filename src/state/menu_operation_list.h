// The one list of MenuScript's public operations, the ones scene controls and script lines
// call. Their declarations, the table of operations by name, the ten-pull family's
// definitions and its press table are all generated from it, so an operation cannot be
// declared and then be missing where scripts and controls look it up.
#pragma once

// The ten-pull family, X(operation, wish): each member hands its wish's row to the one
// ten-pull routine.
#define WW_TEN_PULL_FAMILY(X) \
    X(Summon_x10, 1)          \
    X(Summon_x10_2, 2)        \
    X(Summon_x10_3, 3)        \
    X(Summon_x10_4, 4)        \
    X(Summon_x10_5, 5)        \
    X(Summon_x10_6, 6)        \
    X(Summon_x10_7, 7)        \
    X(Summon_x10_8, 8)

// X(operation, argument) for every other public operation, grouped by the folder that
// defines it; the argument is int for an operation that takes a number, void for one that
// takes none. The ten-pull family comes in through TEN(operation, wish).
#define WW_MENU_OPERATIONS(X, TEN)                        \
    /* wish selector (menu/) */                           \
    X(ChangeWish, int)                                    \
    X(NextPageBanners, int)                               \
    X(SetStartBg, void)                                   \
    X(CheckMenuBgToChangeButtons, void)                   \
    /* frame loop and interface texts (menu/) */          \
    X(WatchSlideShowCats, void)                           \
    X(SkipVideo, void)                                    \
    X(SetLanguage, int)                                   \
    /* warp engine (warp/) */                             \
    X(Summon, int)                                        \
    X(CheckUpGarant, void)                                \
    X(CheckUpGarant_x10, void)                            \
    X(ResetGarant, void)                                  \
    X(SetSum, int)                                        \
    X(WaitSumExit, void)                                  \
    WW_TEN_PULL_FAMILY(TEN)                               \
    /* item catalogue and loot display (presentation/) */ \
    X(SetNameLoot, int)                                   \
    X(SetNameLoot_SR, int)                                \
    X(SetNameLoot_SSR, int)                               \
    X(SetNameLoot_SR_Hero, int)                           \
    X(SetNameLoot_SSR_Hero, int)                          \
    X(SetLootBookImage, int)                              \
    X(SetLootBookImage_4, int)                            \
    X(SetLootBookImage_5_prisiw_3, int)                   \
    X(SetLootHeroImage_4, int)                            \
    X(SetLootHeroImage_4_prisiw_2, int)                   \
    X(SetLootHeroImage_5, int)                            \
    X(SetLootHeroImage_5_prisiw_2, int)                   \
    X(SetLootStar, int)                                   \
    X(SetLootPath, int)                                   \
    X(WriteThisCard, int)                                 \
    /* result reveal (presentation/) */                   \
    X(CloseOneSummon, void)                               \
    X(CloseOneSummonCheck, void)                          \
    X(SkipCloseSummonCheck, void)                         \
    /* rating and community prompts (ads/) */             \
    X(OcenitGame, void)                                   \
    X(ExitOcenitGame, void)                               \
    X(OcenitGameVk, void)                                 \
    X(ExitOcenitGameVk, void)
