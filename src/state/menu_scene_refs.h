// The scene objects and components the main controller writes and reads, bound by the
// scene builder. A struct of their own, so the controller's declaration shows its state
// and its operations; the names are the game's own, and the order the builder's.
#pragma once

#include <vector>

#include "platform/animation.h"
#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/scene_object.h"
#include "platform/sprite.h"
#include "platform/text_label.h"
#include "platform/video_clip.h"
#include "platform/video_player.h"

namespace ww {

struct MenuSceneRefs {
    TextLabel* textPage = nullptr;
    TextLabel* textPage_1 = nullptr;
    TextLabel* textPage_2 = nullptr;
    TextLabel* textPage_3 = nullptr;
    TextLabel* textPage_4 = nullptr;
    TextLabel* textPage_5 = nullptr;
    TextLabel* textPage_6 = nullptr;
    TextLabel* textPage_7 = nullptr;
    SceneObject* nextPage = nullptr;
    SceneObject* prevPage = nullptr;
    SceneObject* nextPage_2 = nullptr;
    SceneObject* prevPage_2 = nullptr;
    std::vector<SceneObject*> WishButtons;  // 8, wish k at k - 1
    SceneObject* MenuOcenitVk = nullptr;
    TextLabel* M_InventoryText = nullptr;
    TextLabel* MenuSettingsText = nullptr;
    TextLabel* SettingsBgText = nullptr;
    TextLabel* MusicText = nullptr;
    TextLabel* YasicText = nullptr;
    TextLabel* ChoseLangText = nullptr;
    AudioSource* MenuMusic = nullptr;
    std::vector<TextLabel*> CountCards_3Star;   // 21
    std::vector<TextLabel*> CountCards_4Star;   // 21
    std::vector<TextLabel*> CountCards_5Star;   // 10
    std::vector<TextLabel*> CountHeroes_4Star;  // 13
    std::vector<TextLabel*> CountHeroes_5Star;  // 10
    VideoPlayer* BgSummon = nullptr;
    std::vector<VideoClip*> SumVideo;  // 3, by rarity code
    SceneObject* MenuBg = nullptr;
    SceneObject* BgSummonObj = nullptr;
    Image* MenuBgPhone = nullptr;
    std::vector<Sprite*> MenuBgSprites;  // 24, by wish and language
    SceneObject* FirstLaunchBg = nullptr;
    std::vector<SceneObject*> MaskStartWarp;  // entry 0: wish 1's overlay
    TextLabel* countStartWarptext_RU = nullptr;
    TextLabel* countBilletText = nullptr;
    SceneObject* NoBilletsBg = nullptr;
    SceneObject* NoPopitkiBg = nullptr;
    SceneObject* FakeBg_1 = nullptr;
    SceneObject* SumButton_1 = nullptr;
    SceneObject* SumButton_2 = nullptr;
    SceneObject* SumButton_3 = nullptr;
    SceneObject* SumButton_4 = nullptr;
    SceneObject* SumButton_5 = nullptr;
    SceneObject* SumButton_6 = nullptr;
    SceneObject* SumTwoBt = nullptr;
    SceneObject* SumThreeBt = nullptr;
    SceneObject* SumFoBt = nullptr;
    SceneObject* SumFiveBt = nullptr;
    SceneObject* SumSixBt = nullptr;
    SceneObject* SumSevenBt = nullptr;
    SceneObject* SumAteBt = nullptr;
    SceneObject* SumButton_7 = nullptr;
    SceneObject* SumButton_8 = nullptr;
    SceneObject* BgLoot = nullptr;
    Image* LootBook = nullptr;
    Image* LootHeroes = nullptr;
    TextLabel* NameLoot = nullptr;
    TextLabel* StarsLoot = nullptr;
    std::vector<Sprite*> LootBookSprites;    // 21 three-star cards
    std::vector<Sprite*> LootBookSprites_4;  // 21 four-star cards
    std::vector<Sprite*> LootHeroSprites_4;  // 13 four-star heroes, first set
    std::vector<Sprite*> LootHeroSprites_5;  // 10 five-star heroes, first set
    Image* ImageLootStihiya = nullptr;
    std::vector<Sprite*> SpriteLootStihiya;    // 14 path icons
    std::vector<Sprite*> LootHeroSprites_4_2;  // 13 four-star heroes, second set
    std::vector<Sprite*> LootHeroSprites_5_2;  // 10 five-star heroes, second set
    std::vector<Sprite*> LootBookSprites_5_3;  // 10 five-star cards
    SceneObject* LootHeroesObj = nullptr;
    SceneObject* SkipBg = nullptr;
    TextLabel* SkipText = nullptr;
    std::vector<SceneObject*> SumOneBt;  // 3, wish 1's pull controls per language
    SceneObject* SoonBlock = nullptr;
    TextLabel* SoonBlockText = nullptr;
    std::vector<TextLabel*> NoBilletsBgTexts;    // 4
    std::vector<TextLabel*> NoCrystallsBgTexts;  // 3
    SceneObject* GetLootBgEndx10 = nullptr;
    std::vector<SceneObject*> LootBookObjxten;      // 10 card cells
    std::vector<Image*> LootBookObjxten_Image;      // 10
    std::vector<Sprite*> LootBookObjxten_Sprites;   // 3 card frames: 3, 4, 5 stars
    std::vector<Image*> LootBookTen_Image;          // 10
    std::vector<Image*> LootBookTen_Stihiya_Image;  // 10
    std::vector<SceneObject*> LootHeroObjxten;      // 10 hero cells
    std::vector<Image*> LootHeroObjxten_Image;      // 10
    std::vector<Sprite*> LootHeroObjxten_Sprites;   // 2 hero frames: 4, 5 stars
    std::vector<Image*> LootHeroTen_Image;          // 10
    std::vector<Image*> LootHeroTen_Stihiya_Image;  // 10
    std::vector<SceneObject*> Back_Bg_4_Star;       // 10
    std::vector<SceneObject*> Back_Bg_5_Star;       // 10
    std::vector<TextLabel*> StarsLoot_HeroTen;      // 10
    SceneObject* MenuOcenit = nullptr;
    TextLabel* OceniteText = nullptr;
    TextLabel* OcenitThisText = nullptr;
    TextLabel* InventoryText = nullptr;
    TextLabel* Inventory_SwetKonusi_Text = nullptr;
    TextLabel* Inventory_Heroes_Text = nullptr;
    Animation* BlockNameLootAnimation = nullptr;
    Animation* BookAnim = nullptr;
    SceneObject* BookAnimObj = nullptr;
    Animation* LightAnim2 = nullptr;
    Animation* HeroesAnimation = nullptr;
    Image* LightAnim2Image = nullptr;
    std::vector<Sprite*> LightEff;  // 2 glow sprites
    SceneObject* kotytaPredloshenie = nullptr;
    TextLabel* IliPosmotrewText = nullptr;
    TextLabel* SeeKotyataText = nullptr;
    Button* SeeBilletsButton = nullptr;
    SceneObject* CatBg = nullptr;
};

}  // namespace ww
