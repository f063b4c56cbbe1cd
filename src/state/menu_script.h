// The main controller of the game's one scene, on the object "Main Camera". It owns the
// whole simulator state and carries the menu, the warp engine, the result presentation and
// the rating prompts. Fields keep the game's own names and documented order; the member
// functions are defined in the folder of the subsystem they belong to (menu/, warp/,
// presentation/, ads/, state/).
#pragma once

#include <array>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/animation.h"
#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/controller.h"
#include "platform/image.h"
#include "platform/scene_object.h"
#include "platform/sprite.h"
#include "platform/text_label.h"
#include "platform/video_clip.h"
#include "platform/video_player.h"
#include "state/save_record_fields.h"

namespace ww {

struct WishRow;
class ResultListener;

class MenuScript final : public Controller {
  public:
    // The save record: a plain mirror of the persisted fields, in record order. A fresh
    // record holds 0, false and 0.0 everywhere.
    struct QQXDave {
#define WW_DECLARE_RECORD_FIELD(type, name) type name{};
        WW_SAVE_RECORD_FIELDS(WW_DECLARE_RECORD_FIELD)
#undef WW_DECLARE_RECORD_FIELD
    };

    // ---- persistent state -------------------------------------------------------------
    int language = 0;
    int countStartWarp = 50;
    int countBillets = 160;
    int countWarp_1 = 0;
    int countWarp_2 = 0;
    int countWarp_3 = 0;
    int countWarp_4 = 0;
    int countWarp_5 = 0;
    int countWarp_6 = 0;
    int countWarp_7 = 0;
    int countWarp_8 = 0;
    int pullGameIsOcenena = 0;
    bool gameIsOcenena = false;
    float soundValue = 1.0F;
#define WW_DECLARE_COUNTER(type, name) type name = 0;
    WW_COLLECTION_COUNTERS(WW_DECLARE_COUNTER)
#undef WW_DECLARE_COUNTER

    // ---- scene references, bound by the scene builder ---------------------------------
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

    // ---- one-time offer, run-time state and the pity thresholds -----------------------
    bool IsWatchingCat = false;
    std::array<int, 10> randomDrop_First{};
    int maxDropRare = 0;

  private:
    bool bgSummonClip = false;

  public:
    bool isSumOdinochni = false;
    bool isSumTen = false;
    int summonTenIndex = 0;
    bool isSumOdinochni_2 = false;
    bool isSumTen_2 = false;
    bool isSumOdinochni_3 = false;
    bool isSumTen_3 = false;
    bool isSumOdinochni_4 = false;
    bool isSumTen_4 = false;
    bool isSumOdinochni_5 = false;
    bool isSumTen_5 = false;
    bool isSumOdinochni_6 = false;
    bool isSumTen_6 = false;
    bool isSumOdinochni_7 = false;
    bool isSumTen_7 = false;
    bool isSumOdinochni_8 = false;
    bool isSumTen_8 = false;
    int garantFiveStar = 6;
    int garantFoStar = 7;
    int pullGameIsVk = 0;
    bool VkIsOcenena = false;

  private:
    int thisPage = 0;
    QQXDave qqxd{};

  public:
    // ---- life cycle (state/) ----------------------------------------------------------
    void onCreate() override;      // restore the saved state
    void onSceneStart() override;  // normalise the thresholds, show wish 1
    void onFrame() override;       // the menu frame loop (menu/)
    void onPause() override;       // save
    [[nodiscard]] std::string_view className() const override {
        return "MenuScript";
    }
    [[nodiscard]] std::vector<Operation> operations() override;

    // ---- wish selector (menu/) --------------------------------------------------------
    void ChangeWish(int i);
    void NextPageBanners(int i);
    void SetStartBg();
    void CheckMenuBgToChangeButtons();

    // ---- frame loop and interface texts (menu/) ---------------------------------------
    void WatchSlideShowCats();
    void SkipVideo();
    void SetLanguage(int i);

    // ---- warp engine (warp/) ----------------------------------------------------------
    void Summon(int i);
    void CheckUpGarant();
    void CheckUpGarant_x10();
    void ResetGarant();
    void SetSum(int i);
    void WaitSumExit();
    void Summon_x10();
    void Summon_x10_2();
    void Summon_x10_3();
    void Summon_x10_4();
    void Summon_x10_5();
    void Summon_x10_6();
    void Summon_x10_7();
    void Summon_x10_8();

    // ---- item catalogue and loot display (presentation/) ------------------------------
    void SetNameLoot(int i);
    void SetNameLoot_SR(int i);
    void SetNameLoot_SSR(int i);
    void SetNameLoot_SR_Hero(int i);
    void SetNameLoot_SSR_Hero(int i);
    void SetLootBookImage(int i);
    void SetLootBookImage_4(int i);
    void SetLootBookImage_5_prisiw_3(int i);
    void SetLootHeroImage_4(int i);
    void SetLootHeroImage_4_prisiw_2(int i);
    void SetLootHeroImage_5(int i);
    void SetLootHeroImage_5_prisiw_2(int i);
    void SetLootStar(int i);
    void SetLootPath(int i);
    void WriteThisCard(int i);

    // ---- result reveal (presentation/) ------------------------------------------------
    void CloseOneSummon();
    void CloseOneSummonCheck();
    void SkipCloseSummonCheck();

    // ---- rating and community prompts (ads/) ------------------------------------------
    void OcenitGame();
    void ExitOcenitGame();
    void OcenitGameVk();
    void ExitOcenitGameVk();

    // ---- read-only views for drivers, dumps and tests ---------------------------------
    [[nodiscard]] bool pullVideoPending() const {
        return bgSummonClip;
    }
    [[nodiscard]] int page() const {
        return thisPage;
    }
    [[nodiscard]] const QQXDave& record() const {
        return qqxd;
    }

    // Every field that is not a scene reference, private ones included, in declaration
    // order: for state dumps, and (public ones only) for scripts that set a field.
    using FieldRef = std::variant<int MenuScript::*, bool MenuScript::*, float MenuScript::*>;
    struct StateField {
        std::string_view name;
        FieldRef ref;
        bool isPublic;
    };
    [[nodiscard]] static const std::vector<StateField>& stateFields();

    // The outside links of the prompts, settings of the scene.
    std::string storeLink;
    std::string communityLink;
    // Told of every result as it is counted; none when nobody keeps a history.
    ResultListener* resultListener = nullptr;

  private:
    // ---- state/ -----------------------------------------------------------------------
    void restoreState();
    void normaliseState();
    void saveState();

    // ---- menu/ ------------------------------------------------------------------------
    void refreshSelectors();
    void refreshArrows();
    void runFrameLoop();
    void writeInterfaceTexts();
    void writeAttemptsLabel();
    void resetGarantOnGrid();
    void writeCountLabels();
    // The count each count label was last given by the frame loop (item order), so a frame
    // rewrites only the labels whose counters moved; empty until the first frame.
    std::vector<int> countsShown_;
    void offerKittens();
    void watchPullVideo();

    // ---- warp/ ------------------------------------------------------------------------
    // U(first..last): one draw of the random source, both ends included.
    int rollBetween(int first, int last);
    void writeDrawLog(std::string_view prefix, int number);
    void singlePull(const WishRow& wish);
    void tenPull(const WishRow& wish);
    void tenPullStep(const WishRow& wish);
    // Raises maxDropRare for one roll of a ten-pull, against the thresholds as they stand.
    void foldIntoMaxDropRare(int roll);
    // SetSum with the batch's best rarity, the cover, and the delayed WaitSumExit.
    void startPullVideo();
    void drawFiveStar(const WishRow& wish, bool tenPullStep);
    void drawFourStar(const WishRow& wish, bool tenPullStep);
    void drawThreeStar(bool tenPullStep);

    // ---- presentation/ ----------------------------------------------------------------

    // ---- ads/ -------------------------------------------------------------------------
    struct PromptRow;
    [[nodiscard]] static const std::array<PromptRow, 2>& promptRows();
    void promptStep();
    void startPromptTask(const PromptRow& row);
    // A wait of that prompt is running; a further press then only opens the page again.
    std::array<bool, 2> promptTaskWaiting_{};
};

}  // namespace ww
